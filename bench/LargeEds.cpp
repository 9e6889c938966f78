/*
 * Builds the text of a complete EDS in one string, sized by the counts it is given. Section
 * functions append to that string in turn, and nearly all of their lines go through AppendLine,
 * Field, Line and Header, which settle indentation, separators, comments and the CRLF line ends.
 * Params and Assemblies draw from one shared Sequence with a fixed seed, so an added, dropped or
 * moved draw changes everything drawn after it. The other sections compute their content from the
 * running number alone. Sections name each other's entries by number (ParamN, AssemN), so they
 * rely on being given the same counts.
 */
#include "LargeEds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// A small generator of our own, so that the bytes do not depend on the standard library.
class Sequence {
public:
    // Returns a value from 0 to bound - 1; bound must not be zero, since it is the divisor. Each
    // call moves the state on, so the result depends on how many calls came before.
    uint32_t Next(uint32_t bound)
    {
        // Unsigned arithmetic wraps at 32 bits by the rules of the language, which makes the step
        // well defined.
        m_state = m_state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after very few steps, so the lowest eight are
        // dropped before the remainder is taken.
        return (m_state >> 8) % bound;
    }

private:
    // The seed is a constant, so a new Sequence starts the same series each time.
    uint32_t m_state = 20261008u;
};

// The limits are kept as text because they go into the file as written: "0xFFFF" stays hexadecimal
// and "-1.0E+6" keeps its exponent. Only size is a number.
struct DataType {
    const char* code;
    int size;
    const char* min;
    const char* max;
};

// Rows are picked by a drawn index whose bound is the table's length. Adding, removing or
// reordering rows therefore changes the parameters written for the same counts.
constexpr DataType kTypes[] = {
    {"0xC1", 1, "0", "1"},          {"0xC6", 1, "0", "255"},         {"0xC7", 2, "0", "65535"},
    {"0xC8", 4, "0", "4294967295"}, {"0xC3", 2, "-32768", "32767"},   {"0xCA", 4, "-1.0E+6", "1.0E+6"},
    {"0xD2", 2, "0", "0xFFFF"},     {"0xC4", 4, "-100000", "100000"},
};
// Every tenth parameter is enumerated by its EnumN: one string for each of its values.
constexpr DataType kEnumerated = {"0xC7", 2, "0", "2"};

// A line, with a comment from column 40 when there is one.
void AppendLine(std::string& out, std::string line, std::string_view comment)
{
    // A line shorter than 40 characters is padded so that comments stand in one column: "0,"
    // indented by 16 has 18 characters and gets 22 spaces. A line of 40 or more gets no padding,
    // and its comment follows the separator directly.
    if (!comment.empty()) {
        if (line.size() < 40)
            line.append(40 - line.size(), ' ');
        line += "$ ";
        line += comment;
    }
    out += line;
    out += "\r\n";
}

// One field line of a multi-field entry, indented by 16.
void Field(std::string& out, std::string_view value, bool last, std::string_view comment = {})
{
    // The separator makes the structure: ';' ends the entry and ',' promises another field, so
    // exactly the final call of an entry passes last as true. A value may carry several fields by
    // holding commas itself: ",,," followed by the separator ',' makes four empty fields.
    AppendLine(out, fmt::format("                {}{}", value, last ? ";" : ","), comment);
}

void Header(std::string& out, std::string_view name)
{
    out += fmt::format("[{}]\r\n", name);
}

// Writes an entry that fits on one line, closing it with ';' itself. The value may still hold
// several fields, separated by its own commas.
void Line(std::string& out, std::string_view keyword, std::string_view value, std::string_view comment = {})
{
    AppendLine(out, fmt::format("        {} = {};", keyword, value), comment);
}

struct IdentityLine {
    const char* section;
    const char* keyword;
    const char* value;
    const char* comment;
};

