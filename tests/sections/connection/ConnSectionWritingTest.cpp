// Writing [Connection Manager], [Connection ManagerN] and [Connection Configuration]: a file in
// the normalised layout comes back byte for byte and again after a second save, new entries
// carry their legends, and what the readers never give (texts that are no numbers, a section
// without its keyword entry) is still written whole.

#include "sections/connection/ConnectionFixtures.h"

#include "model/TextWriter.h"

#include <gtest/gtest.h>

namespace {

// Saves connection sections through DumpEDS and compares the text with literal expected bytes. The
// sections come about in two ways: parsed from EDS text by ConnEds, or made with CreateSection and
// filled through AddEntry, and some members are then overwritten directly to reach states a parse
// would not give. Written turns one section at hand into a string, while the fixture's
// WriteManager first looks a manager up by its number. Expected texts are spelled with plain line
// feeds and go through Crlf before the comparison. The message boxes are compared as well, so an
// unexpected one fails the test.
std::string Written(Section* section)
{
    TextWriter writer;
    // A null section gives an empty string, so a failed lookup such as Config() returning null
    // shows up as a text mismatch instead of a crash.
    if (section)
        section->DumpEDS(&writer);
    return writer.Data();
}

// The three connection sections in the normalised layout: header comments from column 8,
// comments above keywords at 4, above field lines at 16, behind lines at 40; the legends of a
// connection only where the file has them.
const std::string kNormalised =
    "$ main section\n"
    "[Connection Manager]        $ behind the header\n"
    "        Revision = 1;\n"
    "        Object_Name = \"Connection Manager Object\";\n"
    "        Object_Class_Code = 0x06;\n"
    "    $ before PITNS\n"
    "        PITNS = Yes;                    $ behind PITNS\n"
    "        PITNS_usec = No;\n"
    "        MaxConnEstTime = 40;\n"
    "        Exclude_Aggregation1 = Yes;\n"
    "        Exclude_Aggregation2 = No;\n"
    "        MaxSafetyConnections = 4;\n"
    "        MaxSafetyInputCnxns = 2;\n"
    "        MaxSafetyOutputCnxns = 2;\n"
    "        DefaultSafetyConnections = 1;\n"
    "        SafetyFormat = 1;\n"
    "        Connection1 =\n"
    "                0x02040001,\n"
    "                0x22445505,\n"
    "                Param1,Param12,,\n"
    "                ,,,\n"
    "                ,,\n"
    "                ,Assem5,\n"
    "                \"Safe in\",\n"
    "                \"\",\n"
    "                \"20 04 24 01\",\n"
    "                1,\n"
    "                3;\n"
    "    $ before the keyword\n"
    "        Connection2 =                   $ behind the keyword\n"
    "                0x04010002,             $ 0-15    = transport classes\n"
    "                                        $ 16      = cyclic\n"
    "                0x44640405,\n"
    "                $ before the O->T line\n"
    "                10000,8,Assem5,         $ O->T\n"
    "                10000,Param12,Array7,\n"
    "                ,,\n"
    "                ,ConstructedParam1,\n"
    "                \"Owner\",\n"
    "                \"help \\\"x\\\"\",\n"
    "                \"20 04\";\n"
    "        ProxyConnect3 =\n"
    "                0b0000010000000001000000000000000M,\n"
    "                Module,\n"
    "                Module,8,,\n"
    "                ,,,\n"
    "                ,,\n"
    "                ,,\n"
    "                Module,\n"
    "                \"\",\n"
    "                Module;\n"
    "        ConnectivityTestConnect1 =\n"
    "                0x04010002,\n"
    "                0x00440405,\n"
    "                1000,8,,\n"
    "                1000,12,,\n"
    "                ,,\n"
    "                ,,\n"
    "                \"Connectivity Test\",\n"
    "                \"\",\n"
    "                \"20 4D 24 00 2C 01 20 4D 24 00 2C 02\";\n"
    "        Foo = 1;\n"
    "        1_Vendor = 2;\n"
    "\n"
    "[Connection Manager1]        $ numbered\n"
    "        PITNS = No;\n"
    "        Connection4 =\n"
    "                0x04010002,\n"
    "                0x44640405,\n"
    "                10000,8,,\n"
    "                10000,8,,\n"
    "                ,,\n"
    "                ,,\n"
    "                \"Port 1\",\n"
    "                \"\",\n"
    "                \"20 04\";\n"
    "        Revision = 2;\n"
    "\n"
    "[Connection Configuration]        $ config\n"
    "        Revision = 3;\n"
    "    $ above Object_Name\n"
    "        Object_Name = \"Connection Configuration Object\";\n"
    "        Object_Class_Code = 0xF3;\n"
    "        MaxInst = 4;\n"
    "        MappingFormat = 1;              $ single tables\n"
    "    $ images out\n"
    "        O2TImages =                     $ behind the keyword\n"
    "                ,,\n"
    "                16,;\n"
    "        T2OImages =\n"
    "                $ reserved\n"
    "                ,,                      $ behind the reserved fields\n"
    "                8,\"20 04\",\n"
    "                $ second image\n"
    "                0,;                     $ no path\n"
    "        RedundantOwnerConnections = Yes;\n"
    "        Class_Attributes =\n"
    "                1,\n"
    "                2;\n"
    "        Service_Description1 = \n"
    "                0x4B,\n"
    "                \"Reset\",\n"
    "                \"20 F3 24 01\",\n"
    "                ,\n"
    "                ;\n"
    "        ConnectionTarget2 = \"Out\";\n"
    "        ConnectionTarget4 =\n"
    "                \"In\",                   $ the name\n"
    "                {\n"
    "                1,\n"
    "                {\"eng\",0xDA,4,\"In\"}\n"
    "                };\n"
    "        Foo = 1;\n"
    "\n";

}  // namespace

