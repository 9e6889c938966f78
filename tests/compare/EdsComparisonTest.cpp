// The comparison of two EDS files by meaning, on small fixtures (one behaviour each) and on the
// corpus (a file against itself re-saved, and against a copy with one field changed).

#include "compare/ComparisonReport.h"
#include "compare/EdsComparison.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "sections/params/ParamEntry.h"
#include "support/CorpusFiles.h"
#include "support/EdsFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kFile = "[File]\n"
                          "        DescText = \"Test\";\n"
                          "        CreateDate = 01-02-1998;\n"
                          "        CreateTime = 10:00:00;\n"
                          "        ModDate = 01-02-2020;\n"
                          "        ModTime = 10:00:00;\n"
                          "        Revision = 1.0;\n";

const std::string kDevice = "[Device]\n"
                            "        VendCode = 1;\n"
                            "        VendName = \"Vendor\";\n"
                            "        ProdType = 12;\n"
                            "        ProdTypeStr = \"Adapter\";\n"
                            "        ProdCode = 1;\n"
                            "        MajRev = 1;\n"
                            "        MinRev = 1;\n"
                            "        ProdName = \"Product\";\n";

// A parameter of type UINT with a name and a default.
std::string Param(int n, const std::string& name, const std::string& defaultValue)
{
    return "        Param" + std::to_string(n) + " = 0,,,0x0000,0xC7,2,\"" + name +
           "\",\"\",\"\",0,100," + defaultValue + ",,,,,,,,,;\n";
}

std::vector<std::string> Lines(const std::vector<Difference>& differences)
{
    std::vector<std::string> lines;
    for (const Difference& d : differences)
        lines.push_back(ComparisonReport::Line(d));
    return lines;
}

std::vector<std::string> Compare(const std::string& oldText, const std::string& newText,
                                 const CompareOptions& options = {})
{
    OpenedEds oldEds(oldText, "old.eds");
    OpenedEds newEds(newText, "new.eds");
    EXPECT_TRUE(oldEds.doc && newEds.doc);
    if (!oldEds.doc || !newEds.doc)
        return {"not loaded"};
    return Lines(CompareDocuments(*oldEds.doc, *newEds.doc, options));
}

TEST(EdsComparisonTest, LayoutThatMeansTheSameIsNoDifference)
{
    const std::string params = "[Params]\n" + Param(1, "Speed", "10") + Param(2, "Torque", "0x0A");
    const std::string base = kFile + kDevice + params;
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"blanks and empty lines", "\n\n" + kFile + "\n\n" + ReplaceAll(kDevice, "        ", "\t  ") + "\n" + params},
        {"line breaks inside an entry",
         kFile + kDevice + "[Params]\n" + ReplaceAll(Param(1, "Speed", "10"), ",", ",\n      ") +
             Param(2, "Torque", "0x0A")},
        {"the order of the keywords of [Device]",
         kFile +
             "[Device]\n ProdName = \"Product\";\n MinRev = 1;\n MajRev = 1;\n ProdCode = 1;\n"
             " ProdTypeStr = \"Adapter\";\n ProdType = 12;\n VendName = \"Vendor\";\n VendCode = 1;\n" +
             params},
        {"the letter case of keywords", kFile + ReplaceAll(kDevice, "VendCode", "VENDCODE") + "[Params]\n" +
                                            ReplaceAll(Param(1, "Speed", "10"), "Param1", "param1") +
                                            Param(2, "Torque", "0x0A")},
        {"a number in another notation",
         kFile + ReplaceAll(kDevice, "ProdType = 12", "ProdType = 0x0C") + "[Params]\n" + Param(1, "Speed", "0x0a") +
             Param(2, "Torque", "10")},
        {"a date with a year of two digits",
         ReplaceAll(kFile, "CreateDate = 01-02-1998", "CreateDate = 01-02-98") + kDevice + params},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compare(base, c.text), std::vector<std::string>{}) << c.what;
}

