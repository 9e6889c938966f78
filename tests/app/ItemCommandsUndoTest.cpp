// Every item command as one step of the document's history: the command makes exactly one step
// named after it and its item; its undo gives back the bytes a save wrote before and every
// reference as it was, its redo the bytes and references after, and again. A question answered
// No, or a dialog cancelled, leaves the history as it was and the document unmarked.
//
// The cases are those where a command does more than its item: a referenced parameter, a PortN
// with its [Connection ManagerN], translations that follow, sections that close their numbers,
// the lists a section keeps of its entries, a clash removed by Entry Properties, pastes within
// and across documents, and the operations the forms ask for.

#include "LargeEds.h"
#include "app/ShellFixtures.h"
#include "support/ChangedLines.h"
#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "model/QuestionDefault.h"
#include "model/ServiceDescription.h"
#include "model/TextUtil.h"
#include "sections/connection/SafetyConnections.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// One translated string in the form [Internationalization] entries take. The language part of it,
// "eng", 0xD0 and 4, is the same as the language settings given to the host where a test adds that
// section.
const std::string kString = "{1, {\"eng\", 0xD0, 4, \"x\"}}";
// Parameters are translated with three such strings, groups with one. kIntl and kVariants are
// built from these two constants, so they have to be defined before both.
const std::string kParamStrings = kString + ", " + kString + ", " + kString;

// Numbers 1 to 3 are taken without a gap. A test that wants a clash asks for 2, and one that wants
// a free number asks for 4 or more.
const std::string kParams = "[Params]\n"
                            "        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n"
                            "        Param2 = 0,,,0x0000,0xC7,2,\"Two\",\"\",\"\",0,100,5;\n"
                            "        Param3 = 0,,,0x0000,0xC7,2,\"Three\",\"\",\"\",0,100,5;\n";
// After the name comes the member count, then the parameter numbers: Group1 has 2 members, Param1
// and Param2. Param1 is thus named by Group1 and Group3, Param2 by Group1, and Param3 by Group2
// and Group3.
const std::string kGroups = "[Groups]\n"
                            "        Group1 = \"G1\", 2, 1, 2;\n"
                            "        Group2 = \"G2\", 1, 3;\n"
                            "        Group3 = \"G3\", 2, 3, 1;\n";
// The members name parameters by keyword, Param1 and Param2, so these lines need kParams in front
// of them. Param3 is in no assembly here.
const std::string kAssembly = "[Assembly]\n"
                              "        Assem1 = \"In\", \"\", 2,,,, 16, Param1;\n"
                              "        Assem2 = \"Out\", \"\", 2,,,, 16, Param2;\n";
// Param2 has no translation on purpose of the cases below: Param1 and Param3 show a translation
// that goes or follows, Param2 an entry without one.
const std::string kIntl = "[Internationalization]\n"
                          "        DescText = " + kString + ";\n"
                          "        Param1 = " + kParamStrings + ";\n"
                          "        Param3 = " + kParamStrings + ";\n"
                          "        Group1 = " + kString + ";\n"
                          "        Group2 = " + kString + ";\n"
                          "        Group3 = " + kString + ";\n";
// The number ties a port to its section: [Connection Manager1] belongs to Port1 and [Connection
// Manager2] to Port2. Both sections are empty, so deleting one takes no connections along.
const std::string kPorts = "[Port]\n"
                           "        Port1 = TCP, \"A\", \"20 F5 24 01\", 1;\n"
                           "        Port2 = TCP, \"B\", \"20 F5 24 02\", 2;\n"
                           "[Connection Manager1]\n"
                           "[Connection Manager2]\n";
// In PollInfo the 2 is the number of Input2. When Input1 is deleted and the numbers close, Input2
// becomes Input1, and the value has to be written as 1 to name the same connection.
const std::string kIOInfo = "[IO_Info]\n"
                            "        Default = 0x0001;\n"
                            "        PollInfo = 0x0001, 2, 1;\n"
                            "        Input1 = 2, 16, 0x0001, \"In1\", 6, \"20 04 24 01 30 03\", \"\";\n"
                            "        Input2 = 2, 16, 0x0001, \"In2\", 6, \"20 04 24 02 30 03\", \"\";\n"
                            "        Output1 = 2, 16, 0x0001, \"Out1\", 6, \"20 04 24 03 30 03\", \"\";\n";
// Two sections that belong together. The translation of Input1 stands between Selection1 and
// EndSelection1, which is why a test finds it as "Selection1 - Input1". Selector names Param1, so
// the text is used behind kParams.
const std::string kVariants = "[Variant_IO_Info]\n"
                              "        Selector = Param1;\n"
                              "        Selection1 = 1;\n"
                              "        Default = 0x0001;\n"
                              "        PollInfo = 0x0001, 1, 0;\n"
                              "        Input1 = 2, 16, 0x0001, \"Speed\", 6, \"20 04 24 01 30 03\", \"Help\";\n"
                              "        EndSelection1 = 1;\n"
                              "[Internationalization]\n"
                              "        Selection1 = ;\n"
                              "        Input1 = " + kString + ", " + kString + ";\n"
                              "        EndSelection1 = ;\n";
// The connection names Param1, Assem1, Param2 and Assem2. A document with this text needs kParams
// and kAssembly too, or the references have nothing to point to.
const std::string kConnections =
    "[Connection Manager]\n"
    "        Connection1 = 0x84010002, 0x44640405, Param1,2,Assem1,Param2,2,Assem2,,,,, \"One\", \"\", \"20 04\";\n";
