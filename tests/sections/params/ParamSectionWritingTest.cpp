// Writing [Params]: the normalised layout, read back byte for byte; the data type codes of
// both numberings; the lists, the size adder, the international lines, the constructed
// parameters and [EnumPar]; and that neither a save nor a check changes an entry.

#include "ParamSectionFixtures.h"

#include "document/DocumentFixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A new ParamN as Add Entry makes it, written with the new codes.
const std::string kNewParameter =
    "[Params]\n"
    "        Param1 =\n"
    "                0,                      $ reserved, shall equal 0\n"
    "                ,,                      $ Link Path Size, Link Path\n"
    "                0x0000,                 $ Descriptor\n"
    "                ,                       $ Data Type\n"
    "                ,                       $ Data Size in bytes\n"
    "                \"New Parameter\",        $ name\n"
    "                \"\",                     $ units\n"
    "                \"New Help String\",      $ help string\n"
    "                ,,0,                    $ min, max, default data values\n"
    "                ,,,,                    $ mult, div, base, offset scaling\n"
    "                ,,,,                    $ mult, div, base, offset links\n"
    "                ;                       $ decimal places\n"
    "\n";

// Every kind of entry and list of [Params] in the normalised layout: comments before the header
// at column 0, before keywords at 4, before field lines at 16, behind lines at 40 (48 behind a
// size adder), blank lines between entries, vendor keywords behind the parameters (one
// beginning with a digit last).
const std::string kNormalised =
    "$ before the section\n"
    "[Params]        $ behind the header\n"
    "    $ before Param1\n"
    "        Param1 =                        $ behind the keyword\n"
    "                0,                      $ reserved, shall equal 0\n"
    "                6,\"20 0F 24 01 30 01\",  $ Link Path Size, Link Path\n"
    "                0x0014,                 $ Descriptor\n"
    "                $ a new code\n"
    "                0xC7,                   $ Data Type\n"
    "                2,                      $ Data Size in bytes\n"
    "                \"Speed\",                $ name\n"
    "                \"rpm\",                  $ units\n"
    "                \"Motor \\\"speed\\\"\",      $ help string\n"
    "                0,3000,1500,            $ min, max, default data values\n"
    "                1,1,1,0,                $ mult, div, base, offset scaling\n"
    "                ,,,,                    $ mult, div, base, offset links\n"
    "                0;                      $ decimal places\n"
    "    $ before the enumeration\n"
    "        Enum1 =                         $ behind Enum1\n"
    "                0,\"Off\",                $ off\n"
    "                1,\"On\";\n"
    "        Ranges1 =\n"
    "                0,100,\n"
    "                200,300;                $ ranges\n"
    "\n"
    "        Param2 =\n"
    "                0,\n"
    "                ,,\n"
    "                0x0000,\n"
    "                0xCA,\n"
    "                4,\n"
    "                \"Real\",\n"
    "                \"\",\n"
    "                \"\",\n"
    "                -1.5E+3,1.5E+3,INFINITY,\n"
    "                ,,,,\n"
    "                ,,,,\n"
    "                ,\n"
    "                {\n"
    "                1,\n"
    "                {\"eng\",0xDA,4,\"Real\"}\n"
    "                },                      $ English\n"
    "                ,\n"
    "                ;\n"
    "        ProxyParam3 =\n"
    "                0,\n"
    "                Module,Module,\n"
    "                0b000000000000M001,\n"
    "                Module,\n"
    "                Module,\n"
    "                Module,\n"
    "                \"units\",\n"
    "                \"help\",\n"
    "                Module,Module,Module,\n"
    "                Module,,,,\n"
    "                ,,,,\n"
    "                Module,\n"
    "                Module,\n"
    "                ,\n"
    "                ;\n"
    "    $ before the size adder\n"
    "        ProxyParamSizeAdder3 = 0,10,;           $ adder\n"
    "        ProxyEnum3 =\n"
    "                0,\"A\";\n"
    "        ProxyFixed3 =\n"
    "                1,0;\n"
    "        ProxiedParam4 =\n"
    "                0,\n"
    "                ,,\n"
    "                0x0000,\n"
    "                0xD2,\n"
    "                2,\n"
    "                \"Bits\",\n"
    "                \"\",\n"
    "                \"\",\n"
    "                0,0x00FF,0x0001,\n"
    "                ,,,,\n"
    "                ,,,,\n"
    "                ;\n"
    "        ProxiedEnum4 =\n"
    "                0,\"Bit 0\",\n"
    "                1,\"Bit 1\";\n"
    "        ProxiedFixed4 =\n"
    "                7,1;\n"
    "        ParamX = 1;\n"
    "        ConstructedParam1 =             $ odometer\n"
    "                \"\",\n"
    "                0x0010,\n"
    "                $ type and size\n"
    "                1,10,                   $ behind both\n"
    "                \"Trip\",\n"
    "                \"km\",\n"
    "                {\"a\",\"b\",\"c\",\"d\",\"e\"},\n"
    "                \"Odometer\",\n"
    "                {\"h1\",\"h2\",\"h3\",\"h4\",\"h5\"},\n"
    "                {-999,-999,-999,-999,-999},\n"
    "                {999,999,999,999,999},\n"
    "                {0,0,0,0,0},\n"
    "                1,\n"
    "                0;                      $ type specific\n"
    "        ConstructedParam2 =\n"
    "                \"20 04\",\n"
    "                0x0000,\n"
    "                3,6,\n"
    "                \"MAC\",\n"
    "                \"\",\n"
    "                {\"1\",\"2\",\"3\",\"4\",\"5\",\"6\"},\n"
    "                \"\",\n"
    "                {\"\",\"\",\"\",\"\",\"\",\"\"},\n"
    "                {00,00,00,00,00,00},\n"
    "                {FF,FF,FF,FF,FF,FF},\n"
    "                {01,01,01,01,01,01},\n"
    "                1,\n"
    "                0;\n"
    "        ProxyConstructedParam1 =\n"
    "                Module,\n"
    "                0b0100M00000M10000,\n"
    "                Module,Module,\n"
    "                Module,\n"
    "                \"u\",\n"
    "                {Module,\"b\",\"c\",\"d\",\"e\"},\n"
    "                Module,\n"
    "                {\"h1\",\"h2\",\"h3\",\"h4\",\"h5\"},\n"
    "                {-1,-2,-3,-4,-5},\n"
    "                {Module,999,999,999,999},\n"
    "                {0,0,0,0,0},\n"
    "                1,\n"
    "                Module;\n"
    "        1_Vendor = 2;\n"
    "\n";