TEST(ConnSectionWritingTest, ANormalisedFileIsWrittenBackByteForByte)
{
    // The order of the three parts serves the last one: [Connection Manager1] loads only if [Port]
    // has its port, and the slots name Param1, Param12, Assem5, Array7 and ConstructedParam1,
    // which kReferenced defines.
    ConnEds eds(kPorts + kReferenced + kNormalised);
    // A null document ends the test here, since the lines below dereference it; the boxes are
    // streamed out because they tell why the load stopped.
    ASSERT_NE(eds.doc, nullptr) << ::testing::PrintToString(eds.Boxes());
    EXPECT_EQ(eds.Boxes(), Strings{});
    // Joined in the order the sections have in kNormalised. Each written section ends with its own
    // blank line, so no separator goes between them, and the comment above the first header has to
    // come out as part of that section.
    const std::string sections = eds.WriteManager(0) + eds.WriteManager(1) + Written(eds.Config());
    EXPECT_EQ(sections, Crlf(kNormalised));

    // What the program wrote reads back to the same bytes.
    const std::string saved = eds.doc->BuildSaveBytes();
    // The second save is compared with the first and not with the input, because kPorts and
    // kReferenced are not in the written layout: their entries stand unindented on single lines.
    // What has to hold is that saving is stable once the program has written the file.
    OpenedEds again(saved);
    ASSERT_NE(again.doc, nullptr);
    EXPECT_EQ(again.doc->BuildSaveBytes(), saved);
}