const std::string kCapacity = "[Capacity]\n"
                              "        TSpec1 = TxRx, 500, 10;\n"
                              "        TSpec2 = Tx, 100, 25;\n"
                              "        TSpec3 = Rx, 100, 25;\n";
const std::string kClasses = "[Device Classification]\n"
                             "        Class1 = EtherNetIP;\n"
                             "        Class2 = CompoNet;\n";

// The sections of the benchmarks' generated file after its [File] and [Device], made small: every
// parameter has a translation, and so has each enumeration, among the translations of others.
std::string GeneratedSections()
{
    // Small numbers keep the repeated snapshots cheap, yet 40 parameters with translations spread
    // among the others are enough to test that undo puts each one back in its own place.
    LargeEdsCounts counts;
    counts.params = 40;
    counts.assemblies = 12;
    counts.connections = 12;
    counts.vendorSections = 1;
    counts.objectClassItems = 3;
    const std::string text = MakeLargeEds(counts);
    const size_t start = text.find("[Device Classification]");
    // The generated [File] and [Device] are cut off because UndoWindow brings its own. If the
    // heading is not found the result is empty, and the test that uses it then stops at its check
    // for [Params].
    return start == std::string::npos ? std::string() : text.substr(start);
}

// What the document is at one moment, as the user can tell: the bytes a save writes, and every
// entry with the entries that refer to it.
struct Snapshot {
    // Compared as a whole, so comments, blanks and the order of entries count as much as values.
    std::string bytes;
    // One line for each entry, in document order. The bytes show how a reference is written; these
    // lines show which entries the document in memory takes as referring to it.
    Strings references;

    // Compares bytes and references both, so one EXPECT_EQ covers the whole state.
    bool operator==(const Snapshot&) const = default;
};

// GoogleTest finds this by its name and the argument's namespace and calls it when a comparison
// fails. Without it a failure would print the raw memory of the struct in place of the text.
void PrintTo(const Snapshot& snapshot, std::ostream* out)
{
    *out << snapshot.bytes << testing::PrintToString(snapshot.references);
}

// Takes the state from the document without changing it. With kParams and kGroups, Param3 gives a
// line such as "[Params] Param3 <- Group2 Group3". The referrers are not sorted, so a changed
// order counts as a difference too.
Snapshot Take(CTARNODoc& doc)
{
    Snapshot snapshot{doc.BuildSaveBytes(), {}};
    // GetEntry gives null past the last entry, which ends the inner loop; a section without
    // entries adds no line. An entry nobody refers to still gets its line, ending in "<-", so its
    // loss would show.
    for (const auto& section : doc.m_sections)
        for (int i = 0; const Entry* entry = section->GetEntry(i); ++i) {
            std::string line = "[" + section->m_strSectionKeyword + "] " + entry->GetKeyword() + " <-";
            for (const Entry* referrer : doc.Referrers(*entry))
                line += " " + referrer->GetKeyword();
            snapshot.references.push_back(line);
        }
    return snapshot;
}

// A window on a document read from [File], [Device] and sections.
struct UndoWindow : FileWindow {
    // Tests that paste across documents pass the first window's host as sharedHost, so that both
    // windows work on one copy buffer.
    explicit UndoWindow(const std::string& sections, BufferHost* sharedHost = nullptr)
        : FileWindow(sections, sharedHost)
    {
    }

    EditHistory& History() const { return doc->History(); }
    Entry* Item(int kind, const std::string& keyword, int instance = 0) const
    {
        return FindEntry(kind, keyword, instance);
    }
};

// act, on window's document, makes exactly one step named label. Undone, the document is as
// before; redone, as after; and so a second time.
void ExpectOneStep(UndoWindow& window, const std::string& label, const std::function<void()>& act)
{
    // Names the step in every failure message below, as many calls share these lines.
    SCOPED_TRACE(label);
    EditHistory& history = window.History();
    // The count is taken relative to the start, so a test can call this several times on one
    // window and let its steps pile up.
    const size_t steps = history.Count();
    const Snapshot before = Take(*window.doc);
    // From the second step on the document is already marked before act runs. Undo must then leave
    // it marked, so the earlier state is remembered and not taken to be false.
    const bool modifiedBefore = window.doc->IsModified();
    act();
    // Without exactly one new step the undo below would take back something else, so the check
    // ends this function; the calling test goes on. The box texts tell which question or message
    // stopped the command.
    ASSERT_EQ(history.Count(), steps + 1) << testing::PrintToString(window.host->BoxTexts());
    EXPECT_EQ(history.UndoLabel(), label);
    EXPECT_TRUE(window.doc->IsModified());
    const Snapshot after = Take(*window.doc);
    // An act that changed nothing would pass every comparison below, since before and after would
    // be equal.
    EXPECT_NE(after.bytes, before.bytes);
    // The second round starts from what the first undo and redo left behind, so a step that can be
    // used just once fails here. The loop ends with a redo: callers find the document as act left
    // it.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(history.Undo());
        EXPECT_EQ(Take(*window.doc), before);
        EXPECT_EQ(window.doc->IsModified(), modifiedBefore);
        ASSERT_TRUE(history.Redo());
        EXPECT_EQ(Take(*window.doc), after);
    }
}

