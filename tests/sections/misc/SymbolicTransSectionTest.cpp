// [SymbolicTranslation]: SymbolicN entries with their definition and translation, the repairs
// and refusals of reading, the reference check and the written layout.

#include "sections/misc/MiscFixtures.h"

#include "sections/misc/SymbolicEntry.h"
#include "sections/misc/SymbolicTransSection.h"

#include <gtest/gtest.h>

namespace {

// Loads small EDS texts with a [SymbolicTranslation] section and follows them through reading,
// checking and writing. Reading is judged by the boxes it raises and by whether a document
// results, checking by its list of findings, and writing by the bytes of the section. Most texts
// begin with kReferencedEntries, because a translation is checked against entries of other
// sections. A refused text leaves no document, so the tests look at Doc() before they write or
// check.
const std::string kLoadEnd = LoadEnd("SymbolicTranslation");

// The comment behind the header is aligned at column 24.
const std::string kNormalised = "$ before header\n"
                                "[SymbolicTranslation]   $ behind header\n"
                                "    $ before symbolic\n"
                                "        Symbolic1 =                     $ symbolic\n"
                                "                $ before definition\n"
                                "                \"91 06 4D 6F 74 6F 72 31\",    $ definition\n"
                                "                $ before translation\n"
                                "                Param1;                 $ translation\n"
                                "        Symbolic2 =\n"
                                "                \"91 02 41 42\",\n"
                                "                \"20 04 24 01\";\n"
                                "        Symbolics = 1;\n"
                                "        2Symbolic1 = 2;\n"
                                "\n";

// The index is the position in the section, not the N of SymbolicN: 0 gives Symbolic1 when that
// entry comes first. The result is null when the section is absent or the entry there is of
// another type, and the callers below use it without testing, so they pass an index they know to
// be filled.
SymbolicEntry* SymbolicOf(const MiscEds& eds, int index)
{
    Section* section = eds.Get(kSectionKindSymbolicTranslation);
    return section ? dynamic_cast<SymbolicEntry*>(section->GetEntry(index)) : nullptr;
}

}  // namespace

TEST(SymbolicTransSectionTest, WritesTheNormalisedLayoutBackByteForByte)
{
    // The text is already in the layout the writer produces, so reading and writing must return it
    // unchanged apart from the line ends, LF going in and CR LF coming out. Symbolics and
    // 2Symbolic1 are not SymbolicN keywords, yet they raise no box and keep their place after the
    // entries.
    MiscEds eds(kReferencedEntries + kNormalised);
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    EXPECT_EQ(eds.Write(kSectionKindSymbolicTranslation), Crlf(kNormalised));
    // Reading accepts the path "20 04 24 01" as a translation without a box; the reference check
    // is what rejects it. Symbolic1 names Param1 and gives no finding.
    EXPECT_EQ(eds.Check(kSectionKindSymbolicTranslation),
              Strings{"Error: [SymbolicTranslation] - Symbolic2 - Translation: Wrong reference (may only be referenced "
                      "to a ParamN entry from [Params] or an Assem(Exa)N entry from [Assembly])."});
}

TEST(SymbolicTransSectionTest, ReadingRepairsAndRefuses)
{
    const std::string p = "[SymbolicTranslation] - ";
    const struct {
        std::string section;
        Strings boxes;
        bool loads;
        std::string translation;
    } cases[] = {
        {"Symbolic1 = \"91 02 41 42\", Param1;\n", {}, true, "                Param1;\n"},
        {"Symbolic1 = \"91 02 41 42\", \"Param1\";\n",
         {"WARNING: " + p + "Symbolic1 - Translation \"Param1\" won't be interpreted as EPATH any longer,  as it does "
                            "not consist of several items separated by spaces."},
         true, "                Param1;\n"},
        {"Symbolic1 = , Assem5, 7;\n", {p + "Symbolic1 - Too many fields. They will be removed."}, true,
         "                Assem5;\n"},
        {"Symbolic1 = 91024142, Param1;\n",
         {p + "Symbolic1 - Symbolic Definition has wrong data type (enclosing double quotes are missing)."}, false, ""},
        {"SYMBOLIC = \"\";\n", {p + "SYMBOLIC - N of SymbolicN is missing or has wrong Data Type."}, false, ""},
        {"Symbolic0 = \"\";\n", {p + "Symbolic0 - N of SymbolicN is missing or has wrong Data Type."}, false, ""},
        {"Symbolic1x = \"\";\n", {p + "Symbolic1x - N of SymbolicN is missing or has wrong Data Type."}, false, ""},
        {"Symbolic1 = \"\";\nSymbolics = 1;\nSymbolic01 = \"\";\n", {p + "Symbolic01 - Duplicate entry keyword."},
         false, ""},
    };
    // Symbolic01 counts as a duplicate of Symbolic1 because the numbers are compared, 01 being 1,
    // and the Symbolics line between them makes no difference. A third field is dropped with a box
    // and the file still loads, whereas a definition without quotes stops the load.
    for (const auto& c : cases) {
        MiscEds eds(kReferencedEntries + "[SymbolicTranslation]\n" + c.section);
        Strings boxes = c.boxes;
        // A refused load ends with one more box after the one that names the cause, so it is
        // appended last; the lists are compared in order.
        if (!c.loads)
            boxes.push_back(kLoadEnd);
        EXPECT_EQ(eds.Boxes(), boxes) << c.section;
        ASSERT_EQ(eds.Doc() != nullptr, c.loads) << c.section;
        if (!c.loads)
            continue;
        const std::string written = eds.Write(kSectionKindSymbolicTranslation);
        // Cuts out the last line of the entry. The section ends in two CR LF pairs, four
        // characters, so a search starting at size - 5 passes over both and finds the line break
        // before the translation; + 2 steps behind it. For Symbolic1 with Param1 that leaves the
        // indented "Param1;" and the empty line.
        EXPECT_EQ(written.substr(written.rfind("\r\n", written.size() - 5) + 2), Crlf(c.translation + "\n"))
            << c.section;
    }
}