// Rows of one section must stand together, because Identity writes a header whenever the section
// name changes from the row before. Texts carry their own quotes, as the values are written
// unaltered.
constexpr IdentityLine kIdentity[] = {
    {"File", "DescText", "\"Benchmark device with many parameters\"", ""},
    {"File", "CreateDate", "04-12-2024", "created"},
    {"File", "CreateTime", "12:00:00", ""},
    {"File", "ModDate", "10-08-2026", ""},
    {"File", "ModTime", "08:30:00", ""},
    {"File", "Revision", "1.2", ""},
    {"File", "HomeURL", "\"http://www.example.com/eds/bench.eds\"", ""},
    {"Device", "VendCode", "65535", "vendor id"},
    {"Device", "VendName", "\"Example Automation\"", ""},
    {"Device", "ProdType", "12", ""},
    {"Device", "ProdTypeStr", "\"Communications Adapter\"", ""},
    {"Device", "ProdCode", "4711", ""},
    {"Device", "MajRev", "2", ""},
    {"Device", "MinRev", "1", ""},
    {"Device", "ProdName", "\"Bench Adapter 4711\"", ""},
    {"Device", "Catalog", "\"BA-4711\"", ""},
    {"Device Classification", "Class1", "EtherNetIP", ""},
};

void Identity(std::string& out)
{
    out += "$ TARNO Version 3.40.20261008 Generated Electronic Data Sheet\r\n\r\n";
    std::string_view section;
    for (const IdentityLine& line : kIdentity) {
        // One side is a string_view, so the names are compared by their characters and not by
        // pointer.
        if (line.section != section) {
            // The blank line separates sections, so none is written before the first one; the one
            // after the last comes from the end of the function.
            if (!section.empty())
                out += "\r\n";
            section = line.section;
            Header(out, section);
        }
        Line(out, line.keyword, line.value, line.comment);
    }
    out += "\r\n";
}

// Writes count parameters of 21 fields each. Each takes three draws in a fixed order: type,
// descriptor and decimal places. The descriptor keeps only the bits of 0x3A from its draw and then
// sets bit 2, so a draw of 0x3F gives 0x003E.
void Params(std::string& out, int count, Sequence& random)
{
    Header(out, "Params");
    for (int n = 1; n <= count; ++n) {
        // The draw is made for the enumerated parameters too, though they don't use it, so that
        // each parameter takes the same number of draws.
        const DataType& drawn = kTypes[random.Next(static_cast<uint32_t>(std::size(kTypes)))];
        const DataType& type = n % 10 == 0 ? kEnumerated : drawn;
        // A comment heads each block of fifty: before Param1, Param51, Param101 and so on.
        if (n % 50 == 1)
            out += fmt::format("    $ Parameters {} to {}\r\n", n, n + 49);
        out += fmt::format("        Param{} =\r\n", n);
        Field(out, "0", false, "reserved, shall equal 0");
        Field(out, "6,\"20 0F 24 01 30 01\"", false, "link path size, link path");
        // Bit 2 announces the scaling factors below.
        Field(out, fmt::format("0x{:04X}", (random.Next(0x40) & 0x3A) | 0x0004), false, "descriptor");
        Field(out, type.code, false, "data type");
        Field(out, std::to_string(type.size), false, "data size in bytes");
        Field(out, fmt::format("\"Parameter {} of group {}\"", n, n / 100), false, "name");
        Field(out, n % 3 == 0 ? "\"ms\"" : "\"\"", false, "units");
        Field(out, fmt::format("\"Help for parameter {}: a longer text that a device maker writes\"", n), false,
              "help string");
        // The minimum is written twice, the second time as the default, so the default lies within
        // the limits for each type.
        Field(out, fmt::format("{},{},{}", type.min, type.max, type.min), false, "min, max, default data values");
        Field(out, "1,1,1,0", false, "mult, div, base, offset scaling");
        Field(out, ",,,", false, "mult, div, base, offset links");
        Field(out, std::to_string(random.Next(4)), true, "decimal places");
        // This must be the same test that chose kEnumerated above. The three values 0 to 2 match
        // that type's limits.
        if (n % 10 == 0) {
            out += fmt::format("        Enum{} =\r\n", n);
            Field(out, "0,\"Off\"", false);
            Field(out, "1,\"On\"", false);
            Field(out, "2,\"Automatic\"", true);
        }
    }
    out += "\r\n";
}

