// The check of [Params] as a whole: the obsolete-codes notice, vendor keywords that repeat or
// take a public form, repeated parameter names, the link paths registered for [Assembly], and
// the values that the writer could not write so that they read back as read.

#include "ParamSectionFixtures.h"

#include "model/NewVendSpecEntry.h"
#include "model/TextUtil.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The fields after the equals sign, without the closing semicolon, which the callers add. The last
// three are Minimum 0, Maximum 1 and Default 0. The name is always "N", so two entries built from
// this text in one section also bear a repeated name.
const std::string kUint = "0,,,0x0000,0xC7,2,\"N\",\"\",\"\",0,1,0";

std::string Params(const std::string& body)
{
    return "[Params]\n" + body;
}

// A vendor-specific entry of one field, as Add Vendor Entry and the reader make them.
void AddVendor(Section& section, const std::string& keyword)
{
    auto entry = std::make_unique<NewVendSpecEntry>(keyword);
    entry->m_fields = {"", "", "", "1", ""};
    section.AddVendSpecEntry(std::move(entry));
}

// The findings of the write guard alone.
Lines NotWritable(const Lines& lines)
{
    // Lines are matched by their end because the start varies with keyword and field. Their order
    // is kept, so the callers can compare whole lists.
    Lines found;
    for (const std::string& line : lines)
        if (EndsWith(line, "Invalid Field Value. It cannot be written as read."))
            found.push_back(line);
    return found;
}

}  // namespace

// A name is repeated when an earlier parameter bears exactly it: long names that differ in one
// byte anywhere, names at the lengths of eight-byte words and one byte apart, and a name three
// times.
TEST(ParamSectionCheckTest, ARepeatedNameIsExactlyOneMetBefore)
{
    const std::vector<std::string> names = {
        "Channel 1 Input Filter Time", "Channel 2 Input Filter Time", "Channel 1 Input Filter Time",
        "Channel 1 Input Filter Tim",  "Channel 1 Input Filter Time ", "Channel 1 Input Filter Timf",
        "12345678",                    "1234567",                     "123456789",
        "12345678",                    "1234567812345678",            "1234567812345679",
        "1234567812345678",            "A",                           "a",
        "A",                           "Channel 2 Input Filter Time",
    };
    std::string body;
    for (size_t i = 0; i < names.size(); ++i)
        body += "        Param" + std::to_string(i + 1) + " = 0,,,0x0000,0xC7,2,\"" + names[i] + "\",\"\",\"\",0,1,0;\n";
    ParamsDoc d;
    ASSERT_TRUE(d.Read(Params(body)));
    Lines expected;
    // These are positions counted from 1: Param3 repeats Param1, Param10 repeats Param7, Param13
    // repeats Param11, Param16 repeats Param14 and Param17 repeats Param2. Param5 is absent
    // because its trailing blank makes it another name, and Param15 because "a" is not "A".
    for (int n : {3, 10, 13, 16, 17})
        expected.push_back(Warn("[Params] - Param" + std::to_string(n) + " - Duplicate Parameter Name."));
    EXPECT_EQ(d.Check(), expected);
}

// Every length of name, whatever the bytes past its last eight-byte word, is found repeated, and
// one byte apart at any place of those last bytes is another name.
TEST(ParamSectionCheckTest, ARepeatedNameOfEveryLengthIsFound)
{
    // Nineteen letters give lengths 1 to 19, which cover every remainder after division by eight,
    // with and without a full word before it.
    const std::string letters = "abcdefghijklmnopqrs";
    std::string body;
    Lines expected;
    int n = 0;
    // Text and expected warning come from the same counter, which is raised first so that keywords
    // start at Param1. Every name must pass through here, or the numbers in the warnings would
    // drift.
    auto add = [&](const std::string& name, bool repeated) {
        ++n;
        body += "        Param" + std::to_string(n) + " = 0,,,0x0000,0xC7,2,\"" + name + "\",\"\",\"\",0,1,0;\n";
        if (repeated)
            expected.push_back(Warn("[Params] - Param" + std::to_string(n) + " - Duplicate Parameter Name."));
    };
    for (size_t length = 1; length <= letters.size(); ++length) {
        const std::string name = letters.substr(0, length);
        add(name, false);
        // length / 8 * 8 is where the last, incomplete word starts. For length 11 it is 8, so the
        // bytes at 8, 9 and 10 are changed in turn; for 8 and 16 the loop adds nothing. Z is not
        // among the letters, so each variant is a name not met before.
        for (size_t at = length / 8 * 8; at < length; ++at) {
            std::string other = name;
            other[at] = 'Z';
            add(other, false);
        }
        // The repeat follows the variants, so the first name has to be found again with its near
        // twins already recorded.
        add(name, true);
    }
    ParamsDoc d;
    ASSERT_TRUE(d.Read(Params(body)));
    EXPECT_EQ(d.Check(), expected);
}