TEST(ConnSectionWritingTest, NewEntriesCarryTheirLegendsAndPresets)
{
    ConnEds eds("");
    ASSERT_NE(eds.doc, nullptr);
    // CreateSection hands back a more general type, so the cast also checks that the kind constant
    // yields a ConnSection. The document was loaded from an empty text, hence the header without a
    // number.
    auto* manager = dynamic_cast<ConnSection*>(eds.doc->CreateSection(kSectionKindConnectionManager));
    ASSERT_NE(manager, nullptr);
    // With neither an entry nor an id, the section adds its keyword entry, which is where the
    // Object_Name and Object_Class_Code lines below come from. It goes in first, so that those
    // lines stand ahead of the connections.
    ASSERT_NE(manager->AddEntry(nullptr, nullptr), nullptr);
    // An id is the number plus the kind. With a null entry the section builds the connection
    // itself, and the kind picks the keyword stem: EK_Normal with 1 becomes Connection1.
    const EntryId connection{1, EntryKindValue(EK_Normal)};
    ASSERT_NE(manager->AddEntry(nullptr, &connection), nullptr);
    // Compared whole, so that a lost or moved legend line fails. The first word starts as
    // 0x00000002, bit 1 in the range 0-15 of the transport classes, and the second as zero. The
    // entry ends with the path and has no ASYNC or MaxConsumerNumber line, since this is no safety
    // connection.
    EXPECT_EQ(Written(manager),
              Crlf("[Connection Manager]\n"
                   "        Object_Name = \"Connection Manager Object\";\n"
                   "        Object_Class_Code = 0x06;\n"
                   "        Connection1 =\n"
                   "                0x00000002,             $ 0-15    = supported transport classes\n"
                   "                                        $ 16      = trigger: cyclic\n"
                   "                                        $ 17      = trigger: change of state\n"
                   "                                        $ 18      = trigger: application\n"
                   "                                        $ 19-23   = trigger: reserved\n"
                   "                                        $ 24      = application type: listen-only\n"
                   "                                        $ 25      = application type: input-only\n"
                   "                                        $ 26      = application type: exclusive-owner\n"
                   "                                        $ 27      = application type: redundant-owner\n"
                   "                                        $ 28-30   = reserved\n"
                   "                                        $ 31      = Direction: Client = 0 / Server = 1\n"
                   "                0x00000000,             $ 0       = O->T fixed size supported\n"
                   "                                        $ 1       = O->T variable size supported\n"
                   "                                        $ 2       = T->O fixed size supported\n"
                   "                                        $ 3       = T->O variable size supported\n"
                   "                                        $ 4-5     = O->T number of bytes per slot (obsolete)\n"
                   "                                        $ 6-7     = T->O number of bytes per slot (obsolete)\n"
                   "                                        $ 8-10    = O->T Real time transfer format\n"
                   "                                        $ 11      = reserved\n"
                   "                                        $ 12-14   = T->O Real time transfer format\n"
                   "                                        $ 15      = reserved\n"
                   "                                        $ 16      = O->T connection type: NULL\n"
                   "                                        $ 17      = O->T connection type: MULTICAST\n"
                   "                                        $ 18      = O->T connection type: POINT2POINT\n"
                   "                                        $ 19      = O->T connection type: reserved\n"
                   "                                        $ 20      = T->O connection type: NULL\n"
                   "                                        $ 21      = T->O connection type: MULTICAST\n"
                   "                                        $ 22      = T->O connection type: POINT2POINT\n"
                   "                                        $ 23      = T->O connection type: reserved\n"
                   "                                        $ 24      = O->T priority: LOW\n"
                   "                                        $ 25      = O->T priority: HIGH\n"
                   "                                        $ 26      = O->T priority: SCHEDULED\n"
                   "                                        $ 27      = O->T priority: reserved\n"
                   "                                        $ 28      = T->O priority: LOW\n"
                   "                                        $ 29      = T->O priority: HIGH\n"
                   "                                        $ 30      = T->O priority: SCHEDULED\n"
                   "                                        $ 31      = T->O priority: reserved\n"
                   "                ,,,                     $ O->T RPI, size, format\n"
                   "                ,,,                     $ T->O RPI, size, format\n"
                   "                ,,                      $ proxy config size, format\n"
                   "                ,,                      $ target config size, format\n"
                   "                \"\",                     $ Connection Name\n"
                   "                \"\",                     $ help string\n"
                   "                \"\";                     $ Path\n"
                   "\n"));

    // ConnectivityTestConnect1 comes preset: transport class 1, exclusive-owner, fixed sizes,
    // a run/idle header O->T, 8 and 12 bytes, its name and path.
    const EntryId test{1, EntryKindValue(EK_Test)};
    // The presets are bit sums that can be read off the legends above: 0x04000002 is bit 26
    // (exclusive-owner) plus bit 1, and 0x00000405 is bit 0 (O->T fixed), bit 2 (T->O fixed) and
    // bit 10, which makes the O->T format in bits 8-10 equal to 4. The RPI fields stay empty, so
    // the slot lines begin with a comma.
    auto* preset = dynamic_cast<ConnEntry*>(manager->AddEntry(nullptr, &test));
    ASSERT_NE(preset, nullptr);
    // Drops the legends of this entry before it is written; otherwise they would stand behind the
    // values and the short text below would not be found.
    preset->ClearLineComments();
    const std::string written = Written(manager);
    // A search and not an equality, because Connection1 with its full legends is still in front.
    // The blank line at the end of the sought text pins the new entry as the last one of the
    // section.
    EXPECT_NE(written.find(Crlf("        ConnectivityTestConnect1 =\n"
                                "                0x04000002,\n"
                                "                0x00000405,\n"
                                "                ,8,,\n"
                                "                ,12,,\n"
                                "                ,,\n"
                                "                ,,\n"
                                "                \"Connectivity Test\",\n"
                                "                \"\",\n"
                                "                \"20 4D 24 00 2C 01 20 4D 24 00 2C 02\";\n"
                                "\n")),
              std::string::npos)
        << written;
}

