/*
 * Holds the table of product type texts and converts between a text, its numeric code and its bare
 * name. Membership is tested against the table as written, while a lookup by code walks a copy
 * sorted on first use. Code and name are both read after the obsolete mark has been cut out, which
 * leaves each text of the table in the plain form of a name followed by a code in parentheses.
 */
#include "sections/identity/ProductTypeList.h"

#include "model/TextUtil.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr std::string_view kObsolete = "(obsolete)";

constexpr std::array<const char*, 55> kTexts = {
    "AC Drive Device(2)",
    "Barcode Scanner(13(obsolete))",
    "CIP Modbus Device(40)",
    "CIP Modbus Translator(41)",
    "CIP Motion Drive(37)",
    "Communications Adapter(12)",
    "CompoNet Repeater(38)",
    "Contactor(21)",
    "Control Station(1(obsolete))",
    "ControlNet Physical Layer Component(50)",
    "DC Drive(19)",
    "DC Power Generator(31)",
    "Encoder(8(obsolete))",
    "Encoder(34)",
    "Fluid Flow Controller(36)",
    "General Purpose Analog I/O(10(obsolete))",
    "General Purpose Discrete I/O(7)",
    "Generic Device (deprecated for new devices)(0)",
    "Generic Device (keyable)(43)",
    "Human-Machine Interface(24)",
    "Inductive Proximity Switch(5)",
    "Limit Switch(4)",
    "Managed Ethernet Switch(44)",
    "Mass Flow Controller(26)",
    "Mass Flow Controller, Enhanced(39)",
    "Message Display(18(obsolete))",
    "Motor Overload(3)",
    "Motor Starter(22)",
    "Photoelectric Sensor(6)",
    "Pneumatic Valve(s)(25(obsolete))",
    "Pneumatic Valve(s)(27)",
    "Position Controller(16)",
    "Process Control Valve(29)",
    "Programmable Logic Controller(14)",
    "Residual Gas Analyzer(30)",
    "Resolver(9)",
    "RF Power Generator(32)",
    "Safety Analog I/O Device(42)",
    "Safety Discrete I/O Device(35)",
    "Servo Drives(20(obsolete))",
    "Softstart Starter(23)",
    "Turbomolecular Vacuum Pump(33)",
    "Weigh Scale(17(obsolete))",
    "Vacuum Pressure Gauge(28)",
    "HART Device(52)",
    "CIP-HART Translator(53)",
    "IO-Link Master(54)",
    "Operator Interface Component(55)",
    "Process Device - Standard Pressure Device(56)",
    "Process Device \x96 Scaled Pressure Device(57)",
    "Process Device \x96 Coriolis Flow Device(58)",
    "Process Device \x96 Electromagnetic Flow Device(59)",
    "Process Device \x96 Vortex Flow Device(60)",
    "Process Device \x96 Temperature Device(61)",
    "Process Device \x96 Level Device(62)",
};

constexpr std::array<std::string_view, 2> kGenericNames = {"Generic Device (deprecated for new devices)",
                                                          "Generic Device (keyable)"};

// Cutting the mark leaves the code's own closing parenthesis in place: "Encoder(8(obsolete))"
// becomes "Encoder(8)".
std::string WithoutObsolete(std::string_view text)
{
    return ReplaceAll(text, kObsolete, "");
}

}  // namespace

const std::vector<std::string>& ProductTypeList::SortedTexts()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<std::string> sorted = [] {
        std::vector<std::string> texts(kTexts.begin(), kTexts.end());
        std::stable_sort(texts.begin(), texts.end(),
                         [](const std::string& a, const std::string& b) { return ToUpper(a) < ToUpper(b); });
        return texts;
    }();
    return sorted;
}

bool ProductTypeList::IsListText(std::string_view text)
{
    return std::find(kTexts.begin(), kTexts.end(), text) != kTexts.end();
}

std::string ProductTypeList::TextOfCode(int32_t code)
{
    // Both parentheses belong to the mark, so code 1 does not match "(13)" or "(21)". Parentheses
    // within a name, as in "Valve(s)", hold no number and cannot match.
    const std::string mark = "(" + std::to_string(code) + ")";
    for (const std::string& text : SortedTexts())
        if (WithoutObsolete(text).find(mark) != std::string::npos)
            return text;
    return {};
}

bool ProductTypeList::CodeOfText(std::string_view text, int32_t& code)
{
    std::string plain = WithoutObsolete(text);
    if (plain.empty())
        return false;
    // Drops the closing parenthesis: "Encoder(34)" becomes "Encoder(34", and the digits then run
    // from the last opening parenthesis to the end.
    plain.pop_back();
    const size_t open = plain.rfind('(');
    if (open == std::string::npos)
        return false;
    const char* first = plain.data() + open + 1;
    const char* last = plain.data() + plain.size();
    auto [end, error] = std::from_chars(first, last, code);
    // The number must fill the parentheses: "(12x)" gives false although code is already 12 by
    // then, so code counts only when the result is true.
    return error == std::errc() && end == last && first != last;
}

std::string ProductTypeList::ProdTypeStrOf(std::string_view value)
{
    std::string text = TrimRight(value);
    if (!IsListText(text))
        return text;
    std::string name = WithoutObsolete(text);
    // Each text of the table ends in a code, so a parenthesis is found. Searching from the end
    // keeps those within a name: "Pneumatic Valve(s)(25)" gives "Pneumatic Valve(s)".
    name.erase(name.rfind('('));
    for (std::string_view generic : kGenericNames)
        if (EqualsNoCase(name, generic))
            return "Generic Device";
    return name;
}