TEST(EdsComparisonTest, EveryKindOfDifference)
{
    const std::string oldText = kFile + kDevice + "[Params]\n" + Param(1, "Speed", "10") + Param(2, "Torque", "5") +
                                "        $ the limit\n" + Param(3, "Limit", "1") + "[Groups]\n" +
                                "        Group1 = \"All\",2,1,2;\n";
    const std::string newText = ReplaceAll(kFile, "Revision = 1.0", "Revision = 1.1") + kDevice + "[Params]\n" +
                                Param(1, "Speed", "10") + Param(2, "Torque", "7") + "        $ the upper limit\n" +
                                Param(3, "Limit", "1") + Param(4, "Ramp", "3") + "[Assembly]\n" +
                                "        Assem1 = \"In\",\"20 04 24 01 30 03\",2,,,,16,Param1;\n";
    EXPECT_EQ(Compare(oldText, newText),
              (std::vector<std::string>{
                  "[File] Revision: EDS Revision: 1.0 -> 1.1",
                  "[Params] Param2: Default Value: 5 -> 7",
                  "[Params] Param3: comment: the limit -> the upper limit",
                  "[Params] Param4: added: 0,,,0x0000,0xC7,2,\"Ramp\",\"\",\"\",0,100,3,,,,,,,,,",
                  "[Groups]: section removed: Group1",
                  "[Assembly]: section added: Assem1",
              }));
    // Writing the documents for the comparison is no save: the status bar hears nothing of it.
    {
        OpenedEds a(oldText, "a.eds");
        OpenedEds b(newText, "b.eds");
        ASSERT_TRUE(a.doc && b.doc);
        a.host.statusTexts.clear();
        CompareDocuments(*a.doc, *b.doc);
        EXPECT_EQ(a.host.statusTexts, std::vector<std::string>{});
        EXPECT_FALSE(a.doc->IsModified());
    }
    CompareOptions noComments;
    noComments.comments = false;
    EXPECT_EQ(Compare(oldText, newText, noComments).size(), 5u);
    // And back: what was added is removed.
    EXPECT_EQ(Compare(newText, oldText)[3],
              "[Params] Param4: removed: 0,,,0x0000,0xC7,2,\"Ramp\",\"\",\"\",0,100,3,,,,,,,,,");
}

TEST(EdsComparisonTest, RenumberedEntriesAreMatchedAndReferencesFollowThem)
{
    auto text = [](std::vector<std::string> names, const std::string& members) {
        std::string params = "[Params]\n";
        for (size_t i = 0; i < names.size(); ++i)
            params += Param(static_cast<int>(i) + 1, names[i], std::to_string(i));
        // The defaults follow the names, so that an inserted parameter leaves every other one's
        // content as it was.
        return kFile + kDevice + params + "[Assembly]\n        Assem1 = \"In\",\"20 04 24 01 30 03\",4,,,," + members +
               ";\n";
    };
    const std::string oldText = text({"A", "B", "C"}, "16,Param2,16,Param3");
    // Param2 inserted before B: B and C move on by one, and the members follow them.
    std::string newText = text({"A", "New", "B", "C"}, "16,Param3,16,Param4");
    // The defaults of B and C stay theirs.
    newText = ReplaceAll(newText, "\"B\",\"\",\"\",0,100,2,", "\"B\",\"\",\"\",0,100,1,");
    newText = ReplaceAll(newText, "\"C\",\"\",\"\",0,100,3,", "\"C\",\"\",\"\",0,100,2,");
    EXPECT_EQ(Compare(oldText, newText), (std::vector<std::string>{
                                             "[Params] Param2 is now Param3",
                                             "[Params] Param3 is now Param4",
                                             "[Params] Param2: added: 0,,,0x0000,0xC7,2,\"New\",\"\",\"\",0,100,1,,,,,,,,,",
                                         }));
    // A member that kept the old number now names another parameter: that is a change.
    const std::string stayed = ReplaceAll(newText, "16,Param3,16,Param4", "16,Param2,16,Param4");
    EXPECT_EQ(Compare(oldText, stayed).back(), "[Assembly] Assem1: member 1: Member Reference: Param2 -> Param2 (renumbered since, it would name Param3)");
}