// A STRINGI value of one German string.
std::string German(std::string_view text)
{
    // Doubled braces are fmt's way to write one brace, so "Aus" becomes {1,{"deu",0xD0,4,"Aus"}}.
    // The text goes in unescaped between the quotes.
    return fmt::format("{{1,{{\"deu\",0xD0,4,\"{}\"}}}}", text);
}

// A translation of every parameter and of every enumeration, after the texts of [File] and
// [Device].
void Internationalization(std::string& out, int params)
{
    Header(out, "Internationalization");
    Line(out, "DescText", German("Grosse Datei"));
    Line(out, "ProdTypeStr", German("Adapter"));
    Line(out, "ProdName", German("Produkt"));
    // Walks the same numbers as Params, with the same rule for every tenth, so that each
    // translation has a ParamN or EnumN to belong to.
    for (int n = 1; n <= params; ++n) {
        out += fmt::format("        Param{} =\r\n", n);
        Field(out, German(fmt::format("Parameter {} der Gruppe {}", n, n / 100)), false, "name");
        Field(out, German("Einheit"), false);
        Field(out, German(fmt::format("Hilfe zu Parameter {}", n)), true);
        if (n % 10 == 0) {
            out += fmt::format("        Enum{} =\r\n", n);
            Field(out, "0," + German("Aus"), false);
            Field(out, "1," + German("Ein"), false);
            Field(out, "2," + German("Automatisch"), true);
        }
    }
    out += "\r\n";
}

// Writes count assemblies of 2 to 11 members, then a tenth as many of each other kind. It goes on
// in the Sequence where Params stopped, so the members drawn depend on the number of parameters as
// well.
void Assemblies(std::string& out, int count, int params, Sequence& random)
{
    Header(out, "Assembly");
    Line(out, "Object_Name", "\"Assembly Object\"");
    Line(out, "Object_Class_Code", "0x04");
    for (int n = 1; n <= count; ++n) {
        int members = 2 + static_cast<int>(random.Next(10));
        out += fmt::format("        Assem{} =\r\n", n);
        Field(out, fmt::format("\"Assembly {}\"", n), false, "name");
        // The remainder keeps the number to two hexadecimal digits: Assem255 gets FF, Assem256
        // gets 00, and the paths repeat from there.
        Field(out, fmt::format("\"20 04 24 {:02X} 30 03\"", n % 256), false, "path");
        // Each member below is 16 bits, hence two bytes: 5 members give a size of 10.
        Field(out, std::to_string(members * 2), false, "size");
        Field(out, "0x0000", false, "descriptor");
        Field(out, ",", false, "reserved");
        for (int m = 0; m < members; ++m) {
            int param = 1 + static_cast<int>(random.Next(static_cast<uint32_t>(params)));
            Field(out, fmt::format("16,Param{}", param), m + 1 == members);
        }
    }
    // The other entry kinds, a tenth as many of each: module-defined proxies, Exa entries whose
    // size is a parameter and whose members name bits of parameters and the next Exa entry
    // (further down the file), arrays, variants and bit-string variants.
    const int tenth = count / 10;
    // Each call takes a new draw, so entries that call it several times usually name different
    // parameters.
    auto param = [&] { return 1 + static_cast<int>(random.Next(static_cast<uint32_t>(std::max(params, 1)))); };
    for (int n = 1; n <= tenth; ++n) {
        out += fmt::format("        ProxyAssem{} =\r\n", n);
        for (const char* value : {"Module", "Module", "Module", "0b0000000000M0MM01", ",", "16,Param1"})
            Field(out, value, false);
        Field(out, "ModuleMemberList", true);
    }
    // The numbers go on after those of the plain assemblies: with a count of 200 they run from
    // AssemExa201 to AssemExa220.
    for (int n = 1; n <= tenth; ++n) {
        out += fmt::format("        AssemExa{} =\r\n", count + n);
        Field(out, fmt::format("\"Extended {}\"", n), false, "name");
        Field(out, ",Param1", false, "no path, size by a parameter");
        Field(out, "0x0000", false);
        Field(out, ",", false, "reserved");
        Field(out, fmt::format("8,Param{}:3", param()), false);
        // AssemN exists for each n here, as n stays within a tenth of count.
        Field(out, fmt::format("16,Assem{}", n), false);
        Field(out, fmt::format("16,AssemExa{}", count + n + 1), true, "further down");
    }
    for (int n = 1; n <= tenth; ++n) {
        Line(out, fmt::format("Array{}", n),
             fmt::format("\"Array {}\", \"\", 0x0000, \"help\", , , , 16, Param{}, 2, 4, 8", n, param()));
        Line(out, fmt::format("Variant{}", n),
             fmt::format("\"Variant {}\", \"\", , , , Param{}, 1, Param{}, 2, Param{}", n, param(), param(), param()));
        Line(out, fmt::format("BitStringVariant{}", n),
             fmt::format("\"Bits {}\", \"\", , , , Param{}, 0, Param{}, Param{}, 1, Param{}, Param{}", n, param(),
                         param(), param(), param(), param()));
    }
    out += "\r\n";
}