// act, on window's document, makes no step and changes nothing.
void ExpectNoStep(UndoWindow& window, const std::string& what, const std::function<void()>& act)
{
    // Shown in the failure messages, since one test runs many of these on the same window.
    SCOPED_TRACE(what);
    const size_t steps = window.History().Count();
    const Snapshot before = Take(*window.doc);
    act();
    EXPECT_EQ(window.History().Count(), steps);
    EXPECT_EQ(Take(*window.doc), before);
    // The mark must be off at the end, not merely unchanged. This function is therefore for a
    // document that has not been edited yet, and a test has to call it ahead of its first real
    // step.
    EXPECT_FALSE(window.doc->IsModified());
}

}  // namespace

// ---- Delete Item ----

TEST(ItemCommandsUndoTest, DeleteEntryWithWhatFollowsIsOneStep)
{
    // In the safety case the list reads "2,4" of four connections. With Connection1 gone,
    // connections 2 to 4 become 1 to 3, so the same two are then named as "1,3".
    const struct {
        std::string name;
        std::string sections;
        int kind;
        std::string keyword;
        std::string label;
    } cases[] = {
        // Groups and assembly entries refer to it; its translation goes with it.
        {"referenced parameter", kParams + kGroups + kAssembly + kIntl, kSectionKindParams, "Param1", "Delete Param1"},
        // [Connection Manager1] goes with Port1.
        {"port", kPorts, kSectionKindPort, "Port1", "Delete Port1"},
        // The groups close their numbers, and the translations follow them.
        {"translated group", kParams + kGroups + kIntl, kSectionKindGroups, "Group1", "Delete Group1"},
        // The connections close their numbers, and DefaultSafetyConnections follows them.
        {"default safety list", SafetyManager(OneTo(4), "2,4"), kSectionKindConnectionManager, "Connection1",
         "Delete Connection1"},
        // PollInfo names Input2 by pointer: it follows Input2 to its new number.
        {"connections of [IO_Info]", kIOInfo, kSectionKindIOInfo, "Input1", "Delete Input1"},
        {"device classes", kClasses, kSectionKindDeviceClassification, "Class1", "Delete Class1"},
        {"capacity", kCapacity, kSectionKindCapacity, "TSpec2", "Delete TSpec2"},
        // The block counts one translation less.
        {"translation in a selection block", kParams + kVariants, kSectionKindInternationalization,
         "Selection1 - Input1", "Delete Selection1 - Input1"},
    };
    // A new window for each case, so no case sees the numbers, references or steps another one
    // left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UndoWindow window(c.sections);
        ASSERT_TRUE(window.loaded) << testing::PrintToString(window.host->BoxTexts());
        Entry* entry = window.Item(c.kind, c.keyword);
        ASSERT_NE(entry, nullptr);
        // No answers are set, so the command has to get through with what the host and the dialogs
        // give by default.
        ExpectOneStep(window, c.label, [&] { window.commands.OnDeleteItem(entry); });
        // The entry is kept by the step, not destroyed.
        EXPECT_EQ(std::count(window.host->destroyedItems.begin(), window.host->destroyedItems.end(), entry), 0);
    }
}

TEST(ItemCommandsUndoTest, CountsKeptOfDeletedEntriesComeBack)
{
    UndoWindow params(kParams);
    ASSERT_TRUE(params.loaded);
    auto* section = dynamic_cast<ParamSection*>(params.Find(kSectionKindParams));
    ASSERT_NE(section, nullptr);
    // The count is written by hand, past the commands. Starting at 2 makes each change visible: 1
    // after the deletion, 2 after undo, 1 after redo.
    section->m_nNewCodeOnlyParams = 2;
    auto* param2 = dynamic_cast<ParamEntry*>(params.Item(kSectionKindParams, "Param2"));
    ASSERT_NE(param2, nullptr);
    // This data type makes Param2 one of the parameters the count is kept for; the type it was
    // read with, 0xC7, is replaced.
    param2->m_fields[PF_DataType] = "28";
    // The two fields above were changed without a step. The history is emptied and the mark taken
    // off, so the deletion starts from these values as its base.
    params.doc->History().Clear(true);
    params.doc->SetModifiedFlag(false);
    params.commands.OnDeleteItem(params.Item(kSectionKindParams, "Param2"));
    EXPECT_EQ(section->m_nNewCodeOnlyParams, 1);
    params.History().Undo();
    EXPECT_EQ(section->m_nNewCodeOnlyParams, 2);
    params.History().Redo();
    EXPECT_EQ(section->m_nNewCodeOnlyParams, 1);

    UndoWindow blocks(kParams + kVariants);
    ASSERT_TRUE(blocks.loaded);
    Entry* block = blocks.Item(kSectionKindVariantIOInfo, "Selection1");
    ASSERT_NE(block, nullptr);
    // The count inside the block is compared through the saved bytes: one text with the
    // translation, one without it.
    const std::string withTranslation = blocks.doc->BuildSaveBytes();
    blocks.commands.OnDeleteItem(blocks.Item(kSectionKindInternationalization, "Selection1 - Input1"));
    const std::string without = blocks.doc->BuildSaveBytes();
    blocks.History().Undo();
    EXPECT_EQ(blocks.doc->BuildSaveBytes(), withTranslation);
    // The block counts its translation again: the next deletion lowers the count as the first did.
    blocks.commands.OnDeleteItem(blocks.Item(kSectionKindInternationalization, "Selection1 - Input1"));
    // If undo brought back the entry but not the count, the second deletion would lower a number
    // that is already too low, and the bytes would differ from those of the first.
    EXPECT_EQ(blocks.doc->BuildSaveBytes(), without);
}

