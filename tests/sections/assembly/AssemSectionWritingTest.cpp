// Writing [Assembly] in the normalised layout: the exact bytes of every entry layout, files
// written and read again without a change, and a new section.

#include "sections/assembly/AssemblyFixtures.h"

#include "model/TextUtil.h"

#include <gtest/gtest.h>

namespace {

// A [Params] that holds the parameters the fixtures name.
const std::string kParams = "[Params]\n"
                            "        Param1 = 0,,,0x0000,0xC7,2,\"a\",\"\",\"\",0,0,0,,,,,,,,,;\n"
                            "        Param3 = 0,,,0x0000,0xC7,2,\"b\",\"\",\"\",0,0,0,,,,,,,,,;\n";

}  // namespace

// Reads one document with comments in many places, adds two nested references in memory and
// compares the whole written section with an exact text. A changed column, separator or entry
// order in the writer fails here.
TEST(AssemSectionWritingTest, EveryLayoutWithItsComments)
{
    // The input differs from the writer's form in more than spacing: Revision is hexadecimal,
    // Object_Class_Code is 9, Object_Name is absent, symbol_ansi is in lower case, and 1Special
    // stands among the object keywords instead of at the end.
    AssemblyEds eds(kParams + "$ before\n"
                              "[Assembly]   $ header\n"
                              "    $ r\n"
                              "        Revision = 0x2;   $ rv\n"
                              "        1Special = 5;\n"
                              "        Object_Class_Code = 9;  $ code\n"
                              "        MaxInst = 4;\n"
                              "        Class_Attributes = 1, 2;\n"
                              "        Service_Description1 = 0x4B, \"Run\", \"20 04\", , ;\n"
                              "    $ a\n"
                              "        Assem1 =   $ k\n"
                              "            $ n\n"
                              "                \"In\",   $ name\n"
                              "                \"20 04 24 64 30 03\",  $ path\n"
                              "                32, 0x0021,\n"
                              "                ,  $ r1\n"
                              "                ,  $ r2\n"
                              "            $ m\n"
                              "                16, Param1,  $ m1\n"
                              "                8, \"My Value\", 8, symbol_ansi , 16, Param3:3, 8, 17500;\n"
                              "        ProxyAssem2 = Module, Module, Module, 0b000000000000M001, , , ModuleMemberList;\n"
                              "        Special1 = 1, 2;\n"
                              "        Array1 = \"A\", \"\", 0x00FF, \"H\", , , , 4294967295, Param1, 2, 3, 4;\n"
                              "        VariantExa1 = \"V\", \"h\", , , , Param1, 1, Param1, 2, Param3;\n"
                              "        BitStringVariant1 = \"B\", \"\", , , , Param1:0:1, 0, Param1, Param3;\n");
    // Has to stop the test: without a document Assem() returns null, and the calls below use its
    // result unchecked.
    ASSERT_TRUE(eds.doc);
    // Neither the class code 9 nor the absent Object_Name raises a box on load, although the text
    // written has 0x04 and the name.
    EXPECT_EQ(eds.Boxes(), Strings{});
    // Nested member references are written as members without a size, after the members.
    eds.Assem("Assem1")->AddNestedMemberReference("RefA");
    // The order of the calls is the order in the file. The semicolon moves with the end of the
    // entry: 17500 was the last field read and is now followed by a comma.
    eds.Assem("Assem1")->AddNestedMemberReference("RefB");
    // Comments behind an entry's text start at column 40, counted from 0: 8 blanks, the 13
    // characters of "Revision = 2;" and 19 blanks. The comment of the section header starts at 16
    // instead. VariantExa1 moves ahead of Special1 and Array1, and 1Special goes to the end. The
    // two reserved commas of Assem1 share a line, so the comment r2 gets a line of its own. The
    // Array gets a "reserved" comment that the input does not have.
    EXPECT_EQ(eds.Write(), Crlf("$ before\n"
                                "[Assembly]      $ header\n"
                                "    $ r\n"
                                "        Revision = 2;                   $ rv\n"
                                "        Object_Name = \"Assembly Object\";\n"
                                "        Object_Class_Code = 0x04;       $ code\n"
                                "        MaxInst = 4;\n"
                                "        Class_Attributes =\n"
                                "                1,\n"
                                "                2;\n"
                                "        Service_Description1 = \n"
                                "                0x4B,\n"
                                "                \"Run\",\n"
                                "                \"20 04\",\n"
                                "                ,\n"
                                "                ;\n"
                                "    $ a\n"
                                "        Assem1 =                        $ k\n"
                                "                $ n\n"
                                "                \"In\",                   $ name\n"
                                "                \"20 04 24 64 30 03\",    $ path\n"
                                "                32,\n"
                                "                0x0021,\n"
                                "                ,,                      $ r1\n"
                                "                                        $ r2\n"
                                "                $ m\n"
                                "                16,Param1,              $ m1\n"
                                "                8,\"My Value\",\n"
                                "                8,\"SYMBOL_ANSI\",\n"
                                "                16,Param3:3,\n"
                                "                8,17500,\n"
                                "                ,RefA,\n"
                                "                ,RefB;\n"
                                "        ProxyAssem2 =\n"
                                "                Module,\n"
                                "                Module,\n"
                                "                Module,\n"
                                "                0b000000000000M001,\n"
                                "                ,,\n"
                                "                ModuleMemberList;\n"
                                "        VariantExa1 =\n"
                                "                \"V\",\n"
                                "                \"h\",\n"
                                "                ,,,\n"
                                "                Param1,\n"
                                "                1,Param1,\n"
                                "                2,Param3;\n"
                                "        Special1 =\n"
                                "                1,\n"
                                "                2;\n"
                                "        Array1 =\n"
                                "                \"A\",\n"
                                "                \"\",\n"
                                "                0x00ff,\n"
                                "                \"H\",\n"
                                "                ,,,                     $ reserved\n"
                                "                4294967295,\n"
                                "                Param1,\n"
                                "                2,\n"
                                "                3,\n"
                                "                4;\n"
                                "        BitStringVariant1 =\n"
                                "                \"B\",\n"
                                "                \"\",\n"
                                "                ,,,\n"
                                "                Param1:0:1,\n"
                                "                0,Param1,Param3;\n"
                                "        1Special = 5;\n"
                                "\n"));
}