// One connection entry naming parameters and assemblies in its slots.
void Connection(std::string& out, std::string_view keyword, int n, int params, int assemblies)
{
    // The references come from n and not from the Sequence, so connections can change without
    // moving any draw. With 100 parameters, n = 1 names Param8, Param9 and Param10. Both params
    // and assemblies are divisors and must be above zero, which Connections sees to.
    auto param = [&](int k) { return 1 + (n * 7 + k) % params; };
    auto assem = [&](int k) { return 1 + (n + k) % assemblies; };
    out += fmt::format("        {} =\r\n", keyword);
    // Every fourth connection uses the other pair of values. This line and the next share one test
    // so that the pair stays together.
    Field(out, n % 4 == 0 ? "0x02010002" : "0x04010002", false, "trigger and transport");
    Field(out, n % 4 == 0 ? "0x44640305" : "0x44640405", false, "connection parameters");
    Field(out, fmt::format("Param{},Param{},Assem{}", param(0), param(1), assem(0)), false, "O=>T RPI, size, format");
    Field(out, fmt::format("10000,Param{},Assem{}", param(2), assem(1)), false, "T=>O RPI, size, format");
    Field(out, ",", false, "proxy config size, format");
    Field(out, fmt::format(",Assem{}", assem(2)), false, "target config size, format");
    Field(out, fmt::format("\"{} of the bench\"", keyword), false, "connection name");
    Field(out, "\"\"", false, "help string");
    Field(out, fmt::format("\"20 04 24 {:02X} 2C {:02X} 2C {:02X}\"", n % 256, n % 256, (n + 1) % 256), true, "path");
}

// [Connection Manager] with its ConnectionN and a ProxyConnectN for every tenth, [Connection
// Manager1] with a tenth as many, and a ConnectionTargetN for every other connection.
void Connections(std::string& out, int count, int params, int assemblies)
{
    // Without parameters or assemblies there is nothing to refer to, and Connection would divide
    // by zero. A count of 0 empties the loops, while the headers and the fixed entries are still
    // written.
    if (params <= 0 || assemblies <= 0)
        count = 0;
    Header(out, "Connection Manager");
    Line(out, "Object_Name", "\"Connection Manager Object\"");
    Line(out, "Object_Class_Code", "0x06");
    for (int n = 1; n <= count; n += 5)
        Line(out, fmt::format("Exclude_Aggregation{}", n), n % 2 == 0 ? "Yes" : "No");
    for (int n = 1; n <= count; ++n)
        Connection(out, fmt::format("Connection{}", n), n, params, assemblies);
    // The keyword counts from 1 but the references are computed from count + n: with a count of
    // 50, ProxyConnect1 uses the slots of number 51, the same as Connection51 below.
    for (int n = 1; n <= count / 10; ++n)
        Connection(out, fmt::format("ProxyConnect{}", n), count + n, params, assemblies);
    out += "\r\n";

    Header(out, "Connection Manager1");
    // Numbering continues from the first section, so that no ConnectionN appears twice: a count of
    // 50 gives Connection51 to Connection55 here.
    for (int n = count + 1; n <= count + count / 10; ++n)
        Connection(out, fmt::format("Connection{}", n), n, params, assemblies);
    out += "\r\n";

    Header(out, "Connection Configuration");
    Line(out, "Revision", "1");
    Line(out, "Object_Name", "\"Connection Configuration Object\"");
    Line(out, "Object_Class_Code", "0xF3");
    // The bound covers the connections of both sections above; the step of two picks the odd
    // numbers.
    for (int n = 1; n <= count + count / 10; n += 2)
        Line(out, fmt::format("ConnectionTarget{}", n), fmt::format("\"Target {}\"", n));
    out += "\r\n";
}