// The enumerations of the ParamN entries kept in [EnumPar].
const std::string kWithEnumPar =
    "[Params]\n"
    "        Param1 =\n"
    "                0,\n"
    "                ,,\n"
    "                0x0000,\n"
    "                0xC7,\n"
    "                2,\n"
    "                \"On/Off\",\n"
    "                \"\",\n"
    "                \"\",\n"
    "                0,1,0,\n"
    "                ,,,,\n"
    "                ,,,,\n"
    "                ;\n"
    "        Param2 =\n"
    "                0,\n"
    "                ,,\n"
    "                0x0000,\n"
    "                0xD2,\n"
    "                2,\n"
    "                \"Bits\",\n"
    "                \"\",\n"
    "                \"\",\n"
    "                0,0x000F,0,\n"
    "                ,,,,\n"
    "                ,,,,\n"
    "                ;\n"
    "        Ranges2 =\n"
    "                0,3;\n"
    "        Fixed2 =\n"
    "                3,1;\n"
    "\n"
    "$ before EnumPar\n"
    "[EnumPar]       $ behind EnumPar\n"
    "    $ before Param1\n"
    "        Param1 =                        $ behind Param1\n"
    "                \"Off\",                  $ off\n"
    "                \"On\";\n"
    "        Param2 =\n"
    "                \"Bit 0\",\n"
    "                \"Bit 1\",\n"
    "                \"Bit 2\",\n"
    "                \"Bit 3\";\n"
    "\n";

}  // namespace