// Two passes for each case: the entry as typed is read and written, then that output is read and
// written again. The tail of the first output is held against a fixed text, and the two outputs
// against each other.
TEST(AssemSectionWritingTest, WrittenFilesReadBackTheSame)
{
    // Each entry is written so that its reader takes it as it was: an Assem entry without
    // members ends at its reserved fields (A1), a BitStringVariant without selections at its
    // selector (A2), an Array without dimensions at their number (A3), sizes of 2^31 and more
    // stay unsigned (A4), a nested reference stays a member (A5), a bit offset after the first
    // colon stays whole (A10).
    const struct {
        std::string entry;
        // The last lines the entry is written with. The blank line that closes the section is left
        // out here and added in the comparison.
        std::string ending;
    } cases[] = {
        {"Assem1 = \"A\", \"\", 2, 0x0000, , ;", "                ,;\r\n"},
        {"AssemExa1 = \"A\", , , 0, , , 8, Param1[3];", "                8,Param1[3];\r\n"},
        {"Assem1 = \"A\", , , 0, , , 16, Param3:1:2;", "                16,Param3:1:2;\r\n"},
        // SYMBOL_ANSI and <None> keep their bit offsets.
        {"Assem1 = \"A\", , , 0, , , 8, SYMBOL_ANSI:3, 8, <None>:5;",
         "                8,SYMBOL_ANSI:3,\r\n                8,<None>:5;\r\n"},
        {"ProxiedAssem1 = \"A\", \"\", , 0, , , 8, , 4, <None>;", "                8,,\r\n                4,;\r\n"},
        {"BitStringVariant1 = \"B\", \"\", , , , Param1;", "                Param1;\r\n"},
        {"BitStringVariant1 = \"B\", \"\", , , , ;", "                ;\r\n"},
        {"Array1 = \"A\", \"\", 0, \"\", , , , 3000000000, Param1, 0;",
         "                3000000000,\r\n                Param1,\r\n                0;\r\n"},
        {"Array1 = \"A\", \"\", 0, \"\", , , , 8, Param1, 1, 4294967295;", "                4294967295;\r\n"},
        {"Variant1 = \"V\", \"\", , , , Param1;", "                Param1,\r\n                ,;\r\n"},
        {"Variant1 = \"V\", \"\", , , , Param1, , ;", "                Param1,\r\n                ,;\r\n"},
    };
    for (const auto& c : cases) {
        AssemblyEds first(kParams + "[Assembly]\n        " + c.entry + "\n");
        ASSERT_TRUE(first.doc) << c.entry;
        const std::string written = first.Write();
        // Both Variant1 cases share one ending. The first stops at Param1 when read, and the
        // writer adds a line with an empty pair, ",;"; the second has that empty pair in its input
        // already.
        EXPECT_TRUE(EndsWith(written, c.ending + "\r\n")) << c.entry << "\n" << written;
        AssemblyEds second(kParams + written);
        ASSERT_TRUE(second.doc) << written;
        EXPECT_EQ(second.Boxes(), Strings{}) << written;
        // Equal text means that reading lost nothing. With 3000000000, a reader that kept the size
        // as a signed 32-bit number would hold -1294967296, and the second text would differ.
        EXPECT_EQ(second.Write(), written);
    }
}