// Every parameter in a group of twenty, with an assembly and a member of a member now and then.
void Groups(std::string& out, int params, int assemblies)
{
    Header(out, "Groups");
    constexpr int kPerGroup = 20;
    for (int first = 1, n = 1; first <= params; first += kPerGroup, ++n) {
        // The last group may be short: 45 parameters give 1 to 20, 21 to 40 and 41 to 45.
        int last = std::min(first + kPerGroup - 1, params);
        std::string members;
        int count = 0;
        for (int p = first; p <= last; ++p, ++count) {
            // The comma goes before each member but the first, since Field adds the closing ';'.
            // After ten members the list breaks onto a new line, with the 16 spaces that Field
            // gives only to the first.
            members += (count > 0 ? (count % 10 == 0 ? ",\r\n                " : ",") : "") + std::to_string(p);
        }
        // Only groups whose number is also an assembly's get these, so that AssemN exists. The two
        // extra members must be added to count as well.
        if (n <= assemblies) {
            members += fmt::format(",Assem{},Assem{}:1", n, n);
            count += 2;
        }
        out += fmt::format("        Group{} =\r\n", n);
        Field(out, fmt::format("\"Group of parameters {} to {}\"", first, last), false, "name");
        // The number stands before the list in the file, so the list is built first. A full group
        // has 20 members, or 22 with the assembly pair.
        Field(out, std::to_string(count), false, "number of members");
        Field(out, members, true);
    }
    out += "\r\n";
}

// The connection counting and the traffic specifications of the device.
void Capacity(std::string& out)
{
    Header(out, "Capacity");
    Line(out, "ConnOverhead", ".005", "0.5 percent");
    Line(out, "MaxIOProducers", "64");
    Line(out, "MaxIOConsumers", "128");
    Line(out, "MaxMsgConnections", "32");
    Line(out, "MaxIOMcastProducers", "8");
    Line(out, "MaxConsumersPerMcast", "4");
    out += "        MaxReceiveLPacketsPerNUT =\r\n";
    Field(out, ",,,", false);
    // The numbers run 2, 9, 16 up to 100, and the row from which another step would pass 100
    // closes the entry. The fraction is a multiple of a quarter: 2 gives "6,2.50" and 9 gives
    // "27,9.25".
    for (int nut = 2; nut <= 100; nut += 7)
        Field(out, fmt::format("{},{}.{:02}", nut * 3, nut, nut % 4 * 25), nut + 7 > 100);
    // Multiples of three are TxRx; of the rest, odd numbers are Tx and even ones Rx. The last
    // figure is a whole-number division, so TSpec3 is "TxRx, 24, 3333".
    for (int n = 1; n <= 64; ++n)
        Line(out, fmt::format("TSpec{}", n), fmt::format("{}, {}, {}", n % 3 == 0 ? "TxRx" : n % 2 ? "Tx" : "Rx",
                                                         n * 8, 10000 / n),
             n % 8 == 0 ? "packets per second" : "");
    out += "\r\n";
}

