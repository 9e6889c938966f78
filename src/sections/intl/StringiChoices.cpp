/*
 * Turns language, structure and character set choices into the texts a STRINGI value stores, and
 * stored texts back into choices. A structure or character set travels as the index of its entry
 * in a choice table: the Stored functions turn an index into a code, the Index functions search
 * the same table for a code, and the Shown functions build on that search to add the name. Index 0
 * stands for "<None>" and also for a code the table lacks, so the two cannot be told apart by
 * index alone. Languages travel as text, because a code outside the table can be typed.
 */
#include "sections/intl/StringiChoices.h"

#include "model/StringiStructures.h"
#include "model/TextUtil.h"

#include <algorithm>

namespace StringiChoices {

const std::array<std::string_view, 11> kLanguages = {
    "<None>",         "deu - German",  "eng - English", "fra - French",  "ita - Italian", "jpn - Japanese",
    "kor - Korean",   "por - Portuguese", "rus - Russian", "spa - Spanish", "zho - Chinese",
};

// The supported structures of the one table, by name.
const std::array<std::string_view, 4> kStructures = {"<None>", kStringiStructures[0].Name(), kStringiStructures[1].Name(),
                                                     kStringiStructures[2].Name()};

// The position of an entry is its index, and its text is parsed as well: the number must end at
// the first blank and the name must follow " - ".
const std::array<std::string_view, 11> kCharSets = {
    "<None>",
    "4 - ISO-8859-1:1987",
    "5 - ISO-8859-2:1987",
    "6 - ISO-8859-3:1988",
    "7 - ISO-8859-4:1988",
    "8 - ISO-8859-5:1988",
    "9 - ISO-8859-6:1987",
    "10 - ISO-8859-7:1987",
    "11 - ISO-8859-8:1989",
    "12 - ISO-8859-9:1989",
    "1000 - ISO-10646-UCS-2",
};

namespace {

// The same, by code as stored.
constexpr std::array<std::string_view, 4> kStoredStructures = {"", kStringiStructures[0].Code(), kStringiStructures[1].Code(),
                                                               kStringiStructures[2].Code()};
// The four-entry tables take exactly the first three structures. If their support or order changes
// so that this no longer fits, the build stops instead of the indexes naming wrong codes.
static_assert(kStringiStructures[0].supported && kStringiStructures[1].supported && kStringiStructures[2].supported &&
              !kStringiStructures[3].supported);

// These are indexes into the choice tables, not stored codes: 5 selects "8 - ISO-8859-5:1988",
// which is stored as "8".
constexpr int kString = 1;
constexpr int kLatin1 = 1;
constexpr int kCyrillic = 5;

struct LanguageDefaultRow {
    std::string_view code;
    Defaults defaults;
};
constexpr std::array<LanguageDefaultRow, 7> kLanguageDefaults = {{
    {"ENG", {kString, kLatin1}},
    {"FRA", {kString, kLatin1}},
    {"SPA", {kString, kLatin1}},
    {"ITA", {kString, kLatin1}},
    {"DEU", {kString, kLatin1}},
    {"POR", {kString, kLatin1}},
    {"RUS", {kString, kCyrillic}},
}};

}  // namespace

std::string StoredLanguage(std::string_view text)
{
    std::string_view trimmed = TrimView(text);
    if (trimmed == kNone)
        return {};
    // A text shorter than three characters is kept whole, since substr stops at the end.
    return std::string(trimmed.substr(0, 3));
}

std::string LanguageCode(std::string_view text)
{
    std::string_view trimmed = TrimView(text);
    if (trimmed == kNone)
        return {};
    // Without a blank, find gives npos and the whole text is the code.
    return std::string(trimmed.substr(0, trimmed.find(' ')));
}

std::string StoredStructure(int index)
{
    if (index < 0 || index >= static_cast<int>(kStoredStructures.size()))
        return {};
    return std::string(kStoredStructures[static_cast<size_t>(index)]);
}

int StructureIndex(std::string_view stored)
{
    for (size_t i = 1; i < kStoredStructures.size(); ++i)
        if (stored == kStoredStructures[i])
            return static_cast<int>(i);
    return 0;
}

std::string StoredCharSet(int index)
{
    // Index 0 is refused here because "<None>" has no blank and would otherwise be returned as a
    // number.
    if (index <= 0 || index >= static_cast<int>(kCharSets.size()))
        return {};
    std::string_view text = kCharSets[static_cast<size_t>(index)];
    return std::string(text.substr(0, text.find(' ')));
}

int CharSetIndex(std::string_view stored)
{
    const std::string prefix = std::string(stored) + " ";
    for (size_t i = 1; i < kCharSets.size(); ++i)
        if (StartsWith(kCharSets[i], prefix))
            return static_cast<int>(i);
    return 0;
}

std::string StructureShown(std::string_view stored)
{
    const int index = StructureIndex(stored);
    if (index == 0)
        return std::string(stored);
    return std::string(stored) + " (" + std::string(kStructures[static_cast<size_t>(index)]) + ")";
}

std::string CharSetShown(std::string_view stored)
{
    const int index = CharSetIndex(stored);
    if (index == 0 || stored.empty())
        return std::string(stored);
    // The choice reads "4 - ISO-8859-1:1987": its name stands behind the dash.
    const std::string_view choice = kCharSets[static_cast<size_t>(index)];
    // The dashes inside "ISO-8859-1:1987" have no blanks around them, so the separator is found
    // first.
    const size_t dash = choice.find(" - ");
    return std::string(stored) + " (" + std::string(choice.substr(dash + 3)) + ")";
}

std::string LanguageShown(std::string_view stored)
{
    if (stored.empty())
        return std::string(kNone);
    return std::string(stored) + " ";
}

std::optional<Defaults> LanguageDefaults(std::string_view languageText)
{
    // Cutting comes before comparing, so "English" gives "ENG" and matches, while "en" matches
    // nothing yet.
    const std::string code = ToUpper(StoredLanguage(languageText));
    for (const LanguageDefaultRow& row : kLanguageDefaults)
        if (code == row.code)
            return row.defaults;
    return std::nullopt;
}

bool InputsEmpty(std::string_view languageText, int structure, int charSet, std::string_view string)
{
    std::string_view language = TrimView(languageText);
    // A combo box without a current item reports -1, which counts as no choice just like 0.
    return (language.empty() || language == kNone) && structure < 1 && charSet < 1 && TrimView(string).empty();
}

bool IsLanguageCode(std::string_view code)
{
    return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) { return IsLetter(c); });
}

}  // namespace StringiChoices