TEST(ParamSectionCheckTest, VendorKeywordsMayNeitherRepeatNorTakeAPublicForm)
{
    ParamsDoc d;
    ASSERT_TRUE(d.Read(Params("        Param1 = " + kUint + ";\n")));
    // Keywords are compared without outer blanks or case, so " 1_KEY " repeats "1_Key". A public
    // form needs no such entry in the section: Param5 is refused though only Param1 exists, and so
    // is Param5a with its trailing letter. ParamX has no digit and passes, until Paramx repeats
    // it.
    for (const char* keyword : {"1_Key", " 1_KEY ", "Param5", "proxyFixed12", "Param5a", "Ranges1", "Ranges1",
                                "ConstructedParam1", "ProxyParamSizeAdder2", "ParamX", "Paramx"})
        AddVendor(*d.Params(), keyword);
    // The later of two equal keywords is reported, with its blanks as they stand. A public form
    // comes before repetition: both Ranges1 entries are called public and neither a duplicate.
    EXPECT_EQ(d.Check(), (Lines{Err("[Params] -  1_KEY  - Duplicate Entry or Public Entry."),
                                Err("[Params] - Param5 - Public Entry."), Err("[Params] - proxyFixed12 - Public Entry."),
                                Err("[Params] - Param5a - Public Entry."), Err("[Params] - Ranges1 - Public Entry."),
                                Err("[Params] - Ranges1 - Public Entry."),
                                Err("[Params] - ConstructedParam1 - Public Entry."),
                                Err("[Params] - ProxyParamSizeAdder2 - Public Entry."),
                                Err("[Params] - Paramx - Duplicate Entry or Public Entry.")}));
}

TEST(ParamSectionCheckTest, NamesLinkPathsAndTheObsoleteCodes)
{
    ParamsDoc d;
    // Names are compared across the three kinds, so both proxies repeat Param1. "speed" differs by
    // case, and the empty names of Param3 and Param4 do not count as repeated.
    ASSERT_TRUE(d.Read(Params("        Param1 = 0,4,\"20 0f 24 01\",0x0000,0xC7,2,\"Speed\",\"\",\"\",0,1,0;\n"
                              "        Param2 = 0,,,0x0000,0xC7,2,\"speed\",\"\",\"\",0,1,0;\n"
                              "        Param3 = 0,,,0x0000,0xC7,2,\"\",\"\",\"\",0,1,0;\n"
                              "        Param4 = 0,,,0x0000,0xC7,2,\"\",\"\",\"\",0,1,0;\n"
                              "        ProxyParam1 = 0,,,0x0000,0xC7,2,\"Speed\",\"\",\"\",0,1,0;\n"
                              "        ProxiedParam1 = 0,,,0x0000,0xC7,2,\"Speed\",\"\",\"\",0,1,0;\n")));
    // A path already there shows that the check appends to the list and does not clear it.
    d.doc.m_paramPaths = {"old"};
    d.Params()->m_bSaveWithObsoleteCodes = true;
    EXPECT_EQ(d.Check(), (Lines{Warn("[Params] - Parameters will be saved with obsolete data type codes."),
                                Warn("[Params] - ProxyParam1 - Duplicate Parameter Name."),
                                Warn("[Params] - ProxiedParam1 - Duplicate Parameter Name.")}));
    // The path is kept in upper case and registered for the assembly check.
    EXPECT_EQ(d.Param(kParamN, 1)->GetField(PF_LinkPath), "\"20 0F 24 01\"");
    EXPECT_EQ(d.doc.m_paramPaths, (Strings{"old", "\"20 0F 24 01\""}));
    // One owner stands against two paths because "old" was put in by hand without one; the check
    // adds one owner for the one path it registers.
    EXPECT_EQ(d.doc.m_paramPathOwners, (Strings{"[Params] - Param1"}));

    ParamsDoc empty;
    ASSERT_TRUE(empty.Read("[Params]\n"));
    EXPECT_EQ(empty.Check(), Lines{});
}

