#pragma once
// The texts of the boxes that the readers of class keywords show while a file is read. Each
// names the section and the keyword as the file wrote it.

#include <string>
#include <string_view>

namespace ObjectClassTexts {

inline std::string Prefix(std::string_view section, std::string_view keyword)
{
    return "[" + std::string(section) + "] - " + std::string(keyword);
}

// Fields beyond those the keyword takes are dropped.
inline std::string TooManyFields(std::string_view section, std::string_view keyword)
{
    return Prefix(section, keyword) + " - Too many fields. They will be removed.";
}

// A field that cannot be split into its values ends the load.
inline std::string ReadError(std::string_view section, std::string_view keyword, std::string_view text)
{
    return "Error while reading\n\n[" + std::string(section) + "]\n\t.\n\t.\n\t.\n\t" + std::string(keyword) +
           " = ... " + std::string(text) + "...";
}

// A Yes/No keyword with any other value ends the load.
inline std::string UnknownFieldKeyword(std::string_view section, std::string_view keyword, std::string_view value)
{
    return "Unknown Field Keyword in [" + std::string(section) + "]:\n\n" + std::string(keyword) + " = " +
           std::string(value) + ";";
}

// An optional keyword whose value is empty is dropped with its comments.
inline std::string OptionalEntryRemoved(std::string_view section, std::string_view keyword, bool lineBreak)
{
    return "WARNING: " + Prefix(section, keyword) + " - This optional Entry (with its comments) has been removed from "
           "the EDS," + (lineBreak ? "\n" : " ") + "as field value is empty.";
}

}  // namespace ObjectClassTexts