// Builds the section in memory, without a parser. The steps depend on each other: the AssemExa2
// added halfway is what later blocks a second entry with number 2.
TEST(AssemSectionWritingTest, ANewSectionAndANewEntry)
{
    // Declared ahead of the document, which takes it in its constructor, and so destroyed after
    // it. It collects the boxes compared near the end.
    RecordingHost host;
    CTARNODoc doc(host);
    Section* section = doc.CreateSection(kSectionKindAssembly);
    ASSERT_NE(section, nullptr);
    // Add Section makes the keyword entry.
    ASSERT_NE(section->AddEntry(nullptr, nullptr), nullptr);
    EXPECT_EQ(WrittenSection(section), Crlf("[Assembly]\n"
                                            "        Object_Name = \"Assembly Object\";\n"
                                            "        Object_Class_Code = 0x04;\n"
                                            "\n"));
    // The object header the save writes is not in the entry yet.
    const std::string automatic = " - This required field is empty, TARNO will add automatically when you save file.";
    EXPECT_EQ(CheckedSection(section, &doc), (Strings{"Warning: [Assembly] - Object_Name" + automatic,
                                                      "Warning: [Assembly] - Object_Class_Code" + automatic}));

    // A new Assem entry has no member; it is written so that it reads back, with its warning.
    const EntryId id{2, EntryKindValue(EK_AssemExa)};
    Entry* added = section->AddEntry(nullptr, &id);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetKeyword(), "AssemExa2");
    // The kind in the request chose only the keyword: the entry made reports EK_Normal, the kind
    // an AssemN is asked for with. This value can't tell the two apart.
    EXPECT_EQ(added->GetEntryKindValue(), EntryKindValue(EK_Normal));
    const std::string written = WrittenSection(section);
    // Searched for, not compared whole, since the object fields stand ahead of it. The empty name
    // is written as a pair of quotes, the empty path and size as bare commas. With no member to
    // follow, the second reserved field ends in the semicolon.
    EXPECT_NE(written.find("        AssemExa2 =\r\n"
                           "                \"\",\r\n"
                           "                ,\r\n"
                           "                ,\r\n"
                           "                0x0000,\r\n"
                           "                ,;\r\n"),
              std::string::npos);
    AssemblyEds reopened(written);
    ASSERT_TRUE(reopened.doc);
    // The two warnings about the object fields are gone, because the written text holds both and
    // the reopened entry has read them.
    EXPECT_EQ(reopened.Check(), (Strings{"Warning: [Assembly] - AssemExa2 - Entry does not contain any members."}));

    // AssemN and AssemExaN share one number space; kinds the section has no entry of make none.
    const EntryId plain{2, EntryKindValue(EK_Normal)};
    EXPECT_EQ(section->AddEntry(nullptr, &plain), nullptr);
    // The list is compared whole, so this is the first box since the host was made: the earlier
    // AddEntry calls showed none.
    EXPECT_EQ(host.BoxTexts(), (Strings{"Assem(Exa)2 already exists. It can't be added."}));
    const EntryId other{1, EntryKindValue(EK_KeywordEntry)};
    EXPECT_EQ(section->AddEntry(nullptr, &other), nullptr);
}

