#pragma once
// The structures a character string of a STRINGI may name (its Structure of Character String):
// string data types, by their code in the table of data types, which gives the code as written
// ("0xD0") and the name ("STRING"). The check of a STRINGI value, the lists of the
// Internationalization forms and the dialog that moves a language read this one table.

#include "model/DataTypes.h"

#include <array>
#include <string>
#include <string_view>

struct StringiStructure {
    int dataType = DT_NotSpecified;
    // Offered in the lists. STRINGN is not: it is accepted only where a file already uses it.
    bool supported = true;

    constexpr std::string_view Code() const { return DataTypeOf(dataType).newCode; }
    constexpr std::string_view Name() const { return DataTypeOf(dataType).name; }
};

// The supported structures in the order the lists show them, then the one known but not supported.
inline constexpr std::array<StringiStructure, 4> kStringiStructures = {{
    {DT_STRING, true},
    {DT_STRING2, true},
    {DT_SHORT_STRING, true},
    {DT_STRINGN, false},
}};

// The structure written as code ("0xD0", compared exactly), or null for any other text.
inline constexpr const StringiStructure* FindStringiStructure(std::string_view code)
{
    for (const StringiStructure& structure : kStringiStructures)
        if (structure.Code() == code)
            return &structure;
    return nullptr;
}

// The codes of the supported structures as a message lists them: "0xD0, 0xD5 and 0xDA".
inline std::string SupportedStringiStructureCodes()
{
    std::string list;
    int count = 0;
    for (const StringiStructure& structure : kStringiStructures)
        count += structure.supported ? 1 : 0;
    int written = 0;
    for (const StringiStructure& structure : kStringiStructures) {
        if (!structure.supported)
            continue;
        if (written > 0)
            list += written + 1 == count ? " and " : ", ";
        list += structure.Code();
        ++written;
    }
    return list;
}
