/*
 * Names service codes, converts between a code and its place in a list of 256 items, and switches
 * a service's field set between its three modes. The item index is the code itself, so the
 * conversions need no lookup table; names come from an exact table first and from ranges after
 * that. ModeOf derives the mode from the elements of a set, and ChangeMode rewrites the elements
 * to suit a new one.
 */
#include "sections/objectclass/ServiceFields.h"

#include "model/ComplexValues.h"
#include "model/NewEDSFields.h"
#include "model/NumberParsing.h"

#include <fmt/printf.h>

#include <vector>

namespace {

// The codes that have a name of their own; every other code is named by its range below.
struct NamedCode {
    int code;
    const char* name;
};
constexpr NamedCode kNamedCodes[] = {
    {0x01, "Get_Attributes_All"},
    {0x02, "Set_Attributes_All Request"},
    {0x03, "Get_Attribute_List"},
    {0x04, "Set_Attribute_List"},
    {0x05, "Reset"},
    {0x06, "Start"},
    {0x07, "Stop"},
    {0x08, "Create"},
    {0x09, "Delete"},
    {0x0A, "Multiple_Service_Packet"},
    {0x0D, "Apply_Attributes"},
    {0x0E, "Get_Attribute_Single"},
    {0x10, "Set_Attribute_Single"},
    {0x11, "Find_Next_Object_Instance"},
    {0x14, "Error Response (used by DeviceNet only)"},
    {0x15, "Restore"},
    {0x16, "Save"},
    {0x17, "No Operation (NOP)"},
    {0x18, "Get_Member"},
    {0x19, "Set_Member"},
    {0x1A, "Insert_Member"},
    {0x1B, "Remove_Member"},
    {0x1C, "GroupSync"},
};

// The names of the ranges, by their first code; a code without a name of its own takes the
// name of the last range that starts at or below it.
struct CodeRange {
    int first;
    const char* name;
};
constexpr CodeRange kRanges[] = {
    {0x00, "reserved"},
    {0x32, "<Vendor Specific>"},
    {0x4B, "(Object Class Specific)"},
    {0x64, "reserved"},
    {0x80, "invalid"},
};

}  // namespace

namespace ServiceFields {

const char* ServiceName(int code)
{
    for (const NamedCode& named : kNamedCodes)
        if (named.code == code)
            return named.name;
    const char* name = kRanges[0].name;
    // The ranges must stay in rising order, as the last one that matches wins: 0x4C passes 0x00,
    // 0x32 and 0x4B and ends as "(Object Class Specific)".
    for (const CodeRange& range : kRanges)
        if (code >= range.first)
            name = range.name;
    return name;
}

std::string CodeItemText(int code)
{
    return fmt::sprintf("0x%02X - %s", code, ServiceName(code));
}

std::string CodeText(int index)
{
    return fmt::sprintf("0x%02X", index);
}

int CodeIndexOf(std::string_view codeText)
{
    bool ok = true;
    uint32_t code = NumberParsing::ParseUInt32(codeText, ok);
    if (!ok)
        return 0;
    // 0xFF gives 255; 0x100 is a number but lies past the last item and gives -1.
    return code < static_cast<uint32_t>(kCodeCount) ? static_cast<int>(code) : -1;
}

std::string FormatFieldList(const NewEDSFields& fields)
{
    return ComplexValues::FormatComplexData(fields);
}

Mode ModeOf(const NewEDSFields& set)
{
    if (set.GetCount() == 1)
        return kCodeOnly;
    if (set.GetCount() == 2 && set.GetText(2) == "*")
        return kEveryAttribute;
    return kListedAttributes;
}

void ChangeMode(NewEDSFields& set, Mode from, Mode to)
{
    if (from == to)
        return;
    std::vector<std::string>& strings = set.Strings();
    // Three strings are one element, so this keeps the code with its comments and drops the rest:
    // a code with three ids shrinks from 12 strings to 3. A change to kListedAttributes stops
    // here, and ModeOf reports kCodeOnly until an id is added.
    strings.resize(3);
    if (to == kCodeOnly) {
        strings[1].clear();
        strings[2].clear();
    } else if (to == kEveryAttribute) {
        set.AddItem("*", "", "");
    }
}

bool IsValidAttributeId(std::string_view text)
{
    bool ok = true;
    // The value is not needed; only ok tells whether the text was a number.
    NumberParsing::ParseUInt32(text, ok);
    return ok;
}

}  // namespace ServiceFields
