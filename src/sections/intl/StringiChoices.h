#pragma once
// The choices of the STRINGI editor and of the Add [Internationalization] dialog: the language
// codes, the structures and the character sets offered, how a choice is stored in a STRINGI
// value, how a stored value selects a choice again, and the structure and character set a
// language code suggests for a new language.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace StringiChoices {

// "<None>", then "deu - German" ... "zho - Chinese".
extern const std::array<std::string_view, 11> kLanguages;
// "<None>", "STRING", "STRING2", "SHORT_STRING".
extern const std::array<std::string_view, 4> kStructures;
// "<None>", "4 - ISO-8859-1:1987" ... "1000 - ISO-10646-UCS-2".
extern const std::array<std::string_view, 11> kCharSets;

inline constexpr std::string_view kNone = "<None>";

// A language as it is stored: the text trimmed, "<None>" empty, else its first three
// characters ("English" is stored "Eng").
std::string StoredLanguage(std::string_view text);
// The code a standard language text gives: the text trimmed, "<None>" empty, else the part
// before its first blank.
std::string LanguageCode(std::string_view text);
// "0xD0", "0xD5" or "0xDA" for the indexes 1 to 3, else empty.
std::string StoredStructure(int index);
// The index of a stored structure, compared exactly ("0xd0" and "0xD9" give 0).
int StructureIndex(std::string_view stored);
// The number of character set index (the text before the first blank), empty for 0.
std::string StoredCharSet(int index);
// The first character set whose text begins with the stored number and a blank; 0 when none
// ("1" does not select "10 - ...").
int CharSetIndex(std::string_view stored);
// A stored structure as a list shows it: the code and the name of its choice ("0xD0 (STRING)");
// a code that names no choice (or none) as it stands.
std::string StructureShown(std::string_view stored);
// A stored character set as a list shows it: the number and the name of its choice
// ("4 (ISO-8859-1:1987)"); a number that names no choice (or none) as it stands.
std::string CharSetShown(std::string_view stored);
// The text with which a language combo box shows a stored code: "<None>" for an empty code,
// else the code and a blank, so that the box selects the first item that begins with it.
std::string LanguageShown(std::string_view stored);

// What a new language of that code starts with: STRING and ISO-8859-1 for ENG, FRA, SPA, ITA,
// DEU and POR, STRING and ISO-8859-5 for RUS; nothing for any other code.
struct Defaults {
    int structure;
    int charSet;
};
std::optional<Defaults> LanguageDefaults(std::string_view languageText);

// Whether the inputs of a language hold nothing: no language (or "<None>"), no structure, no
// character set and a string of blanks at most.
bool InputsEmpty(std::string_view languageText, int structure, int charSet, std::string_view string);

// Whether code is exactly three letters A to Z or a to z.
bool IsLanguageCode(std::string_view code);

}  // namespace StringiChoices