TEST(ConnSectionWritingTest, AnAddedConnectionConfigurationAndItsTargets)
{
    ConnEds eds("");
    ASSERT_NE(eds.doc, nullptr);
    auto* config = dynamic_cast<ConnConfigSection*>(eds.doc->CreateSection(kSectionKindConnectionConfiguration));
    ASSERT_NE(config, nullptr);
    // As in a manager, two nulls add the keyword entry.
    ASSERT_NE(config->AddEntry(nullptr, nullptr), nullptr);
    // Revision has no preset and is written with an empty value, while name and class code are
    // filled in. The final blank line closes the section and is cut off again further down.
    const std::string empty = "[Connection Configuration]\n"
                              "        Revision = ;\n"
                              "        Object_Name = \"Connection Configuration Object\";\n"
                              "        Object_Class_Code = 0xF3;\n"
                              "\n";
    EXPECT_EQ(Written(config), Crlf(empty));
    // With its keyword entry there, neither an entry nor an id adds nothing.
    EXPECT_EQ(config->AddEntry(nullptr, nullptr), nullptr);
    // The keyword entry counts as a member of the entry list, so a size of 1 means that the
    // refused call left nothing behind.
    EXPECT_EQ(config->GetEntryListSize(), 1);

    // The same id is used twice: the first call creates ConnectionTarget3, the second must hit the
    // duplicate check, which goes by number and kind.
    const EntryId id{3, EntryKindValue(EK_ConnectionTarget)};
    auto* target = dynamic_cast<ConnTargetEntry*>(config->AddEntry(nullptr, &id));
    ASSERT_NE(target, nullptr);
    // A new target already owns its object for the international names although its text is empty;
    // code working on a fresh entry may rely on both.
    ASSERT_NE(target->m_pIntlName, nullptr);
    EXPECT_EQ(target->m_strIntlName, "");
    // Set on the member directly, with no parse between. As there are no translations, the target
    // is written on one line, unlike ConnectionTarget4 in kNormalised with its braces.
    target->m_strName = "Out";
    // The last character of empty is the line feed of the closing blank line. It is taken off
    // before Crlf runs, while it is still a single character, then the entry and a new blank line
    // follow.
    EXPECT_EQ(Written(config), Crlf(empty.substr(0, empty.size() - 1) + "        ConnectionTarget3 = \"Out\";\n\n"));
    // A second ConnectionTarget3 is refused.
    EXPECT_EQ(config->AddEntry(nullptr, &id), nullptr);
    // The only box expected in the whole test, so the earlier call with two nulls has to be
    // refused silently, while a duplicate id is reported.
    EXPECT_EQ(eds.Boxes(), Strings{"ConnectionTarget3 already exists. It can't be added."});
}