TEST(EdsComparisonTest, AReferenceIsUnchangedOnlyWhenItNamesTheSameEntryAfterTheRenumbering)
{
    // Twenty parameters, each with its own name and default; Assem2 has one member.
    auto text = [](bool removeThird, bool renumber, const std::string& member) {
        std::string params = "[Params]\n";
        int number = 1;
        for (int i = 1; i <= 20; ++i) {
            if (removeThird && i == 3) {
                if (!renumber)
                    ++number;
                continue;
            }
            params += Param(number++, "P" + std::to_string(i), std::to_string(i));
        }
        return kFile + kDevice + params + "[Assembly]\n        Assem2 = \"In\",\"20 04 24 01 30 03\",2,,,,16," +
               member + ";\n";
    };
    auto assemblyLines = [](const std::vector<std::string>& lines) {
        std::vector<std::string> kept;
        for (const std::string& line : lines)
            if (line.starts_with("[Assembly]"))
                kept.push_back(line);
        return kept;
    };
    struct Case {
        const char* what;
        bool renumber;
        const char* oldMember;
        const char* newMember;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"the number of the removed Param3 now names the old Param4", true, "Param3", "Param3",
         {"[Assembly] Assem2: member 1: Member Reference: Param3 -> Param3 (Param3 was removed since; Param3 now names what was Param4)"}},
        {"a member before the removed one keeps its entry", true, "Param2", "Param2", {}},
        {"a member that follows its entry's new number", true, "Param10", "Param9", {}},
        {"the last one, followed", true, "Param20", "Param19", {}},
        {"a member that kept its entry's old number", true, "Param10", "Param10",
         {"[Assembly] Assem2: member 1: Member Reference: Param10 -> Param10 (renumbered since, it would name Param9)"}},
        // Nothing took the number: the reference names what it named, no entry (the check says so).
        {"Param3 removed and nothing renumbered", false, "Param3", "Param3", {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines =
            Compare(text(false, true, c.oldMember), text(true, c.renumber, c.newMember));
        EXPECT_EQ(assemblyLines(lines), c.expected) << c.what;
        // Param3's removal is told either way.
        EXPECT_EQ(lines.front().rfind("[Params] Param3: removed: ", 0), 0u) << c.what << ": " << lines.front();
    }
}

// A typical device revision: a parameter inserted in the middle, the two after it edited (one
// keeps its name, one is renamed too) and the rest moved on by one. Each edited one is matched by
// its likeness and reported once as renumbered, with its changed fields; a REAL written in
// another form is no change, and the assembly's references follow the numbers.
TEST(EdsComparisonTest, AnEntryBothMovedAndEditedIsMatchedByLikeness)
{
    EXPECT_EQ(Compare(ReadBytes(TARNO_TEST_DATA_DIR "/compare/revision-old.eds"),
                      ReadBytes(TARNO_TEST_DATA_DIR "/compare/revision-new.eds"), {.comments = false}),
              (std::vector<std::string>{
                  "[File] ModDate: Last Modification Date: 01-02-2020 -> 03-04-2020",
                  "[File] ModTime: Last Modification Time: 10:00:00 -> 11:00:00",
                  "[File] Revision: EDS Revision: 1.1 -> 1.10",
                  "[Device] MinRev: Minor Revision: 1 -> 2",
                  "[Params] Param3 is now Param4",
                  "[Params] Param4: Max Value: 100 -> 600",
                  "[Params] Param4: Default Value: 10 -> 20",
                  "[Params] Param4 is now Param5",
                  "[Params] Param5: Parameter Name: \"Decel Time\" -> \"Deceleration Time\"",
                  "[Params] Param5: Max Value: 100 -> 600",
                  "[Params] Param5 is now Param6",
                  "[Params] Param6 is now Param7",
                  "[Params] Param3: added: 0,,,0x0000,0xC7,2,\"Jog Speed\",\"rpm\",\"\",0,3000,300,,,,,,,,,",
              }));
}

// Entries of a family that only look alike are not taken for one another: a parameter removed
// and another added elsewhere stay removed and added, and so does an edited one whose fields are
// mostly new.
TEST(EdsComparisonTest, EntriesThatDoNotStandInTheSamePlaceOrDifferMostlyAreNotMatched)
{
    const std::string head = kFile + kDevice + "[Params]\n";
    EXPECT_EQ(Compare(head + Param(1, "A", "1") + Param(2, "B", "2") + Param(3, "C", "3"),
                      head + Param(1, "A", "1") + Param(2, "C", "3") + Param(3, "D", "4")),
              (std::vector<std::string>{
                  "[Params] Param2: removed: 0,,,0x0000,0xC7,2,\"B\",\"\",\"\",0,100,2,,,,,,,,,",
                  "[Params] Param3 is now Param2",
                  "[Params] Param3: added: 0,,,0x0000,0xC7,2,\"D\",\"\",\"\",0,100,4,,,,,,,,,",
              }));
    // In place, an entry edited all over is still the entry of its keyword.
    EXPECT_EQ(Compare(head + Param(1, "A", "1"),
                      head + "        Param1 = 0,,,0x0000,0xC8,4,\"Z\",\"V\",\"H\",1,99,7,,,,,,,,,;\n"),
              (std::vector<std::string>{
                  "[Params] Param1: Data Type: 0xC7 -> 0xC8",
                  "[Params] Param1: Data Size (in bytes): 2 -> 4",
                  "[Params] Param1: Parameter Name: \"A\" -> \"Z\"",
                  "[Params] Param1: Units String: \"\" -> \"V\"",
                  "[Params] Param1: Help String: \"\" -> \"H\"",
                  "[Params] Param1: Min Value: 0 -> 1",
                  "[Params] Param1: Max Value: 100 -> 99",
                  "[Params] Param1: Default Value: 1 -> 7",
              }));
}

// A field of a list is named by its place in the list as the form lists it: an enumeration's
// values and texts, a range's bounds, an assembly's members (size and reference) and its two
// reserved fields; the search names them the same way.
TEST(EdsComparisonTest, FieldsOfAListAreNamedByTheirPlace)
{
    const std::string head = kFile + kDevice;
    const std::string oldParams = "[Params]\n" + Param(1, "Mode", "0") +
                                  "        Enum1 = 0,\"Off\",1,\"On\",2,\"Auto\";\n"
                                  "        ProxyParam1 = 0,,,0x0000,0xC7,2,\"Level\",\"\",\"\",0,100,0,,,,,,,,,;\n"
                                  "        ProxyRanges1 = 0,10,20,30;\n";
    const std::string oldAssembly = "[Assembly]\n"
                                    "        Assem1 = \"Input\",,4,0x0000,,,16,Param1,16,ProxyParam1;\n";
    std::string newParams = ReplaceAll(oldParams, "\"Auto\"", "\"Automatic\"");
    newParams = ReplaceAll(newParams, "ProxyRanges1 = 0,10,20,30", "ProxyRanges1 = 0,10,25,30");
    const std::string newAssembly = ReplaceAll(oldAssembly, "16,ProxyParam1", "8,ProxyParam1");
    const std::string oldGroups = "[Groups]\n        Group1 = \"Setup\",2,1,3;\n";
    const std::string newGroups = "[Groups]\n        Group1 = \"Setup\",3,1,2,3;\n";
    EXPECT_EQ(Compare(head + oldParams + Param(2, "Speed", "0") + Param(3, "Torque", "0") + oldAssembly + oldGroups,
                      head + newParams + Param(2, "Speed", "0") + Param(3, "Torque", "0") + newAssembly + newGroups),
              (std::vector<std::string>{
                  "[Params] Enum1: text 3: \"Auto\" -> \"Automatic\"",
                  "[Params] ProxyRanges1: range 2: Min Value: 20 -> 25",
                  "[Groups] Group1: Number of Members: 2 -> 3",
                  "[Groups] Group1: member 2: 3 -> 2",
                  "[Groups] Group1: member 3: (none) -> 3",
                  "[Assembly] Assem1: member 2: Member Size: 16 -> 8",
              }));
}

TEST(EdsComparisonTest, ChangedSafetyCRCNamesWhatItCovers)
{
    const std::string safety = ReplaceAll(kFile, "Revision = 1.0;\n", "Revision = 1.0;\n        EDSFileCRC = 0x11111111;\n");
    const std::string changed = ReplaceAll(safety, "0x11111111", "0x22222222");
    EXPECT_EQ(Compare(safety + kDevice, changed + ReplaceAll(kDevice, "\"Product\"", "\"Product 2\"")),
              (std::vector<std::string>{
                  "[File] EDSFileCRC: EDS File CRC: 0x11111111 -> 0x22222222 (The CRC covers the whole file; changed "
                  "with it: [Device] ProdName)",
                  "[Device] ProdName: Product Name: \"Product\" -> \"Product 2\"",
              }));
    EXPECT_EQ(Compare(safety + kDevice, changed + kDevice),
              (std::vector<std::string>{"[File] EDSFileCRC: EDS File CRC: 0x11111111 -> 0x22222222 (The CRC covers "
                                        "the whole file; nothing else changed.)"}));
}

TEST(EdsComparisonTest, FieldValuesEqualByType)
{
    EXPECT_TRUE(FieldValuesEqual("0x0A", "10"));
    EXPECT_TRUE(FieldValuesEqual("0X0a", "0x000A"));
    // A revision: minor 1 and minor 10.
    EXPECT_FALSE(FieldValuesEqual("1.1", "1.10", ValueKind::Revision));
    // A real number by its value, whatever way it is written.
    struct Real {
        const char* a;
        const char* b;
        bool equal;
    };
    for (const Real& c : {Real{"1.0", "1.00", true}, Real{"1.0", "1e0", true}, Real{"1.0", "1", true},
                          Real{"1.1", "1.10", true}, Real{"-2.5E-3", "-0.0025", true}, Real{"+1.5", "1.50", true},
                          Real{"0.0", "-0.0", true}, Real{"0.1", "0.10000001", false}, Real{"1.5", "1.6", false},
                          Real{"infinity", "+INFINITY", true}, Real{"INFINITY", "-INFINITY", false},
                          Real{"1e", "1.0", false}, Real{"1.2.3", "1.2.30", false}})
        EXPECT_EQ(FieldValuesEqual(c.a, c.b), c.equal) << c.a << " and " << c.b;
    EXPECT_TRUE(FieldValuesEqual("01-02-2020", "1-2-2020"));
    EXPECT_TRUE(FieldValuesEqual("04-01-98", "04-01-1998"));
    EXPECT_FALSE(FieldValuesEqual("04-01-98", "04-01-2098"));
    EXPECT_FALSE(FieldValuesEqual("\"10\"", "\"0x0A\""));
    EXPECT_FALSE(FieldValuesEqual("10", "11"));
    EXPECT_FALSE(FieldValuesEqual("01-02-2020", "02-01-2020"));
    EXPECT_FALSE(FieldValuesEqual("", "0"));
    EXPECT_FALSE(FieldValuesEqual("Param1", "Param01x"));
}

// Every corpus file means the same as itself re-saved, and a copy with one field of one entry
// changed differs in exactly that field: the product name of [Device] in the text, and the
// default of the first parameter in the document where there is one.
TEST(EdsComparisonTest, CorpusFilesAgainstThemselvesAndOneChange)
{
    for (const auto& file : CorpusFiles()) {
        // The reader refuses this one (an unquoted port path with blanks); its tests say so.
        if (file.filename() == "omidbimo__eds_pie__t.eds")
            continue;
        OpenedEds original(ReadBytes(file.string()), "original.eds");
        ASSERT_TRUE(original.doc) << file;
        const std::string written = original.Written();
        OpenedEds resaved(written, "resaved.eds");
        ASSERT_TRUE(resaved.doc) << file;
        EXPECT_EQ(Lines(CompareDocuments(*original.doc, *resaved.doc)), std::vector<std::string>{}) << file;

        const size_t name = written.find("ProdName = \"");
        ASSERT_NE(name, std::string::npos) << file;
        std::string renamed = written;
        renamed.insert(name + 12, "Renamed ");
        OpenedEds changedText(renamed, "renamed.eds");
        ASSERT_TRUE(changedText.doc) << file;
        auto differences = CompareDocuments(*original.doc, *changedText.doc);
        ASSERT_EQ(differences.size(), 1u) << file << "\n" << ComparisonReport::Text(differences);
        EXPECT_EQ(differences[0].place.section, "Device");
        EXPECT_EQ(differences[0].place.keyword, "ProdName");
        EXPECT_EQ(differences[0].place.name, "Product Name");
        EXPECT_TRUE(differences[0].newText.starts_with("\"Renamed ")) << differences[0].newText;

        Section* params = resaved.Get(kSectionKindParams);
        ParamEntry* param = nullptr;
        for (int i = 0; params && !param && i < params->GetEntryListSize(); ++i)
            param = dynamic_cast<ParamEntry*>(params->m_entries[static_cast<size_t>(i)].get());
        if (!param)
            continue;
        const std::string value = param->GetField(PF_DefaultValue) == "12345" ? "54321" : "12345";
        param->SetField(PF_DefaultValue, value);
        differences = CompareDocuments(*original.doc, *resaved.doc);
        ASSERT_EQ(differences.size(), 1u) << file << "\n" << ComparisonReport::Text(differences);
        EXPECT_EQ(differences[0].kind, DifferenceKind::Changed);
        EXPECT_EQ(differences[0].place.section, "Params");
        EXPECT_EQ(differences[0].place.keyword, param->GetKeyword());
        EXPECT_EQ(differences[0].place.name, "Default Value");
        EXPECT_EQ(differences[0].newText, value);
    }
}

}  // namespace