TEST(ParamSectionWritingTest, ANewParameterIsWrittenInTheExampleLayout)
{
    ParamsDoc d;
    ParamSection* params = dynamic_cast<ParamSection*>(d.doc.CreateSection(kSectionKindParams));
    ASSERT_NE(params, nullptr);
    EntryId id{1, kParamN};
    auto* param = dynamic_cast<ParamEntry*>(params->AddEntry(nullptr, &id));
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(d.Write(), Crlf(kNewParameter));

    // The obsolete numbering writes decimal numbers, but a type it has no number for keeps its
    // new code; Module and "not specified" are the same under both.
    const struct {
        const char* type;
        const char* written;
    } codes[] = {{"7", "2"}, {"18", "1"}, {"12", "0xCC"}, {"30", "0xDE"}, {"0", ""}};
    params->m_bSaveWithObsoleteCodes = true;
    for (const auto& code : codes) {
        param->SetField(PF_DataType, code.type);
        const std::string line = "                " + std::string(code.written) + ",";
        EXPECT_NE(d.Write().find("\r\n" + line + std::string(40 - line.size(), ' ') + "$ Data Type\r\n"),
                  std::string::npos)
            << code.type;
    }
    params->m_bSaveWithObsoleteCodes = false;
    param->SetField(PF_DataType, "7");
    EXPECT_NE(d.Write().find("\r\n                0xC7,                   $ Data Type\r\n"), std::string::npos);
}

TEST(ParamSectionWritingTest, TheNormalisedLayoutIsWrittenBackByteForByte)
{
    for (const std::string& text : {kNormalised, kWithEnumPar}) {
        ParamsDoc d;
        ASSERT_TRUE(d.Read(text));
        EXPECT_EQ(d.Boxes(), Strings{});
        EXPECT_EQ(d.Write(), Crlf(text));
    }
    ParamsDoc d;
    ASSERT_TRUE(d.Read(kWithEnumPar));
    EXPECT_TRUE(d.doc.m_bEnumPar);
    EXPECT_EQ(PairTexts(d.Param(kParamN, 2)->m_enumList), (Strings{"0|Bit 0", "1|Bit 1", "2|Bit 2", "3|Bit 3"}));
}

TEST(ParamSectionWritingTest, AFileOfAnotherLayoutIsWrittenOnce)
{
    // One field per line with comments everywhere: every comment is kept, joined where fields
    // share a line; the written file is written again unchanged.
    const std::string text = "[Params]\n"
                             "        Param1 = 0,\n"
                             "                4,     $ size\n"
                             "                $ path\n"
                             "                \"20 04 24 01\",\n"
                             "                0, 0xC7, 2, \"N\", \"\", \"\",\n"
                             "                0,     $ min\n"
                             "                1,\n"
                             "                0,     $ default\n"
                             "                ;\n";
    ParamsDoc d;
    ASSERT_TRUE(d.Read(text));
    const std::string first = d.Write();
    EXPECT_NE(first.find("\r\n                4,\"20 04 24 01\",        $ size\r\n"), std::string::npos) << first;
    EXPECT_NE(first.find("\r\n                $ path\r\n"), std::string::npos) << first;
    EXPECT_NE(first.find("\r\n                0,1,0,                  $ min\r\n                                        "
                         "$ default\r\n"),
              std::string::npos)
        << first;
    ParamsDoc again;
    ASSERT_TRUE(again.Read(first));
    EXPECT_EQ(again.Write(), first);
}