TEST(ConnSectionWritingTest, TextsThatAreNoNumbersAndEntriesWithoutAKeywordEntryAreWrittenWhole)
{
    // The two values behind the texts, 0x1 and 2, are ASYNC and MaxConsumerNumber. Both this 0x1
    // and the SafetyFormat are given in hex, so that a decimal result can only come from the
    // writer.
    ConnEds eds("[Connection Manager]\nSafetyFormat = 0x2;\n" +
                ConnectionLine("Connection1", "0x02040001", "0x22445505", "Param1,8,,,,,,,,Assem5",
                               "\"S\",\"\",\"20\"", "0x1,2"));
    ASSERT_NE(eds.doc, nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    ConnSection* manager = eds.Manager();
    ConnEntry* c1 = eds.Connection(1);
    ASSERT_NE(c1, nullptr);
    // Numbers in decimal; a text the program holds that is no number is written as it stands.
    const struct {
        // Put into the section's keyword entry text; an empty one makes the writer leave out the
        // whole SafetyFormat line.
        std::string safetyFormat;
        // Put into Connection1; an empty one keeps its place as a bare comma, because the fields
        // of an entry are told apart by position.
        std::string async;
        // Spans the line before Connection1 and the keyword itself. In the third row
        // Object_Class_Code must directly precede Connection1, which proves that no SafetyFormat
        // line was written.
        std::string written;
    } cases[] = {
        {"0x2", "0x1", "        SafetyFormat = 2;\n        Connection1 =\n"},
        {"Base", "", "        SafetyFormat = Base;\n        Connection1 =\n"},
        {"", "later", "        Object_Class_Code = 0x06;\n        Connection1 =\n"},
    };
    // The same section and entry serve all rows. Both members are set anew on each pass, so no row
    // depends on the one before.
    for (const auto& c : cases) {
        manager->m_strSafetyFormat = c.safetyFormat;
        c1->m_strAsync = c.async;
        const std::string written = eds.WriteManager();
        EXPECT_NE(written.find(Crlf(c.written)), std::string::npos) << written;
        // Repeats the writer's rule for the expected text: 0x1 turns into 1, while an empty text
        // and "later" stay as they are.
        const std::string async = c.async.empty() ? "" : c.async == "0x1" ? "1" : c.async;
        // For "later" the sought lines are "20", then later, then 2; and for the empty text the
        // middle line is only a comma. The 2 was loaded from the file and is not touched by the
        // loop.
        EXPECT_NE(written.find(Crlf("                \"20\",\n                " + async + ",\n                2;\n")),
                  std::string::npos)
            << written;
    }

    // A section whose list does not begin with its keyword entry writes every entry it holds.
    auto* bare = dynamic_cast<ConnSection*>(eds.doc->CreateSection(kSectionKindConnectionManager, false, nullptr, 2));
    // The last argument is the section number, seen as [Connection Manager2] in the output. No
    // keyword entry is added to this one on purpose.
    ASSERT_NE(bare, nullptr);
    auto proxy = std::make_unique<ConnEntry>();
    proxy->m_strKeywordStem = "ProxyConnect";
    // The kind is or-ed in, which keeps the bits the constructor has set. Stem, kind and number
    // are set by hand here because no id is passed that could supply them.
    proxy->m_dwKind |= static_cast<ItemKind>(EntryKindValue(EK_Proxy));
    proxy->m_nNumber = 9;
    proxy->ClearLineComments();
    // Ownership moves to the section, so proxy is empty from here on and must not be used again.
    ASSERT_NE(bare->AddEntry(std::move(proxy), nullptr), nullptr);
    // Adding a finished entry does not bring a keyword entry with it.
    EXPECT_EQ(bare->GetClassEntry(), nullptr);
    // The first entry in the list must not be skipped as if it were the keyword entry. The words
    // are those of a new ConnEntry, 0x00000002 and zero, as for Connection1 above.
    EXPECT_EQ(Written(bare), Crlf("[Connection Manager2]\n"
                                  "        ProxyConnect9 =\n"
                                  "                0x00000002,\n"
                                  "                0x00000000,\n"
                                  "                ,,,\n"
                                  "                ,,,\n"
                                  "                ,,\n"
                                  "                ,,\n"
                                  "                \"\",\n"
                                  "                \"\",\n"
                                  "                \"\";\n"
                                  "\n"));
}