TEST(EdsComparisonTest, ALineThatEachSelectionBlockWritesNamesItsBlock)
{
    const std::string base = ReadBytes(TARNO_TEST_DATA_DIR "/every-entry-variant.eds");
    const auto withSecondBlock = [&](const std::string& bytes, const std::string& defaultMask) {
        std::string text = bytes;
        const size_t at = text.find('\n', text.find("behind EndSelection1 field 1")) + 1;
        return text.insert(at, "        Selection2 = 2;\n        Default = " + defaultMask +
                                   ";\n        PollInfo = 0x0001, 0, 0;\n        EndSelection2 = 2;\n");
    };
    std::string firstChanged = base;
    const std::string firstDefault = "0x0001;   $ behind Default field 1";
    ASSERT_NE(firstChanged.find(firstDefault), std::string::npos);
    firstChanged.replace(firstChanged.find(firstDefault), 6, "0x0004");
    OpenedEds oldEds(withSecondBlock(base, "0x0001"), "old.eds");
    OpenedEds newEds(withSecondBlock(firstChanged, "0x0002"), "new.eds");
    ASSERT_TRUE(oldEds.doc && newEds.doc);
    std::vector<std::string> places;
    for (const Difference& d : CompareDocuments(*oldEds.doc, *newEds.doc, {}))
        places.push_back(d.place.keyword + " " + std::to_string(d.place.occurrence) + ": " + d.oldText + " -> " +
                         d.newText);
    EXPECT_EQ(places, (std::vector<std::string>{"Default 0: 0x0001 -> 0x0004", "Default 1: 0x0001 -> 0x0002"}));
}
