/*
 * Runs EDSItem::CheckSTRINGI on values built in memory and compares both of its effects: the
 * messages it logs, and the form in which it leaves structure and character set. MakeValue lays
 * out the strings, Check runs them against a new log, and MessagesOf turns that log into pairs
 * that can be compared. Severity, full text and order all count, so reordering the checks breaks
 * these tests just as rewording a message does.
 */
#include "model/CErrorLog.h"
#include "model/EDSItem.h"
#include "model/EDSSTRINGIData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kPrefix = "[Params] - Param1 - International Parameter Name: ";

struct Language {
    std::string code;
    std::string structure;
    std::string charset;
    std::string text;
};

// Two header strings come first, then fourteen per language: code is field 4, structure 7,
// character set 10 and text 13, and the comment fields between them stay empty. GetLangField7(2)
// therefore reads string 2 + 14 + 7 = 23, counted from one. An empty list leaves just the header.
EDSSTRINGIData MakeValue(const std::vector<Language>& languages)
{
    EDSSTRINGIData value;
    std::vector<std::string> strings = {"", ""};
    for (const auto& l : languages)
        for (const std::string& s : {std::string(), std::string(), std::string(), l.code, std::string(), std::string(),
                                     l.structure, std::string(), std::string(), l.charset, std::string(),
                                     std::string(), l.text, std::string()})
            strings.push_back(s);
    value.SetStrings(strings);
    return value;
}

using Messages = std::vector<std::pair<int, std::string>>;

Messages MessagesOf(const CErrorLog& log)
{
    Messages messages;
    for (int i = 0; i < log.GetCount(3); ++i)
        messages.emplace_back(log.GetAt(i)->m_nSeverity, log.GetAt(i)->m_strText);
    return messages;
}

// The value comes in by reference because the check writes normalised numbers back into it, and
// the tests read them afterwards. A new log per call keeps the messages of an earlier value out of
// the result.
Messages Check(EDSSTRINGIData& value)
{
    CErrorLog log;
    EDSItem::CheckSTRINGI(&log, nullptr, value, kPrefix);
    return MessagesOf(log);
}

} // namespace

TEST(STRINGICheckTest, ValidValueIsNormalisedSilently)
{
    // Decimal 213 becomes 0xD5 and 0x4 becomes 4: structures are stored in hex, character sets in
    // decimal. The second text ends in a backslash and an n, a proper escape sequence, so it
    // brings no warning.
    EDSSTRINGIData value = MakeValue({{"eng", "213", "0x4", "Speed"}, {"deu", "0xd0", "1000", "Tempo\\n"}});
    EXPECT_EQ(Check(value), Messages{});
    EXPECT_EQ(value.GetLangField7(1), "0xD5");
    EXPECT_EQ(value.GetLangField10(1), "4");
    EXPECT_EQ(value.GetLangField7(2), "0xD0");
    EXPECT_EQ(value.GetLangField10(2), "1000");
}

TEST(STRINGICheckTest, LanguageCodes)
{
    // Codes are compared without regard to letter case, while the message quotes the later one as
    // written. ENG draws no complaint about its form.
    EDSSTRINGIData duplicate = MakeValue({{"eng", "0xD0", "4", "a"}, {"ENG", "0xD0", "4", "b"}});
    EXPECT_EQ(Check(duplicate), (Messages{{ES_Error, kPrefix + "Duplicate Language Code (\"ENG\")."}}));

    // The leading blank does not keep " en" from matching "en", so the second language is a
    // duplicate as well as malformed, and the duplicate is reported first. The empty code gets the
    // form error alone.
    EDSSTRINGIData form = MakeValue({{" en", "0xD0", "4", "a"}, {"en", "0xD0", "4", "b"}, {"", "0xD0", "4", "c"}});
    EXPECT_EQ(Check(form),
              (Messages{
                  {ES_Error, kPrefix + "Language Code (\" en\") has wrong data type (shall be Common Language Code "
                                       "from ISO 639-2/T)."},
                  {ES_Error, kPrefix + "Duplicate Language Code (\"en\")."},
                  {ES_Error, kPrefix + "Language Code (\"en\") has wrong data type (shall be Common Language Code "
                                       "from ISO 639-2/T)."},
                  {ES_Error, kPrefix + "Language Code (\"\") has wrong data type (shall be Common Language Code "
                                       "from ISO 639-2/T)."},
              }));
}