// Each value is changed in memory after a good read, since separators or line breaks in the source
// text would be taken apart by the reader and never reach a field in this form.
TEST(ParamSectionCheckTest, AValueThatWouldNotReadBackIsAnError)
{
    const std::string guard = "Invalid Field Value. It cannot be written as read.";
    // In the escape case the text holds a backslash and the letter n, not a line break, and so
    // passes. Members are counted from 0 in the code but from 1 in the message: index 1 is
    // reported as Min Value2.
    const struct {
        const char* name;
        std::function<void(ParamsDoc&)> edit;
        Lines expected;
    } cases[] = {
        {"a Minimum of two numbers",
         [](ParamsDoc& d) { d.Param(kParamN, 1)->SetField(PF_MinimumValue, "1 2"); },
         {Err("[Params] - Param1 - Minimum Value: " + guard)}},
        {"a Help String with a line break",
         [](ParamsDoc& d) { d.Param(kParamN, 1)->SetField(PF_HelpString, "one\r\ntwo"); },
         {Err("[Params] - Param1 - Help String: " + guard)}},
        {"a Help String continued by its escape sequence",
         [](ParamsDoc& d) { d.Param(kParamN, 1)->SetField(PF_HelpString, "one\\ntwo"); }, {}},
        {"a size with a comma", [](ParamsDoc& d) { d.Param(kParamN, 1)->SetField(PF_LinkPathSize, "4,5"); },
         {Err("[Params] - Param1 - Link Path Size: " + guard)}},
        {"an enumeration string with a line break",
         [](ParamsDoc& d) { AppendPair(d.Param(kParamN, 1)->m_enumList, "0", "a\nb"); },
         {Err("[Params] - Enum1 = ... 0, \"a\nb\" ...; : " + guard)}},
        {"a range value with a semicolon",
         [](ParamsDoc& d) { AppendPair(d.Param(kParamN, 1)->EditRangesList(), "0;", "1"); },
         {Err("[Params] - Ranges1 = ... 0;,1 ...; : " + guard)}},
        {"a size adder with a blank",
         [](ParamsDoc& d) { d.Param(kProxyParamN, 2)->EditSizeAdder() = {"1", "2 3", "4"}; },
         {Err("[Params] - ProxyParamSizeAdder2 - Maximum Value: " + guard)}},
        {"a member with a comma",
         [](ParamsDoc& d) { d.Constructed(EntryKindValue(EK_ConstructedParam), 1)->Members(MS_Min)[1] = "1,2"; },
         {Err("[Params] - ConstructedParam1 - Min Value2: " + guard)}},
        {"a constructed name with a line break",
         [](ParamsDoc& d) { d.Constructed(EntryKindValue(EK_ConstructedParam), 1)->m_strName = "a\nb"; },
         {Err("[Params] - ConstructedParam1 - Parameter Name: " + guard)}},
    };
    for (const auto& c : cases) {
        ParamsDoc d;
        // The three entries are the ones that the edits look up, and each case reads them afresh
        // so that no change carries over to the next.
        ASSERT_TRUE(d.Read(Params("        Param1 = " + kUint + ";\n        ProxyParam2 = " + kUint +
                                  ";\n        ConstructedParam1 = \"\",0,1,10;\n")))
            << c.name;
        c.edit(d);
        // The filter is needed because Param1 and ProxyParam2 share the name "N", which gives a
        // warning of its own in every case.
        EXPECT_EQ(NotWritable(d.Check()), c.expected) << c.name;
    }
}