TEST(ParamSectionWritingTest, ValuesAreWrittenInTheFormOfTheirType)
{
    const struct {
        const char* name;
        std::string fields;  // fields 5 to 12
        std::string line;    // the Minimum, Maximum and Default line as written
    } cases[] = {
        {"REAL in upper case", "0xCA,4,\"\",\"\",\"\",-1.5e3,1.5e+3,infinity", "-1.5E+3,1.5E+3,INFINITY,"},
        {"DATE in its notation", "0xCD,2,\"\",\"\",\"\",2000-01-01,2100-01-01,100", "2000-01-01,2100-01-01,100,"},
        {"a refused DATE as stored", "0xCD,2,\"\",\"\",\"\",2000-13-01,,", "2000-13-01,,,"},
        {"STRING default quoted", "0xD0,1,\"\",\"\",\"\",0,10,\"a\\\"b\"", "0,10,\"a\\\"b\","},
        {"STRING2 default wide", "0xD5,2,\"\",\"\",\"\",0,10,\"ab\"", "0,10,L\"ab\","},
        {"EPATH default quoted", "0xDC,,\"\",\"\",\"\",,,\"20 04\"", ",,\"20 04\","},
    };
    for (const auto& c : cases) {
        ParamsDoc d;
        ASSERT_TRUE(d.Read("[Params]\n        Param1 = 0,,,0x0000," + c.fields + ";\n")) << c.name;
        EXPECT_NE(d.Write().find("\r\n                " + c.line + "\r\n"), std::string::npos) << c.name << d.Write();
    }
}

TEST(ParamSectionWritingTest, ASaveAndACheckLeaveTheEntriesAsTheyWere)
{
    // Values that are written or judged otherwise than they stand: REAL in lower case, and a
    // Default Value with white space around it, as the user may type it into the form.
    ParamsDoc d;
    ASSERT_TRUE(d.Read("[Params]\n"
                       "        Param1 = 0,,,0x0000,0xCA,4,\"\",\"\",\"\",-inFINITY,1.5e3,-1.5e+3;\n"
                       "        Param2 = 0,,,0x0000,0xC7,2,\"\",\"\",\"\",0,10,7;\n"
                       "        ProxiedParam3 = 0,,,0x0000,0xC3,2,\"\",\"\",\"\",0,10,7;\n"
                       "        ProxiedParam4 = 0,,,0x0000,0xC7,2,\"\",\"\",\"\",0,10,7;\n"));
    d.Param(kParamN, 2)->SetField(PF_DefaultValue, " 7 ");
    d.Param(kProxiedParamN, 3)->SetField(PF_DefaultValue, "\t7 ");
    d.Param(kProxiedParamN, 4)->SetField(PF_DefaultValue, " 7");
    auto fields = [&d] {
        std::vector<std::string> texts;
        for (const auto& [kind, n] : {std::pair{kParamN, 1}, {kParamN, 2}, {kProxiedParamN, 3}, {kProxiedParamN, 4}})
            for (int field = PF_LinkPathSize; field <= PF_DecimalPrecision; ++field)
                texts.emplace_back(d.Param(kind, n)->GetField(field));
        return texts;
    };
    const std::vector<std::string> before = fields();

    const Lines findings = d.Check();
    EXPECT_EQ(fields(), before);
    const std::string written = d.Write();
    EXPECT_EQ(fields(), before);

    // Written and found as ever: REAL in upper case; the Default Value without its white space
    // in a ParamN and, of a signed type, in a ProxiedParamN, while a ProxiedParamN of an
    // unsigned type keeps it.
    EXPECT_EQ(findings, Lines{});
    for (const char* line : {"-INFINITY,1.5E+3,-1.5E+3,", "0,10,7,", "0,10,7,", "0,10, 7,"})
        EXPECT_NE(written.find(std::string("\r\n                ") + line + "\r\n"), std::string::npos) << line << written;
    EXPECT_EQ(d.Check(), findings);
    EXPECT_EQ(d.Write(), written);
}