TEST(AssemSectionWritingTest, AFileOpensSilentlyAndItsSectionIsWrittenInTheLayout)
{
    AssemblyEds eds(kParams + "[Assembly]\nRevision = 2;\n"
                              "Assem1 = \"In\", \"20 04 24 64 30 03\", 32, 0x0000, , , 16, Param1, 16, Param1:0;\n");
    ASSERT_TRUE(eds.doc);
    EXPECT_EQ(eds.Boxes(), Strings{});
    // The error dialog is counted apart from the boxes, so an empty box list alone would not prove
    // a silent load.
    EXPECT_EQ(eds.host.errorDialogCount, 0);
    // Revision alone brings no Object_Name or Object_Class_Code into the output, unlike the entry
    // of the first test, which has a class code, and the new one, which is empty. Param1:0 keeps
    // its offset: an explicit 0 differs from no offset.
    EXPECT_EQ(eds.Write(), Crlf("[Assembly]\n"
                                "        Revision = 2;\n"
                                "        Assem1 =\n"
                                "                \"In\",\n"
                                "                \"20 04 24 64 30 03\",\n"
                                "                32,\n"
                                "                0x0000,\n"
                                "                ,,\n"
                                "                16,Param1,\n"
                                "                16,Param1:0;\n"
                                "\n"));
}

// Tries 3 names with 18 members, 54 pairs, and opens the same text twice for each, once to write
// it plain and once with a comment behind the keyword. Taking that comment out of the second
// output has to give the first, byte for byte.
TEST(AssemSectionWritingTest, AnEntryWithoutCommentsIsWrittenAsOneWithThem)
{
    // Every form of member and every stored text with a line break: the entry is written as it
    // is when a comment behind its keyword asks for the layout of a line at a time, but for that
    // comment, and every line of it ends in CR LF.
    const struct {
        // Assigned to the member directly and not read from a file, so that tabs, a CR or an LF
        // can stand inside it.
        const char* reference;
        const char* size;
        const char* bitOffset;
    } members[] = {
        {"Param1", "16", ""},         {" Param1\t", "16", ""},     {"Param 1", "16", ""},
        {"modulememberlist", "", ""}, {"ModuleMemberList", "8", ""}, {"symbol_ansi", "8", ""},
        {"SYMBOL_ANSIX", "8", ""},    {"<None>", "8", ""},          {"<none>", "8", ""},
        {"", "8", ""},                {"Param\t1", "8", ""},        {"0x12", "8", ""},
        {"Param1", "1", "3"},         {"<None>", "1", "5"},         {"Pa\rram1", "8", ""},
        {"Param1", "8\n", ""},        {"\"a\nb c\"", "8", ""},      {"ModuleMemberLis\n", "8", ""},
    };
    const char* names[] = {"A", "A\nB", "A\rB"};
    auto lineEnds = [](const std::string& text) {
        for (size_t at = 0; at < text.size(); ++at) {
            if (text[at] == '\n' || text[at] == '\r') {
                // A lone LF fails because the pair has to start with CR. A CR at the very end
                // fails too, as only one character is left to compare.
                EXPECT_EQ(text.compare(at, 2, "\r\n"), 0) << at << "\n" << text;
                // Steps over the LF of the pair just checked, which would otherwise be taken for a
                // lone one.
                ++at;
            }
        }
    };
    for (const char* name : names) {
        for (const auto& member : members) {
            // Indexed by the bool of the loop below: 0 is the text without the comment, 1 the text
            // with it.
            std::string written[2];
            for (const bool comment : {false, true}) {
                AssemblyEds eds(kParams + "[Assembly]\n\n        Assem1 = \"A\", \"20 04\", 2, 0x0000, , , 8, Param1, "
                                          "8, Param3, , Assem2;\n\n        Assem2 = \"B\", , , 0, , , 8, Param1;\n");
                ASSERT_TRUE(eds.doc);
                AssemEntry* entry = eds.Assem("Assem1");
                ASSERT_NE(entry, nullptr);
                // The third member is the reference to Assem2, which has no size. The count also
                // guards the index 1 used below.
                ASSERT_EQ(entry->m_members.size(), 3u);
                entry->m_strName = name;
                AssemMember& changed = entry->m_members[1];
                changed.m_strReference = member.reference;
                changed.m_strSize = member.size;
                changed.SetBitOffset(member.bitOffset);
                if (comment)
                    entry->m_keywordComments.behind = "k";
                written[comment] = eds.Write();
            }
            lineEnds(written[0]);
            // 8 blanks, the 8 characters of "Assem1 =" and 24 blanks put the comment at column 40,
            // as in the first test.
            const std::string keyword = "        Assem1 =" + std::string(24, ' ') + "$ k\r\n";
            const size_t at = written[1].find(keyword);
            // Has to stop here on a miss: replace() throws std::out_of_range when its position is
            // npos.
            ASSERT_NE(at, std::string::npos) << written[1];
            EXPECT_EQ(written[0], written[1].replace(at, keyword.size(), "        Assem1 =\r\n"))
                << member.reference << " " << name;
        }
    }
}