TEST(STRINGICheckTest, StructureAndCharacterSet)
{
    // The first four languages bring two messages each, structure before character set, and the
    // last one brings one because 0xDA is accepted: nine in all. Known but unsupported numbers
    // (0xD9, 1001) are warnings; missing, unlisted or unreadable ones are errors.
    EDSSTRINGIData value = MakeValue({{"eng", "", "", "a"},
                                      {"deu", "0xD9", "1001", "b"},
                                      {"fra", "0xD1", "13", "c"},
                                      {"ita", "abc", "x", "d"},
                                      {"spa", "0xDA", "4294967295", "e"}});
    EXPECT_EQ(Check(value),
              (Messages{
                  {ES_Error, kPrefix + "Structure of Character String is missing."},
                  {ES_Error, kPrefix + "Character Set is not selected."},
                  {ES_Warning, kPrefix + "STRINGN (0xD9) is not supported as Structure of Character String by this "
                                         "version of TARNO."},
                  {ES_Warning, kPrefix + "ISO-10646-UCS-4 (1001) is not supported as Character Set by this version "
                                         "of TARNO."},
                  {ES_Error, kPrefix + "Structure of Character String is limited to the values 0xD0, 0xD5 and 0xDA."},
                  {ES_Error, kPrefix + "Character Set values are limited to 4-12 and 1000."},
                  {ES_Error, kPrefix + "Structure of Character String is limited to the values 0xD0, 0xD5 and 0xDA."},
                  {ES_Error, kPrefix + "Character Set values are limited to 4-12 and 1000."},
                  {ES_Error, kPrefix + "Character Set values are limited to 4-12 and 1000."},
              }));
    // Unreadable texts stay as written; a number out of range keeps its value.
    EXPECT_EQ(value.GetLangField7(4), "abc");
    EXPECT_EQ(value.GetLangField10(4), "x");
    EXPECT_EQ(value.GetLangField10(5), "4294967295");
}

TEST(STRINGICheckTest, EmptyValueAndStringText)
{
    EDSSTRINGIData empty = MakeValue({});
    EXPECT_EQ(Check(empty), (Messages{{ES_Error, kPrefix + "It does not contain any internationalized Strings. "
                                                           "(Note: Delete 'Number of Internationalized Strings' "
                                                           "comments if you want to remove this field.)"}}));

    // The text is a, one backslash, c. That pair is no escape sequence, which earns a warning
    // rather than an error.
    EDSSTRINGIData lone = MakeValue({{"eng", "0xD0", "4", "a\\c"}});
    EXPECT_EQ(Check(lone),
              (Messages{{ES_Warning,
                         kPrefix + "Do not use \\ as a simple character, but only in String Escape Sequences."}}));

    // Without a log the value is still normalised.
    EDSSTRINGIData noLog = MakeValue({{"eng", "208", "0x5", "a"}});
    EDSItem::CheckSTRINGI(nullptr, nullptr, noLog, kPrefix);
    EXPECT_EQ(noLog.GetLangField7(1), "0xD0");
    EXPECT_EQ(noLog.GetLangField10(1), "5");
}

TEST(STRINGICheckTest, StructureNumbersAreStoredAsUpperCaseHexWithAtLeastTwoDigits)
{
    // Padding stops at two digits and surplus leading zeros go: 5 gives 0x05, 0x0d0 gives 0xD0,
    // 0x1ff keeps its three digits. The largest 32-bit number still fits.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0", "0x00"},         {"5", "0x05"},           {"0xf", "0x0F"},
        {"0x0d0", "0xD0"},     {"0x1ff", "0x1FF"},      {"4294967295", "0xFFFFFFFF"},
        {"0xD5", "0xD5"},      {"0xabcdef", "0xABCDEF"},
    };
    for (const auto& [written, stored] : cases) {
        // Most of these numbers are no permitted structure, yet they are rewritten all the same.
        // The messages are dropped here because just the stored form matters.
        EDSSTRINGIData value = MakeValue({{"eng", written, "4", "a"}});
        Check(value);
        EXPECT_EQ(value.GetLangField7(1), stored) << written;
    }
}