TEST(ItemCommandsUndoTest, DeleteSectionIsOneStep)
{
    const struct {
        std::string sections;
        int kind;
        std::string label;
    } cases[] = {
        // Its translations go too.
        {kParams + kGroups + kIntl, kSectionKindGroups, "Delete [Groups]"},
        // Groups, assembly entries and translations refer to its parameters.
        {kParams + kGroups + kAssembly + kIntl, kSectionKindParams, "Delete [Params]"},
        // Scores of translations go, at places all over [Internationalization].
        {GeneratedSections(), kSectionKindParams, "Delete [Params]"},
        {kCapacity, kSectionKindCapacity, "Delete [Capacity]"},
    };
    // Each window reads its own sections, since the deleted section is what the next case may
    // need.
    for (const auto& c : cases) {
        UndoWindow window(c.sections);
        ASSERT_TRUE(window.loaded) << testing::PrintToString(window.host->BoxTexts());
        Section* section = window.Find(c.kind);
        ASSERT_NE(section, nullptr);
        // This ends with the deletion redone, so the section is gone again and one more undo is
        // needed before it can be looked up.
        ExpectOneStep(window, c.label, [&] { window.commands.OnDeleteItem(section); });
        // The section that comes back is the one deleted, not a copy.
        ASSERT_TRUE(window.History().Undo());
        // A copy with equal contents would pass the comparison of bytes and references; the
        // address is what tells the two apart.
        EXPECT_EQ(window.Find(c.kind), section);
    }
}

TEST(ItemCommandsUndoTest, AQuestionAnsweredNoMakesNoStep)
{
    // One window serves all cases: as each has to leave the document as it was, the entries looked
    // up here stay valid to the end.
    UndoWindow window(kParams + kGroups + kPorts + kIntl);
    ASSERT_TRUE(window.loaded);
    Entry* param1 = window.Item(kSectionKindParams, "Param1");
    Entry* port1 = window.Item(kSectionKindPort, "Port1");
    Entry* port2 = window.Item(kSectionKindPort, "Port2");
    Entry* group3 = window.Item(kSectionKindGroups, "Group3");
    ExpectNoStep(window, "delete section", [&] {
        window.host->answers = {IDNO};
        window.commands.OnDeleteItem(window.Find(kSectionKindGroups));
    });
    // Nothing refers to Port2: the plain question.
    ExpectNoStep(window, "delete entry", [&] {
        window.host->answers = {IDNO};
        window.commands.OnDeleteItem(port2);
    });
    // Param1 is named by Group1, Group3 and its translation, so the command shows the list of
    // references, and the answer comes from the dialog and not from a message box.
    ExpectNoStep(window, "references list cancelled", [&] {
        window.ui.linkListAnswer = IDCANCEL;
        window.commands.OnDeleteItem(param1);
    });
    // The second question, of the port's [Connection Manager1].
    ExpectNoStep(window, "connection manager of the port", [&] {
        // Answers are used in order: Yes to deleting Port1, No to the section that goes with it.
        // The No must call off the whole command, with the port kept although its own question was
        // answered Yes.
        window.host->answers = {IDYES, IDNO};
        window.commands.OnDeleteItem(port1);
    });
    ExpectNoStep(window, "add entry cancelled", [&] {
        window.ui.addOk = false;
        window.commands.OnAddEntry(window.Find(kSectionKindParams));
    });
    ExpectNoStep(window, "add section cancelled", [&] {
        // Kind 0 stands for a dialog left without a choice.
        window.ui.newSectionKind = 0;
        window.commands.OnAddSection();
    });
    ExpectNoStep(window, "entry properties clash kept", [&] {
        // Group3 asks for number 2, which Group2 holds. With No, Group2 stays and Group3 keeps its
        // number.
        window.ui.propNumber = 2;
        window.host->answers = {IDNO};
        window.commands.OnEntryProperties(group3);
    });
    ExpectNoStep(window, "entry properties cancelled", [&] {
        window.ui.propOk = false;
        window.commands.OnEntryProperties(group3);
    });
    // ExpectNoStep compares with the count it finds, so this last check adds that the history was
    // empty from the start: loading makes no step.
    EXPECT_EQ(window.History().Count(), 0u);
}

// ---- Add Section, Add Entry, Add Vendor Entry ----

TEST(ItemCommandsUndoTest, AddCommandsAreOneStep)
{
    // The four commands run on one window, each on the document the one before left. They also
    // show that undo of a later step keeps the mark the earlier steps set.
    UndoWindow window(kParams);
    ASSERT_TRUE(window.loaded);
    ExpectOneStep(window, "Add Section [Capacity]", [&] {
        window.ui.newSectionKind = kSectionKindCapacity;
        window.commands.OnAddSection();
    });
    ExpectOneStep(window, "Add Entry Param4 to Param6", [&] {
        // Start 4 and count 3 give Param4, Param5 and Param6, since 4 + 3 - 1 = 6. All three are
        // one step, and its label names the first and the last.
        window.ui.addStart = 4;
        window.ui.addCount = 3;
        window.commands.OnAddEntry(window.Find(kSectionKindParams));
    });
    ExpectOneStep(window, "Add Vendor Entry 1_Vendor_Specific",
                  [&] { window.commands.OnAddVendorEntry(window.Item(kSectionKindParams, "Param2")); });
    // The translations of a new [Internationalization] are linked with the parameters.
    ExpectOneStep(window, "Add Section [Internationalization]", [&] {
        // A new [Internationalization] takes its language from these settings, so they must be
        // there before the command runs.
        window.host->languageSettings = {"eng", "0xD0", "4"};
        window.ui.newSectionKind = kSectionKindInternationalization;
        window.commands.OnAddSection();
    });
    // One step for each of the four commands, after all their undos and redos.
    EXPECT_EQ(window.History().Count(), 4u);
}