// The object class keywords that every object class section has, with lists of count ids.
void ObjectClassKeywords(std::string& out, std::string_view name, std::string_view code, int count)
{
    Line(out, "Revision", "2", "revision of the class");
    Line(out, "Object_Name", fmt::format("\"{}\"", name));
    Line(out, "Object_Class_Code", code);
    Line(out, "MaxInst", "1");
    Line(out, "Number_Of_Static_Instances", "1");
    Line(out, "Max_Number_Of_Dynamic_Instances", "0");
    out += "        Class_Attributes =\r\n";
    // The ';' comes with the field where k equals count, so the lists need a count of at least 1.
    for (int k = 1; k <= count; ++k)
        Field(out, std::to_string(k), k == count, k % 10 == 0 ? "attribute" : "");
    out += "        Instance_Services =\r\n";
    // Codes run from 0x32 to 0x63 and then repeat. Every third one is written in the braced form:
    // k = 3 gives {0x35,1,2}.
    for (int k = 1; k <= count; ++k)
        Field(out, k % 3 == 0 ? fmt::format("{{0x{:02X},1,2}}", 0x32 + k % 50) : fmt::format("0x{:02X}", 0x32 + k % 50),
              k == count);
    // The code is computed as in the list above, so description k belongs to service k of
    // Instance_Services.
    for (int k = 1; k <= count / 4; ++k) {
        out += fmt::format("        Service_Description{} =\r\n", k);
        Field(out, fmt::format("0x{:02X}", 0x32 + k % 50), false, "service code");
        Field(out, fmt::format("\"Service {}\"", k), false, "name");
        Field(out, "\"20 01 24 01\"", false, "path");
        Field(out, "Param1", false);
        // An empty value with last set writes a lone ';', which leaves the final field empty and
        // ends the entry.
        Field(out, "", true);
    }
}

// One count scales every list and every numbered entry of these sections, so the text grows about
// evenly across them. Each section starts with the shared keywords and adds its own.
void ObjectClasses(std::string& out, int count)
{
    Header(out, "ParamClass");
    ObjectClassKeywords(out, "Parameter Object", "0x0F", count);
    Line(out, "Descriptor", "0x0009");
    Line(out, "CfgAssembly", "0");
    out += "\r\n";

    Header(out, "DLR Class");
    ObjectClassKeywords(out, "Device Level Ring Object", "0x47", count);
    Line(out, "Ring_Supervisor_Capable", "Yes");
    out += "\r\n";

    Header(out, "TCP/IP Interface Class");
    ObjectClassKeywords(out, "TCP/IP Interface Object", "0xF5", count);
    for (int n = 1; n <= count; ++n) {
        out += fmt::format("        ENetQCT{} =\r\n", n);
        Field(out, "350", false, "Ready for Connection Time");
        Field(out, "50", true, "Accumulated CIP Connection Time");
        Line(out, fmt::format("ENetQCO{}", n), "100");
    }
    out += "        IANA_Port_Admin1 =\r\n";
    for (int k = 1; k <= count; ++k)
        Field(out, fmt::format("\"Port{}\",{},6,1,0x0B", k, 1000 + k), k == count, "port");
    out += "\r\n";

    Header(out, "Ethernet Link Class");
    ObjectClassKeywords(out, "Ethernet Link Object", "0xF6", count);
    for (int n = 1; n <= count; ++n)
        Line(out, fmt::format("InterfaceLabel{}", n), fmt::format("\"Port {}\"", n), n % 5 == 0 ? "label" : "");
    for (int n = 1; n <= count; ++n)
        Line(out, fmt::format("InterfaceType{}", n), std::to_string(n % 4));
    out += "\r\n";

    Header(out, "Identity Class");
    ObjectClassKeywords(out, "Identity Object", "0x01", count);
    out += "\r\n";

    Header(out, "Time Sync Class");
    ObjectClassKeywords(out, "Time Sync Object", "0x43", count);
    // The list becomes a single braced value on one line, so this line grows with count, unlike
    // the lists that are written one field to a line.
    std::string paths;
    for (int k = 1; k <= count; ++k)
        paths += fmt::format("{}\"20 F6 24 {:02X}\"", k == 1 ? "" : ",", k % 256);
    Line(out, "AssociatedInterfaceObjects", "{" + paths + "}");
    out += "\r\n";

    Header(out, "CIP Security Class");
    ObjectClassKeywords(out, "CIP Security Object", "0x5D", count);
    out += "        Object_Authorization =\r\n";
    for (int k = 1; k <= count; ++k)
        Field(out, fmt::format("0x{:02X},0x4C,0x0003", k % 256), k == count);
    out += "\r\n";

    Header(out, "PRP Class");
    ObjectClassKeywords(out, "Parallel Redundancy Protocol Object", "0x56", count);
    out += "        Proxy_Table_Support =\r\n";
    Field(out, "Yes", false);
    Field(out, "32", true);
    out += "\r\n";

    Header(out, "Ingress Egress Class");
    ObjectClassKeywords(out, "Ingress Egress Object", "0x63", count);
    Line(out, "Maintain_Existing_Connection", "1");
    out += "\r\n";

    // Ports of two public types, which share them and so need their paths, and of vendor types
    // with vendor fields.
    Header(out, "Port");
    ObjectClassKeywords(out, "Port Object", "0xF4", count);
    for (int n = 1; n <= count; ++n) {
        // Every third port is of a vendor type: ports 1, 2 and 3 are DeviceNet, TCP and 1003_Bus.
        const bool vendor = n % 3 == 0;
        out += fmt::format("        Port{} =\r\n", n);
        Field(out, vendor ? fmt::format("{}_Bus", 1000 + n) : (n % 2 == 0 ? "TCP" : "DeviceNet"), false, "type");
        Field(out, fmt::format("\"Port {}\"", n), false);
        Field(out, fmt::format("\"20 F5 24 {:02X}\"", n % 256), false, "port object");
        Field(out, std::to_string(n), false);
        Field(out, "0x33", false);
        // A public port ends with this field; a vendor port goes on with the two below, so the
        // separator depends on the kind.
        Field(out, fmt::format("{{\"20 F6 24 {:02X}\",\"20 F6 24 {:02X}\"}}", n % 256, (n + 1) % 256), !vendor, "paths");
        if (vendor) {
            Field(out, "17", false);
            Field(out, "\"vendor data\"", true, "vendor");
        }
    }
    out += "\r\n";
}