TEST(ParamSectionWritingTest, EnumParHoldsOnlyTheStringsOfParamN)
{
    ParamsDoc d;
    ASSERT_TRUE(d.Read(kWithEnumPar));
    // A ProxyParamN enumerated while the document keeps [EnumPar] keeps its own keyword here.
    EntryId id{5, kProxyParamN};
    auto* proxy = dynamic_cast<ParamEntry*>(d.Params()->AddEntry(nullptr, &id));
    ASSERT_NE(proxy, nullptr);
    proxy->SetField(PF_DataType, "7");
    AppendPair(proxy->m_enumList, "0", "Zero");
    const std::string written = d.Write();
    EXPECT_NE(written.find("        ProxyEnum5 =\r\n                0,\"Zero\";\r\n"), std::string::npos) << written;
    EXPECT_EQ(written.find("        Param5 ="), std::string::npos);

    // Without any enumerated ParamN no [EnumPar] is written: an empty one would not read back.
    d.Param(kParamN, 1)->m_enumList.clear();
    d.Param(kParamN, 2)->m_enumList.clear();
    EXPECT_EQ(d.Write().find("[EnumPar]"), std::string::npos);
}

TEST(ParamSectionWritingTest, ConstructedParametersEscapeTheirStrings)
{
    ParamsDoc d;
    ASSERT_TRUE(d.Read("[Params]\n        ConstructedParam1 = \"a\\\"b\",0,1,10,\"N\\\"\",\"\",{\"x\\\"y\"};\n"));
    ConstructedParamEntry* entry = d.Constructed(EntryKindValue(EK_ConstructedParam), 1);
    ASSERT_NE(entry, nullptr);
    entry->m_strName = "say \"hi\"";
    const std::string written = d.Write();
    EXPECT_NE(written.find("\r\n                \"a\\\"b\",\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\r\n                \"say \\\"hi\\\"\",\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\r\n                {\"x\\\"y\",\"New Member Unit String2\","), std::string::npos) << written;
    ParamsDoc again;
    ASSERT_TRUE(again.Read(written));
    EXPECT_EQ(again.Constructed(EntryKindValue(EK_ConstructedParam), 1)->m_strName, "say \\\"hi\\\"");
    EXPECT_EQ(again.Write(), written);
}

TEST(ParamSectionWritingTest, TheLoadEndsWithTheReadersError)
{
    OpenedEds eds(std::string(kMinimalEds) + "[Params]\n        Param5 = 0;\n        Param6 = 0;\n        Param05 = 0;\n");
    EXPECT_EQ(eds.doc, nullptr);
    EXPECT_EQ(eds.host.BoxTexts(), (Strings{"[Params] - Param05 - Duplicate entry keyword.", kLoadEnd}));
}

TEST(ParamSectionWritingTest, NoCommentOfTheTypeAndSizeLineIsLost)
{
    // Read one field per line, the four comments of the Data Type Code and the Data Size go
    // before and behind their shared line, in field order; written so, they read back alike.
    ParamsDoc d;
    ASSERT_TRUE(d.Read("[Params]\n        ConstructedParam1 = \"\", 0,\n"
                       "    $ before type\n                1,      $ behind type\n"
                       "    $ before size\n                10,     $ behind size\n                \"N\";\n"));
    ConstructedParamEntry* entry = d.Constructed(EntryKindValue(EK_ConstructedParam), 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_fieldComments[CF_DataType].before, "before type");
    EXPECT_EQ(entry->m_fieldComments[CF_DataType].behind, "behind type");
    EXPECT_EQ(entry->m_fieldComments[CF_DataSize].before, "before size");
    EXPECT_EQ(entry->m_fieldComments[CF_DataSize].behind, "behind size");
    const std::string written = d.Write();
    EXPECT_NE(written.find("                $ before type\r\n                $ before size\r\n"
                           "                1,10,                   $ behind type\r\n"
                           "                                        $ behind size\r\n"),
              std::string::npos)
        << written;
    ParamsDoc again;
    ASSERT_TRUE(again.Read(written));
    EXPECT_EQ(again.Write(), written);
}