TEST(SymbolicTransSectionTest, ATranslationIsQuotedUnlessItIsOnePlainToken)
{
    MiscEds eds(kReferencedEntries + "[SymbolicTranslation]\nSymbolic1 = \"91 02 41 42\", Param1;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    const struct {
        std::string translation;
        std::string written;
        Strings boxes;
    } cases[] = {
        {"Param1", "Param1", {}},
        {"20 04 24 01", "\"20 04 24 01\"", {}},
        // Written bare it would read as two fields, or as a comment.
        {"Param1,Param3", "\"Param1,Param3\"",
         {"WARNING: [SymbolicTranslation] - Symbolic1 - Translation \"Param1,Param3\" won't be interpreted as EPATH "
          "any longer,  as it does not consist of several items separated by spaces."}},
        {"A$B", "\"A$B\"",
         {"WARNING: [SymbolicTranslation] - Symbolic1 - Translation \"A$B\" won't be interpreted as EPATH any longer,  "
          "as it does not consist of several items separated by spaces."}},
    };
    for (const auto& c : cases) {
        // The member is set directly, so the quotes have to come from the writer. The same
        // document serves all the cases, each one replacing the translation of the case before.
        SymbolicOf(eds, 0)->m_strTranslation = c.translation;
        const std::string written = eds.Write(kSectionKindSymbolicTranslation);
        EXPECT_NE(written.find(Crlf("                " + c.written + ";\n")), std::string::npos) << c.translation;
        // The written text is loaded again to show that the quotes are not part of the value.
        // "Param1,Param3" and "A$B" come back unchanged but with a warning, since they are quoted
        // and hold no spaces; "20 04 24 01" has spaces and raises none.
        MiscEds again(kReferencedEntries + written);
        ASSERT_NE(again.Doc(), nullptr) << c.translation;
        EXPECT_EQ(again.Boxes(), c.boxes) << c.translation;
        EXPECT_EQ(SymbolicOf(again, 0)->m_strTranslation, c.translation);
    }
}

TEST(SymbolicTransSectionTest, ChecksWithTheirMessages)
{
    const std::string p = "Error: [SymbolicTranslation] - Symbolic1 - ";
    const struct {
        std::string entry;
        Strings findings;
    } cases[] = {
        {"\"91 02 41 42\", param1", {}},
        {"\"91\", ConstructedParam4", {}},
        {"\"91\", Array6", {}},
        {", ", {p + "Symbolic Definition: This required field is empty.", p + "Translation: This required field is empty."}},
        {"\"91\", Assem3", {p + "Translation: Assem3 cannot be referenced."}},
        {"\"91\", ProxyParam1",
         {p + "Translation: Wrong reference (may only be referenced to a ParamN or ConstructedParam entry from "
              "[Params] or an Assem(Exa)N entry from [Assembly])."}},
    };
    for (const auto& c : cases) {
        // The reference is found whatever its case, so param1 passes. Two failures are told apart:
        // Assem3 is of an allowed kind but cannot be referenced, while ProxyParam1 is of a kind
        // that is not allowed here. With both fields empty the definition is reported before the
        // translation.
        MiscEds eds(kReferencedEntries + "[SymbolicTranslation]\nSymbolic1 = " + c.entry + ";\n");
        ASSERT_NE(eds.Doc(), nullptr) << c.entry;
        EXPECT_EQ(eds.Check(kSectionKindSymbolicTranslation), c.findings) << c.entry;
    }

    // Without Param1 in [Params] the translation names nothing, and the save is refused.
    MiscEds eds("[Params]\n        Param2 = 1;\n[SymbolicTranslation]\nSymbolic1 = \"91 06 4D 6F 74 6F 72 31\", Param1;\n");
    // The missing reference does not stop the load; it surfaces in the check and again on saving.
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Check(kSectionKindSymbolicTranslation), Strings{p + "Translation: Param1 cannot be referenced."});
    // Emptied so that the last box read below comes from SaveEDS and not from an earlier step.
    eds.eds.host.boxes.clear();
    EXPECT_FALSE(eds.Doc()->SaveEDS(eds.eds.path));
    EXPECT_EQ(eds.Boxes().back(), "This file contains errors that must be fixed before saving.");
}

TEST(SymbolicTransSectionTest, APastedSectionCarriesItsEntriesAndComments)
{
    MiscEds source(kReferencedEntries + kNormalised);
    // This document is given no referenced entries, so the copy arrives where Param1 was not
    // supplied. The section must still be written in full, as writing does not depend on the
    // reference being found.
    MiscEds empty("");
    ASSERT_NE(source.Doc(), nullptr);
    ASSERT_NE(empty.Doc()->CreateSectionCopy(*source.Get(kSectionKindSymbolicTranslation)), nullptr);
    EXPECT_EQ(empty.Write(kSectionKindSymbolicTranslation), Crlf(kNormalised));
}