// Writes count sections of 40 entries each. The prefix 65535 is the VendCode given in kIdentity,
// and the two should change together. Setting 3 reads: 3, "value 3", { 3, 6 }.
void VendorSections(std::string& out, int count)
{
    for (int s = 1; s <= count; ++s) {
        out += fmt::format("$ Vendor data block {}\r\n", s);
        Header(out, fmt::format("65535_Vendor Block {}", s));
        for (int k = 1; k <= 40; ++k) {
            Line(out, fmt::format("65535_Setting{}", k), fmt::format("{}, \"value {}\", {{ {}, {} }}", k, k, k, k * 2),
                 k % 4 == 0 ? "vendor note" : "");
        }
        out += "\r\n";
    }
}

} // namespace

// Makes the whole text afresh on each call and keeps no state between calls. Params must run
// before Assemblies, because both draw from the same Sequence.
std::string MakeLargeEds(const LargeEdsCounts& counts)
{
    std::string out;
    // Reserves an estimate per item so that the string seldom has to move while it grows; a low
    // estimate costs only time. 1000 parameters, 100 assemblies and 100 connections reserve
    // 1,585,536 bytes. The casts come before the multiplications so that large counts don't
    // overflow an int.
    out.reserve(static_cast<size_t>(counts.params) * 1400 + static_cast<size_t>(counts.assemblies) * 500 +
                static_cast<size_t>(counts.connections) * 700 + 65536);
    Sequence random;
    Identity(out);
    Params(out, counts.params, random);
    Assemblies(out, counts.assemblies, counts.params, random);
    Connections(out, counts.connections, counts.params, counts.assemblies);
    Groups(out, counts.params, counts.assemblies);
    Capacity(out);
    ObjectClasses(out, counts.objectClassItems);
    VendorSections(out, counts.vendorSections);
    // Takes the same number of parameters as Params did, since it translates each of them.
    Internationalization(out, counts.params);
    out += "$ End of the benchmark file\r\n";
    return out;
}