TEST(ParamSectionWritingTest, EveryCommentOfAParameterStandsOnItsLine)
{
    // A comment in any one slot of a ParamN: written when the layout has a place for it (before
    // the first field of a line, behind its last, before and behind the keyword and the
    // international lines), and read back to the same text.
    const std::string text = "[Params]\n        Param1 = 0,6,\"20 04 24 01 30 03\",0x0010,0xC7,2,\"Speed\",\"rpm\","
                             "\"help\",0,3000,1500,1,1,1,0,,,,,0;\n";
    const std::set<int> writtenBefore = {0, 1, 3, 4, 5, 6, 7, 8, 9, 12, 16, 20, 21, 22, 23, kParamKeywordSlot};
    const std::set<int> writtenBehind = {0, 2, 3, 4, 5, 6, 7, 8, 11, 15, 19, 20, 21, 22, 23, kParamKeywordSlot};
    for (int slot = 0; slot < kParamAllCommentSlots; ++slot) {
        for (const bool before : {true, false}) {
            ParamsDoc d;
            ASSERT_TRUE(d.Read(text));
            ParamEntry* param = d.Param(kParamN, 1);
            ASSERT_NE(param, nullptr);
            if (before)
                param->m_fieldComments.SetBefore(static_cast<size_t>(slot), "the comment");
            else
                param->m_fieldComments.SetBehind(static_cast<size_t>(slot), "the comment");
            const std::string written = d.Write();
            const bool expected = (before ? writtenBefore : writtenBehind).count(slot) != 0;
            EXPECT_EQ(written.find("$ the comment\r\n") != std::string::npos, expected)
                << slot << (before ? " before" : " behind") << "\n"
                << written;
            ParamsDoc again;
            ASSERT_TRUE(again.Read(written));
            EXPECT_EQ(again.Write(), written) << slot;
        }
    }
}

TEST(ParamSectionWritingTest, ALineBreakInAStoredTextEndsALine)
{
    // A carriage return in a stored text is left out and a line feed ends the line, wherever
    // the text stands: every line of the file ends in CR LF. Written so, the parameter has as
    // many lines as when a comment on its keyword line asks for the layout of a line at a time.
    const struct {
        int field;  // 0: the second text of an EnumN item
        const char* text;
    } cases[] = {
        {PF_ParameterName, "Sp\reed"}, {PF_UnitsString, "r\npm"},     {PF_HelpString, "a\r\nb"},
        {PF_LinkPath, "\"20 04\r\""},  {PF_Descriptor, "\n0x0010"},   {PF_DataSize, "2\r"},
        {PF_MinimumValue, "0\n"},      {PF_DefaultValue, "1\r\n500"}, {PF_ScalingBase, "\r1"},
        {PF_OffsetLink, "\n"},         {PF_DecimalPrecision, "0\r"},  {0, "O\nff"},
        {0, "\rOn"},
    };
    auto lineEnds = [](const std::string& text) {
        size_t count = 0;
        for (size_t at = 0; at < text.size(); ++at) {
            if (text[at] == '\n' || text[at] == '\r') {
                EXPECT_EQ(text.compare(at, 2, "\r\n"), 0) << at << "\n" << text;
                ++count;
                ++at;
            }
        }
        return count;
    };
    for (const auto& c : cases) {
        std::string written[2];
        for (const bool comment : {false, true}) {
            ParamsDoc d;
            ASSERT_TRUE(d.Read("[Params]\n        Param1 = 0,6,\"20 04 24 01 30 03\",0x0010,0xC7,2,\"Speed\",\"rpm\","
                               "\"help\",0,3000,1500,1,1,1,0,,,,,0;\n"
                               "        Enum1 = 0,\"Off\",1,\"On\";\n"));
            ParamEntry* param = d.Param(kParamN, 1);
            ASSERT_NE(param, nullptr);
            if (c.field != 0)
                param->SetField(c.field, c.text);
            else
                param->m_enumList[4] = c.text;
            if (comment)
                param->m_fieldComments.SetBehind(kParamKeywordSlot, "k");
            written[comment] = d.Write();
        }
        EXPECT_EQ(lineEnds(written[0]), lineEnds(written[1])) << c.text << "\n" << written[0] << written[1];
        const std::string keyword = "        Param1 =" + std::string(24, ' ') + "$ k\r\n";
        const size_t at = written[1].find(keyword);
        ASSERT_NE(at, std::string::npos) << written[1];
        EXPECT_EQ(written[0], written[1].replace(at, keyword.size(), "        Param1 =\r\n")) << c.text;
    }
}