// ---- Entry Properties ----

TEST(ItemCommandsUndoTest, EntryPropertiesIsOneStep)
{
    // The clash goes, and the entry takes its number and place.
    UndoWindow window(kParams);
    ASSERT_TRUE(window.loaded);
    // Param2 holds this number. After Yes the old Param2 goes and Param3 takes over its keyword,
    // so three entries become two.
    window.ui.propNumber = 2;
    window.host->answers = {IDYES, IDYES};
    // The label gives the keyword the entry had when the command began, not the new one.
    ExpectOneStep(window, "Entry Properties Param3",
                  [&] { window.commands.OnEntryProperties(window.Item(kSectionKindParams, "Param3")); });
    // The Param2 in this list is the former Param3.
    EXPECT_EQ(Keywords(*window.Find(kSectionKindParams)), (Strings{"Param1", "Param2"}));

    // A default safety connection keeps its place in DefaultSafetyConnections under its new number.
    UndoWindow connections(SafetyManager(OneTo(3), "2"));
    ASSERT_TRUE(connections.loaded);
    // Number 7 is free, so no entry has to go. The list named the connection as 2 and has to name
    // it as 7 afterwards.
    connections.ui.propNumber = 7;
    ExpectOneStep(connections, "Entry Properties Connection2", [&] {
        connections.commands.OnEntryProperties(connections.Item(kSectionKindConnectionManager, "Connection2"));
    });
}

TEST(ItemCommandsUndoTest, EntryPropertiesTakesTheTranslationsAlongAfterOneQuestion)
{
    UndoWindow window(kParams + kIntl);
    ASSERT_TRUE(window.loaded);
    const std::string saved = window.doc->BuildSaveBytes();
    // The gap from 4 to 6 is meant: a number chosen in the dialog is kept as it is. The value
    // stays set for both attempts below, the one answered No and the one answered Yes.
    window.ui.propNumber = 7;
    // The list has one line because nothing but the translation names Param3 here; the document
    // has no groups or assemblies.
    const std::string question = "These entries name Param3 and will follow it as Param7:\n"
                                 "[Internationalization] - Param3\n\n"
                                 "Do you want to continue?";
    // No, the default, keeps everything.
    ExpectNoStep(window, "the question answered No", [&] {
        // This attempt must come first, as ExpectNoStep wants an unmarked document.
        window.host->answers = {IDNO};
        window.commands.OnEntryProperties(window.Item(kSectionKindParams, "Param3"));
    });
    // Calling back() on an empty vector is undefined, so the test has to stop here if no box was
    // shown.
    ASSERT_FALSE(window.host->boxes.empty());
    EXPECT_EQ(window.host->boxes.back().text, question);
    // In a Yes/No box the second button is No, so pressing Enter does not rename anything.
    EXPECT_EQ(window.host->boxes.back().type, unsigned{MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION});

    window.host->answers = {IDYES};
    ExpectOneStep(window, "Entry Properties Param3",
                  [&] { window.commands.OnEntryProperties(window.Item(kSectionKindParams, "Param3")); });
    EXPECT_EQ(Keywords(*window.Find(kSectionKindParams)), (Strings{"Param1", "Param2", "Param7"}));
    // Compared with the bytes from before the first attempt. Two lines differ, the parameter's own
    // and its translation, and both now begin with the new keyword.
    const Strings changed = ChangedLines(saved, window.doc->BuildSaveBytes());
    ASSERT_EQ(changed.size(), 2u) << testing::PrintToString(changed);
    for (const std::string& line : changed)
        EXPECT_TRUE(line.starts_with("        Param7 =")) << line;
}

// Every entry that names the renumbered entry follows it: its referring value names the new
// keyword, and nothing else of the file changes (comments, blanks and the other names stay).
TEST(ItemCommandsUndoTest, EntryPropertiesTakesEveryReferenceAlong)
{
    using Lines = std::vector<std::pair<std::string, std::string>>;
    const std::string param3 = "        Param3 = 0,,,0x0000,0xC7,2,\"Three\",\"\",\"\",0,100,5;\n";
    // Used by the cases about Assem2. Its member is Param1, so a case that renames Param3 or
    // Assem2 does not change that member.
    const std::string assem2 = "        Assem2 = \"Out\", \"\", 2,,,, 16, Param1;\n";
    // The lines are given as a save writes them, one member to a line, not as in the sections
    // text. "param03" also names Param3 and is rewritten as "Param7"; that is one character
    // shorter, so one more blank keeps the comment behind it in column 40.
    const struct {
        std::string name;
        std::string sections;
        int kind;
        std::string keyword;
        uint32_t number;
        // The referring entries the question lists.
        std::string listed;
        // Each line that names the entry (its own line among them), before and after.
        Lines lines;
    } cases[] = {
        {"assembly members", kParams + "[Assembly]\n        Assem1 = \"In\", \"\", 6,,,, 16, Param3, 16, Param1,\n"
                                       "                 8, param03;  $ behind the members\n",
         kSectionKindParams, "Param3", 7, "[Assembly] - Assem1\n",
         {{"        Param3 =", "        Param7 ="},
          {"                16,Param3,", "                16,Param7,"},
          {"                8,param03;              $ behind the members",
           "                8,Param7;               $ behind the members"}}},
        {"an assembly member naming an assembly", kParams + "[Assembly]\n        Assem1 = \"In\", \"\", 4,,,, 16, Param2, 16, Assem2;\n" + assem2,
         kSectionKindAssembly, "Assem2", 5, "[Assembly] - Assem1\n",
         {{"                16,Assem2;", "                16,Assem5;"}, {"        Assem2 =", "        Assem5 ="}}},
        {"connection fields", kParams + "[Assembly]\n" + assem2 +
                                  "[Connection Manager]\n        Connection1 = 0x84010002, 0x44640405, Param3,2,Assem2,"
                                  "Param2,2,Assem2,,,,, \"One\", \"\", \"20 04\";\n",
         kSectionKindAssembly, "Assem2", 5, "[Connection Manager] - Connection1\n",
         {{"        Assem2 =", "        Assem5 ="},
          {"                Param3,2,Assem2,", "                Param3,2,Assem5,"},
          {"                Param2,2,Assem2,", "                Param2,2,Assem5,"}}},
        {"group members", kParams + "[Groups]\n        Group1 = \"G1\", 2, 3, 1;   $ the group\n",
         kSectionKindParams, "Param3", 7, "[Groups] - Group1\n",
         {{"        Param3 =", "        Param7 ="},
          {"                3,1;                    $ the group", "                7,1;                    $ the group"}}},
        {"selector and selections", kParams + "[Assembly]\n        Variant1 = \"V\", \"\", , , , Param3, 1, Param2, 2, Param3;\n"
                                        "        BitStringVariant1 = \"B\", \"\", , , , Param2, 0, Param3, ;\n",
         kSectionKindParams, "Param3", 7, "[Assembly] - Variant1\n[Assembly] - BitStringVariant1\n",
         {{"        Param3 =", "        Param7 ="},
          {"                Param3,", "                Param7,"},
          {"                2,Param3;", "                2,Param7;"},
          {"                0,Param3,;", "                0,Param7,;"}}},
        {"array element type", kParams + "[Assembly]\n        Array1 = \"A\", \"\", 0, \"\", , , , 16, Param3, 1, 4;\n",
         kSectionKindParams, "Param3", 7, "[Assembly] - Array1\n",
         {{"        Param3 =", "        Param7 ="}, {"                Param3,", "                Param7,"}}},
        {"slot display rule", kParams + "[Modular]\n        DefineSlotsInRack = 4;\n        SlotDisplayRule = Param3;  $ rule\n",
         kSectionKindParams, "Param3", 7, "[Modular] - Modular\n",
         {{"        Param3 =", "        Param7 ="},
          {"        SlotDisplayRule = Param3;       $ rule", "        SlotDisplayRule = Param7;       $ rule"}}},
        {"units parameter", kParams + "[ControlNet Physical Layer]\n        Delay1 = Param3, 10, 20;\n",
         kSectionKindParams, "Param3", 7, "[ControlNet Physical Layer] - Delay1\n",
         {{"        Param3 =", "        Param7 ="}, {"                Param3,", "                Param7,"}}},
        {"device status assembly", "        DeviceStatusAssembly = 2;\n" + kParams + "[Assembly]\n" + assem2,
         kSectionKindAssembly, "Assem2", 5, "[Device] - Device\n",
         {{"        DeviceStatusAssembly = 2;", "        DeviceStatusAssembly = 5;"},
          {"        Assem2 =", "        Assem5 ="}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UndoWindow window(c.sections);
        ASSERT_TRUE(window.loaded) << testing::PrintToString(window.host->BoxTexts());
        Entry* entry = window.Item(c.kind, c.keyword);
        ASSERT_NE(entry, nullptr);
        // The new keyword is the stem with the new number, such as Param with 7 or Assem with 5.
        const std::string renamed = entry->m_strKeywordStem + std::to_string(c.number);
        // The saved bytes are read into a second document, so the findings and text to compare
        // with come from a file that was written and read back, just as the result is further
        // down.
        OpenedEds original(window.doc->BuildSaveBytes());
        std::vector<std::string> findings = original.CheckAll();
        const std::string before = original.Written();
        window.ui.propNumber = c.number;
        // The first Yes is for the question about the references, whose text is checked below.
        window.host->answers = {IDYES, IDYES};
        ExpectOneStep(window, "Entry Properties " + c.keyword, [&] { window.commands.OnEntryProperties(entry); });
        ASSERT_FALSE(window.host->boxes.empty());
        // The first box is the one with the list, whatever may be shown after it. The list has to
        // name the referring entries in the order given in the case.
        EXPECT_EQ(window.host->boxes.front().text, "These entries name " + c.keyword + " and will follow it as " +
                                                        renamed + ":\n" + c.listed + "\nDo you want to continue?");

        // Only the lines that named the entry changed.
        const std::string after = window.doc->BuildSaveBytes();
        // The expected file is made from the old one by replacing the listed lines one after the
        // other, so any other difference, even a blank, fails the comparison.
        std::string expected = before;
        for (const auto& [from, to] : c.lines) {
            // The line ends on both sides make sure a whole line is matched and not part of a
            // longer one. The match begins with "\r\n", so the replacement starts 2 characters
            // later and leaves both line ends alone.
            const size_t at = expected.find("\r\n" + from + "\r\n");
            ASSERT_NE(at, std::string::npos) << from << "\n" << before;
            expected.replace(at + 2, from.size(), to);
        }
        EXPECT_EQ(after, expected) << testing::PrintToString(ChangedLines(before, after));

        // The file written reads back with the references on the renamed entry and no new finding.
        OpenedEds written(after);
        // If the file could not be read there is no document; moved is then null and the check
        // below stops the test before the document is used.
        const Entry* moved = written.doc ? written.Get(c.kind)->FindEntryByKeyword(renamed) : nullptr;
        ASSERT_NE(moved, nullptr);
        // Built in the same form as the list in the question. An entry that names the item in two
        // fields appears once: Connection1 has Assem2 twice, but the case lists it on one line.
        std::string listed;
        for (const Entry* referrer : written.doc->Referrers(*moved))
            if (const Section* home = ItemCommands::FindOwningSection(*written.doc, *referrer))
                listed += "[" + home->m_strSectionKeyword + "] - " + ItemCommands::ItemName(*referrer) + "\n";
        EXPECT_EQ(listed, c.listed);
        std::vector<std::string> now = written.CheckAll();
        // Findings may quote the keyword, so the new one is put back to the old before comparing.
        for (std::string& finding : now)
            finding = ReplaceAll(finding, renamed, c.keyword);
        // Both lists are sorted because the renamed entry may be checked at another place. Equal
        // lists mean that no finding was added and none was lost.
        std::sort(findings.begin(), findings.end());
        std::sort(now.begin(), now.end());
        EXPECT_EQ(now, findings);
    }
}

// ---- Paste Item ----

TEST(ItemCommandsUndoTest, PasteIsOneStep)
{
    // The connection needs the parameters and assemblies in the same document, and the later
    // pastes take their items from this window.
    UndoWindow source(kParams + kAssembly + kConnections + kCapacity);
    ASSERT_TRUE(source.loaded);
    CopyBuffer& buffer = source.host->buffer;

    // Within one document; the copy of a connection refers to the same parameters and assemblies.
    ASSERT_TRUE(buffer.CopyItem(source.doc.get(), source.Item(kSectionKindParams, "Param1"), *source.host))
        << testing::PrintToString(source.host->BoxTexts());
    // Param4 stays free, so the number comes from the dialog and is not simply the next one. The
    // paste gets no target item and has to find [Params] from what the buffer holds.
    source.ui.addStart = 5;
    ExpectOneStep(source, "Paste Param5", [&] { source.commands.OnPasteItem(nullptr); });
    Section* manager = source.Find(kSectionKindConnectionManager);
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(buffer.CopyItem(source.doc.get(), source.Item(kSectionKindConnectionManager, "Connection1"),
                                *source.host))
        << testing::PrintToString(source.host->BoxTexts());
    // Leaves Connection2 free in the same way; here the section is given as the target.
    source.ui.addStart = 3;
    ExpectOneStep(source, "Paste Connection3", [&] { source.commands.OnPasteItem(manager); });

    // Across documents: parameters, a section, and a vendor-specific entry.
    UndoWindow target(kParams, source.host);
    ASSERT_TRUE(target.loaded);
    // The buffer still holds the connection from the paste before, so a parameter has to be copied
    // anew.
    ASSERT_TRUE(buffer.CopyItem(source.doc.get(), source.Item(kSectionKindParams, "Param2"), *source.host));
    target.ui.addStart = 4;
    // Start 4 and count 2 give Param4 and Param5, pasted as one step from one copied entry.
    target.ui.addCount = 2;
    ExpectOneStep(target, "Paste Param4 to Param5", [&] { target.commands.OnPasteItem(nullptr); });
    // Put straight into the source's section, not through a command: it is there to be copied, and
    // the source's history is not looked at any more.
    Entry* vendor = AddVendorEntry(*source.Find(kSectionKindParams), "1_Keyword");
    ASSERT_TRUE(buffer.CopyItem(source.doc.get(), vendor, *source.host));
    // The window still has the count of 2 from the paste before, and the vendor entry is to be
    // pasted once.
    target.ui.addCount = 1;
    ExpectOneStep(target, "Paste 1_Keyword",
                  [&] { target.commands.OnPasteItem(target.Item(kSectionKindParams, "Param1")); });

    // This document has no [Params], so the section is pasted whole. By now it holds Param5 and
    // 1_Keyword as well, since the pastes above end redone.
    UndoWindow withoutParams(kCapacity, source.host);
    ASSERT_TRUE(withoutParams.loaded);
    ASSERT_TRUE(buffer.CopyItem(source.doc.get(), source.Find(kSectionKindParams), *source.host))
        << testing::PrintToString(source.host->BoxTexts());
    ExpectOneStep(withoutParams, "Paste [Params]", [&] { withoutParams.commands.OnPasteItem(nullptr); });

    // A section whose entries refer to the parameters and assemblies of the document pasted into.
    UndoWindow withoutConnections(kParams + kAssembly, source.host);
    ASSERT_TRUE(withoutConnections.loaded);
    ASSERT_TRUE(buffer.CopyItem(source.doc.get(), manager, *source.host))
        << testing::PrintToString(source.host->BoxTexts());
    ExpectOneStep(withoutConnections, "Paste [Connection Manager]",
                  [&] { withoutConnections.commands.OnPasteItem(nullptr); });
}

TEST(ItemCommandsUndoTest, TheCopyBufferForgetsWhatLeavesTheDocument)
{
    UndoWindow window(kParams + kGroups);
    ASSERT_TRUE(window.loaded);
    CopyBuffer& buffer = window.host->buffer;
    Entry* param = window.Item(kSectionKindParams, "Param3");
    ASSERT_TRUE(buffer.CopyItem(window.doc.get(), param, *window.host));
    window.commands.OnDeleteItem(param);
    // The deleted entry still lives in the history, but it is no longer part of the document, so
    // it must not be offered for pasting.
    EXPECT_TRUE(buffer.IsEmpty());

    // An entry whose addition is undone leaves too.
    window.ui.addStart = 7;
    window.commands.OnAddEntry(window.Find(kSectionKindParams));
    Entry* added = window.Item(kSectionKindParams, "Param7");
    ASSERT_TRUE(buffer.CopyItem(window.doc.get(), added, *window.host));
    // The last step is the addition, so this takes Param7 out again while the buffer holds it.
    window.History().Undo();
    EXPECT_TRUE(buffer.IsEmpty());
}

// ---- What the forms ask ----

TEST(ItemCommandsUndoTest, FormOperationsAreStepsOrJoinTheFormsStep)
{
    UndoWindow window(kParams + kGroups + kPorts + kIntl);
    ASSERT_TRUE(window.loaded);
    // Looked up once and used to the end: undo and redo bring back entries in this section but do
    // not replace the section itself.
    Section* params = window.Find(kSectionKindParams);

    // On their own, each is a step.
    ExpectOneStep(window, "Delete Param2",
                  [&] { window.commands.RemoveItem(params, window.Item(kSectionKindParams, "Param2")); });
    // What is removed is the section that goes with Port2, and the step is named after that
    // section, not after the port.
    ExpectOneStep(window, "Delete [Connection Manager2]",
                  [&] { EXPECT_TRUE(window.commands.RemoveWithEntry(*window.Item(kSectionKindPort, "Port2"))); });
    // The entry is already in the section when EntryAdded is told of it. The step must still count
    // it as new, so that undo takes it out.
    ExpectOneStep(window, "Add Entry 1_Vendor_Specific", [&] {
        Entry* added = AddVendorEntry(*params, "1_Vendor_Specific");
        window.commands.EntryAdded(*params, *added);
    });

    // Within a form's step they are part of it: one step for the act.
    ExpectOneStep(window, "Delete", [&] {
        // The step is opened ahead of the first change, so that RemoveItem joins it instead of
        // making one of its own.
        EditStep step(*window.doc, "Delete");
        Entry* group1 = window.Item(kSectionKindGroups, "Group1");
        Section* groups = window.Find(kSectionKindGroups);
        window.commands.RemoveItem(groups, group1);
        // Group2 and Group3 become Group1 and Group2. Their translations have to follow, so
        // FollowRemovals comes after the new numbers are set and before Commit, which closes the
        // step.
        groups->CloseNumberGaps();
        groups->EntriesChanged();
        window.commands.FollowRemovals();
        step.Commit();
    });
    ExpectOneStep(window, "Add Section [Capacity]", [&] {
        EditStep step(*window.doc, "Add Section [Capacity]");
        Section* made = window.doc->CreateSection(kSectionKindCapacity);
        // The section gets its first entry before SectionInserted is called, so that the call sees
        // it complete.
        made->AddEntry(nullptr, nullptr);
        window.commands.SectionInserted(*made);
        step.Commit();
    });
}

TEST(ItemCommandsUndoTest, TranslationsFollowTheServiceDescriptionsInTheFormsStep)
{
    // The translations carry the class and the number of the description in their keywords, so
    // they depend on the position of the description in the class entry.
    UndoWindow window("[Identity Class]\n"
                      "        Revision = 1;\n"
                      "        Service_Description1 = 0x4B, \"One\", \"\", , ;\n"
                      "        Service_Description2 = 0x4C, \"Two\", \"\", , ;\n"
                      "[Internationalization]\n"
                      "        Identity_Class_Service_Description1 = " + kString + ";\n"
                      "        Identity_Class_Service_Description2 = " + kString + ";\n");
    ASSERT_TRUE(window.loaded) << testing::PrintToString(window.host->BoxTexts());
    Section* section = window.doc->FindSection(0x1B);
    // Checked before the reference below is formed, as it would otherwise be taken from a null
    // pointer.
    ASSERT_TRUE(section && section->GetEntry(0));
    Entry& classEntry = *section->GetEntry(0);
    ASSERT_EQ(classEntry.m_serviceDescriptions.size(), 2u);
    ExpectOneStep(window, "Service Description", [&] {
        EditStep step(*window.doc, "Service Description");
        // Touch comes before the erase, while the entry still holds both descriptions; this is the
        // state undo has to give back.
        step.Touch(classEntry);
        classEntry.m_serviceDescriptions.erase(classEntry.m_serviceDescriptions.begin());
        // The 0 is the index just erased. The second description has moved to that place, so its
        // translation has to go from number 2 to number 1, and that of the first has to go.
        window.commands.FollowServiceDescriptions(classEntry, 0, false);
        step.Commit();
    });
}
