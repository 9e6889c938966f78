// The form of both CompoNet sections and the form of [ControlNet Physical Layer] in a document
// window: the category that decides the units, lengths and infos, lengths matched by value,
// [CompoNet_IO] made for a slave; the units chosen among the 8-bit parameters and linked.

#include "sections/objectclass/ui/ObjectClassFormFixture.h"

#include "app/CommandIds.h"
#include "app/NewSecDlg.h"
#include "document/ItemCommands.h"
#include "model/CErrorLog.h"
#include "model/ErrorLogMessage.h"
#include "sections/ports/CNetPLEntry.h"
#include "sections/ports/CNetPLSection.h"
#include "document/EditHistory.h"
#include "sections/ports/CompoNetDevSection.h"
#include "sections/ports/CompoNetIOSection.h"
#include "sections/ports/ui/CNetPLForm.h"
#include "sections/ports/ui/CompoNetDevSectionForm.h"

#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>

using namespace FormDriver;

namespace {

using Strings = std::vector<std::string>;
using Form = CompoNetDevSectionForm;

// Drives the CompoNet form and the ControlNet physical layer form in a document window and
// compares what the controls show, what the entries hold and what a save would write. Tests open
// or create a document, show a section, then act through the controls or the application's
// commands. Entries are at times changed directly, to set up a state the form would not give or to
// leave comments that a later choice has to drop. After an undo or a paste the form is taken from
// the window again before its controls are read.
constexpr int kCategory = Form::kCategoryId;
constexpr auto kIn = Form::kInfoIds[CIK_InputInfo];
constexpr auto kOut = Form::kInfoIds[CIK_OutputInfo];

// Builds a document text from the category and the rows of [CompoNet_IO]. Empty rows leave that
// section out altogether, which the test of its creation needs.
std::string CompoNet(int category, const std::string& io)
{
    return "[CompoNet_Device]\n        Device_Category = " + std::to_string(category) + ";\n\n" +
           (io.empty() ? std::string() : "[CompoNet_IO]\n" + io + "\n");
}

class NetworkFormsTest : public ObjectClassFormFixture {
protected:
    static CompoNetDevEntry* Device(CChildFrame* frame)
    {
        auto* section = dynamic_cast<CompoNetDevSection*>(SectionOf(frame, kSectionKindCompoNetDevice));
        return section ? section->GetKeywordEntry() : nullptr;
    }
    // Null when the section is absent. Ask for the entry again after an undo, a redo or a
    // deletion, as the section it belonged to may be gone.
    static CompoNetIOEntry* IO(CChildFrame* frame)
    {
        auto* section = dynamic_cast<CompoNetIOSection*>(SectionOf(frame, kSectionKindCompoNetIO));
        return section ? section->GetKeywordEntry() : nullptr;
    }
    // Verifies the whole document and keeps the texts that begin with start, so findings from
    // other sections do not disturb a test. A null from GetAt ends the loop.
    static Strings Findings(CChildFrame* frame, const std::string& start)
    {
        CErrorLog log;
        frame->GetDocument()->Verify(&log, false);
        Strings found;
        for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i)
            if (message->m_strText.rfind(start, 0) == 0)
                found.push_back(message->m_strText);
        return found;
    }
};

}  // namespace

TEST_F(NetworkFormsTest, ShowingKeepsLengthsAsWrittenAndMatchesThemByValue)
{
    CChildFrame* frame = OpenSections(CompoNet(3, "        CompoNet_Input_Info = 1, 0x10;\n"
                                                  "        CompoNet_Output_Info = 0, 48;\n"));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(IO(frame), nullptr);
    // 0x10 bytes is legal; 48 bits is legal too, but see below.
    ExpectShowingChangesNothing(frame, {SectionOf(frame, kSectionKindCompoNetDevice),
                                        SectionOf(frame, kSectionKindCompoNetIO)});
    auto* form = Show<Form>(frame, SectionOf(frame, kSectionKindCompoNetIO));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, kCategory), "Word MIX");
    EXPECT_TRUE(Checked(form, kIn.check));
    EXPECT_EQ(Text(form, kIn.unit), "bytes");
    // The file has 0x10 and the list 16; they are matched as numbers. Showing the match does not
    // rewrite the text, as the saved row still has 0x10.
    EXPECT_EQ(Text(form, kIn.length), "16");
    EXPECT_EQ(Text(form, kOut.unit), "bits");
    EXPECT_EQ(Text(form, kOut.length), "48");
    EXPECT_EQ(Keyword(Written(frame), "CompoNet_Input_Info"), "CompoNet_Input_Info =|1,|0x10;");

    // Choosing a length stores it as the list shows it.
    Choose(form, kIn.length, "18");
    EXPECT_EQ(IO(frame)->m_strInputLength, "18");
    // Going back to 16 is a choice as well, so the row now says 16 and not the 0x10 it was read
    // with.
    Choose(form, kIn.length, "16");
    EXPECT_EQ(Keyword(Written(frame), "CompoNet_Input_Info"), "CompoNet_Input_Info =|1,|16;");
}

TEST_F(NetworkFormsTest, ALengthNoEntryMatchesIsShownWithoutChoiceAndKept)
{
    // The category was set to "<none>" after the length was written: its lists offer only 0.
    CChildFrame* frame = OpenSections(CompoNet(1, "        CompoNet_Input_Info = 1, 0x10;\n"));
    ASSERT_NE(frame, nullptr);
    auto* form = Show<Form>(frame, SectionOf(frame, kSectionKindCompoNetDevice));
    ASSERT_NE(form, nullptr);
    // "<none>" keeps the lists as they were and takes the first length of each.
    Choose(form, kCategory, "<none>");
    // The unit is bytes and 1 is the first length of its list, so it replaces the 0x10 of the
    // file.
    EXPECT_EQ(IO(frame)->m_strInputLength, "1");
    IO(frame)->m_strInputLength = "0x10";
    form = Show<Form>(frame, SectionOf(frame, kSectionKindCompoNetIO));
    EXPECT_EQ(Items(form, kIn.length), (Strings{"0"}));
    // An index of -1 is no selection. Falling back to the first row would show 0, a length the
    // entry does not have.
    EXPECT_EQ(Find<QComboBox>(form, kIn.length)->currentIndex(), -1);
    EXPECT_EQ(IO(frame)->m_strInputLength, "0x10");
}

TEST_F(NetworkFormsTest, TheCategoryDecidesUnitsLengthsAndInfos)
{
    CChildFrame* frame = OpenSections(CompoNet(3, "        CompoNet_Input_Info = 0, 80;\n"
                                                  "        CompoNet_Output_Info = 2, 4;\n"));
    ASSERT_NE(frame, nullptr);
    CompoNetIOEntry* io = IO(frame);
    auto* form = Show<Form>(frame, SectionOf(frame, kSectionKindCompoNetDevice));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Items(form, kIn.unit), (Strings{"<none>", "bits", "bytes", "words"}));
    EXPECT_EQ(Items(form, kIn.length).size(), 17u);

    // Word MIX with bits at 80, then Bit MIX: bits stay, the lengths are 2 and 4, the length 2.
    Choose(form, kCategory, "Bit MIX");
    EXPECT_EQ(Items(form, kIn.unit), (Strings{"<none>", "bits"}));
    EXPECT_EQ(Text(form, kIn.unit), "bits");
    EXPECT_EQ(Items(form, kIn.length), (Strings{"2", "4"}));
    EXPECT_EQ(io->m_nInputUnit, CLU_Bits);
    EXPECT_EQ(io->m_strInputLength, "2");
    // The output had words, which Bit MIX does not offer, so its unit moves to bits.
    EXPECT_EQ(io->m_nOutputUnit, CLU_Bits);
    EXPECT_EQ(Device(frame)->m_nDeviceCategory, CDC_BitMix);

    // Bit IN switches the output off with its comments; Repeater both, keeping the header's.
    io->m_keywordComments[CIK_OutputInfo].before = "out";
    // Field comments 0 and 1 belong to the unit and the length of the input. They go when Repeater
    // switches the input off, while the header comment belongs to the section and stays.
    io->m_fieldComments[1].behind = "length";
    io->m_headerComments.before = "header";
    Choose(form, kCategory, "Bit IN");
    EXPECT_FALSE(Checked(form, kOut.check));
    EXPECT_FALSE(Enabled(form, kOut.unit));
    EXPECT_EQ(io->m_bOutputInfo, 0);
    EXPECT_EQ(io->m_keywordComments[CIK_OutputInfo].before, "");
    io->m_fieldComments[0].before = "unit";
    Choose(form, kCategory, "Repeater");
    EXPECT_FALSE(Checked(form, kIn.check));
    EXPECT_EQ(io->m_fieldComments[0].before, "");
    EXPECT_EQ(io->m_fieldComments[1].behind, "");
    EXPECT_EQ(io->m_headerComments.before, "header");
    EXPECT_EQ(Keyword(Written(frame), "Device_Category"), "Device_Category = 7;");

    // Word IN with unit <none>, then Word MIX: the output is on without unit, and the check says so.
    Choose(form, kCategory, "Word IN");
    EXPECT_TRUE(Checked(form, kIn.check));
    // Repeater had switched the input off, so Word IN brings it back without the unit it had
    // before.
    EXPECT_EQ(Text(form, kIn.unit), "<none>");
    Choose(form, kCategory, "Word MIX");
    EXPECT_TRUE(Checked(form, kOut.check));
    EXPECT_EQ(Text(form, kOut.unit), "<none>");
    EXPECT_EQ(Items(form, kOut.length), (Strings{"0"}));
    const Strings findings = Findings(frame, "[CompoNet_IO] - CompoNet_Output_Info - Length Unit");
    EXPECT_EQ(findings, (Strings{"[CompoNet_IO] - CompoNet_Output_Info - Length Unit: Not Specified."}));

    // A unit offers its lengths and stores the smallest.
    Choose(form, kOut.unit, "words");
    EXPECT_EQ(Items(form, kOut.length).front(), "1");
    EXPECT_EQ(io->m_nOutputUnit, CLU_Words);
    EXPECT_EQ(io->m_strOutputLength, "1");

    // Clearing an info drops its comments; checking it again starts without unit.
    io->m_keywordComments[CIK_OutputInfo].behind = "gone";
    Click(form, kOut.check);
    EXPECT_EQ(io->m_keywordComments[CIK_OutputInfo].behind, "");
    Click(form, kOut.check);
    EXPECT_TRUE(Enabled(form, kOut.unit));
    EXPECT_EQ(Text(form, kOut.unit), "<none>");
    EXPECT_EQ(io->m_nOutputUnit, CLU_NotSpecified);
}

TEST_F(NetworkFormsTest, ASlaveCategoryCreatesCompoNetIO)
{
    CChildFrame* frame = OpenSections(CompoNet(0, ""));
    ASSERT_NE(frame, nullptr);
    auto* form = Show<Form>(frame, SectionOf(frame, kSectionKindCompoNetDevice));
    ASSERT_NE(form, nullptr);
    // There is no [CompoNet_IO] to hold the infos yet, so their controls are off.
    EXPECT_FALSE(Enabled(form, kIn.check));
    Choose(form, kCategory, "<none>");
    EXPECT_EQ(IO(frame), nullptr);
    Choose(form, kCategory, "Bit OUT");
    // Bit OUT has an output and no input, so the new section starts with the output switched on
    // and its unit still to be chosen.
    ASSERT_NE(IO(frame), nullptr);
    EXPECT_TRUE(Checked(form, kOut.check));
    EXPECT_FALSE(Checked(form, kIn.check));
    EXPECT_EQ(IO(frame)->m_bOutputInfo, 1);
    EXPECT_EQ(IO(frame)->m_bInputInfo, 0);
    EXPECT_NE(frame->GetDocument()->BuildSaveBytes().find("[CompoNet_IO]"), std::string::npos);
    EXPECT_EQ(Findings(frame, "[CompoNet_IO] - CompoNet_Output_Info - Length Unit"),
              (Strings{"[CompoNet_IO] - CompoNet_Output_Info - Length Unit: Not Specified."}));

    // The choice with the section it made is one step: undone, the section goes and the form
    // shows the category and the infos as before; redone, both are back.
    EditHistory& history = frame->GetDocument()->History();
    const std::string created = frame->GetDocument()->BuildSaveBytes();
    EXPECT_EQ(history.UndoLabel(), "Device Category");
    // One undo has to take back both the section and the category. As two steps, the first undo
    // would leave one of them standing.
    history.Undo();
    EXPECT_EQ(IO(frame), nullptr);
    EXPECT_EQ(Device(frame)->m_nDeviceCategory, CDC_NotSpecified);
    // The form is taken from the window again, as the old pointer may not outlive the undo.
    form = dynamic_cast<Form*>(frame->GetFormPane());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, kCategory), "<none>");
    EXPECT_FALSE(Enabled(form, kOut.check));
    history.Redo();
    EXPECT_EQ(frame->GetDocument()->BuildSaveBytes(), created);
    form = dynamic_cast<Form*>(frame->GetFormPane());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, kCategory), "Bit OUT");
    EXPECT_TRUE(Checked(form, kOut.check));

    // The comment buttons of the new section work at once.
    std::string label;
    // The answer has to be lined up before the click, because the comment dialog opens within it.
    AnswerComment(script, &label, "io", nullptr);
    Click(form, Form::kIOCommentId);
    EXPECT_EQ(label, "[CompoNet_IO]");
    EXPECT_EQ(IO(frame)->m_headerComments.before, "io");

    // Deleting [CompoNet_IO] while the device is shown leaves the form without it.
    script.ThenBox(QMessageBox::Yes);
    frame->GetItemCommands().OnDeleteItem(SectionOf(frame, kSectionKindCompoNetIO));
    ASSERT_EQ(IO(frame), nullptr);
    form = Show<Form>(frame, SectionOf(frame, kSectionKindCompoNetDevice));
    EXPECT_FALSE(Enabled(form, kOut.check));
    // Master is no slave category, so unlike Bit OUT it does not bring the deleted section back.
    Choose(form, kCategory, "Master");
    EXPECT_EQ(IO(frame), nullptr);
}

TEST_F(NetworkFormsTest, CompoNetIOWithoutTheDeviceSection)
{
    CChildFrame* frame = OpenSections("[CompoNet_IO]\n        CompoNet_Input_Info = 1, 4;\n\n");
    ASSERT_NE(frame, nullptr);
    auto* form = Show<Form>(frame, SectionOf(frame, kSectionKindCompoNetIO));
    ASSERT_NE(form, nullptr);
    // The category is kept in [CompoNet_Device]. Without that section there is nowhere to store it
    // or its comment, so both controls are off.
    EXPECT_FALSE(Enabled(form, kCategory));
    EXPECT_FALSE(Enabled(form, Form::kCategoryCommentId));
    EXPECT_EQ(Text(form, kCategory), "<none>");
    EXPECT_EQ(Items(form, kIn.unit), (Strings{"<none>", "bits", "bytes", "words"}));
    EXPECT_EQ(Items(form, kIn.length), (Strings{"0"}));
}

namespace {

// Param3 and Param4 are USINT, Param5 SINT, Param6 UINT.
const std::string kParams = "[Params]\n"
                            "        Param3 = 0,,,0x0000,0xC6,1,\"Three\",\"\",\"\",0,100,5;\n"
                            "        Param4 = 0,,,0x0000,0xC6,1,\"Four\",\"\",\"\",0,100,5;\n"
                            "        Param5 = 0,,,0x0000,0xC2,1,\"Five\",\"\",\"\",0,100,5;\n"
                            "        Param6 = 0,,,0x0000,0xC7,2,\"Six\",\"\",\"\",0,100,5;\n\n";
const std::string kPhysicalLayer = "[ControlNet Physical Layer]\n"
                                   "        Delay1 = Param3, 0x10, 20;\n\n";

}  // namespace

TEST_F(NetworkFormsTest, TheUnitsAreChosenAmongTheEightBitParameters)
{
    CChildFrame* frame = OpenSections(kParams + kPhysicalLayer);
    ASSERT_NE(frame, nullptr);
    Section* section = SectionOf(frame, kSectionKindControlNetPhysicalLayer);
    ASSERT_NE(section, nullptr);
    ExpectShowingChangesNothing(frame, {section});
    auto* entry = static_cast<CNetPLSection*>(section)->GetKeywordEntry();
    Section* params = SectionOf(frame, kSectionKindParams);
    auto* form = Show<CNetPLForm>(frame, section);
    ASSERT_NE(form, nullptr);
    // Param6 is a UINT of two bytes and is left out; the signed SINT is listed along with USINT.
    EXPECT_EQ(Column(form, CNetPLForm::kUnitsListId, 0), (Strings{"Param3", "Param4", "Param5"}));
    EXPECT_EQ(Column(form, CNetPLForm::kUnitsListId, 1), (Strings{"Three", "Four", "Five"}));
    EXPECT_EQ(Column(form, CNetPLForm::kUnitsListId, 2), (Strings{"USINT", "USINT", "SINT"}));
    EXPECT_EQ(Text(form, CNetPLForm::kUnitsId), "Param3");
    // The field shows the text as written, while the row saved after the edits below has 16 for
    // the same value.
    EXPECT_EQ(Text(form, CNetPLForm::kMinDelayId), "0x10");

    Entry* param3 = params->FindEntryByKeyword("Param3");
    Entry* param4 = params->FindEntryByKeyword("Param4");
    SelectRow(form, CNetPLForm::kUnitsListId, 1);
    EXPECT_EQ(entry->m_pUnitsParam, param4);
    EXPECT_EQ(Text(form, CNetPLForm::kUnitsId), "Param4");
    // The link runs both ways: the entry points to its parameter and the parameter lists the
    // entry. A new choice must change both sides, taking the entry off Param3 and adding it to
    // Param4 just once.
    EXPECT_TRUE(param3->m_links.empty());
    ASSERT_EQ(param4->m_links.size(), 1u);
    EXPECT_EQ(param4->m_links.front(), entry);
    Type(form, CNetPLForm::kMaxDelayId, "30");
    EXPECT_EQ(Keyword(Written(frame), "Delay1"), "Delay1 =|Param4,|16,|30;");

    // A parameter the form still lists goes from the list when it is deleted.
    frame->GetItemCommands().RemoveItem(params, param4);
    // Deleting the parameter clears the pointer, which would otherwise lead to a removed entry.
    // The open list loses its row at once, before the form is shown again.
    EXPECT_EQ(entry->m_pUnitsParam, nullptr);
    EXPECT_EQ(Column(form, CNetPLForm::kUnitsListId, 0), (Strings{"Param3", "Param5"}));
    form = Show<CNetPLForm>(frame, section);
    EXPECT_EQ(Column(form, CNetPLForm::kUnitsListId, 0), (Strings{"Param3", "Param5"}));
    EXPECT_EQ(Text(form, CNetPLForm::kUnitsId), "<None>");

    std::string label;
    AnswerComment(script, &label, "u", nullptr);
    Click(form, CNetPLForm::kUnitsCommentId);
    // With no parameter chosen, the label has dots in place of a keyword.
    EXPECT_EQ(label, "...,");
    AnswerComment(script, &label, "k", nullptr);
    Click(form, CNetPLForm::kKeywordCommentId);
    EXPECT_EQ(label, "Delay1 =");
}

TEST_F(NetworkFormsTest, UndoOfAUnitsChoiceGivesTheFileBackAndEnds)
{
    // The row chosen is the edit: Edit > Undo puts the row back as it was, and putting it back
    // chooses nothing again.
    CChildFrame* frame = OpenSections(kParams + kPhysicalLayer);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    EditHistory& history = doc->History();
    Section* section = SectionOf(frame, kSectionKindControlNetPhysicalLayer);
    auto* form = Show<CNetPLForm>(frame, section);
    ASSERT_NE(form, nullptr);
    const std::string input = doc->BuildSaveBytes();
    const size_t steps = history.Count();
    auto* units = Find<QTableWidget>(form, CNetPLForm::kUnitsListId);
    // The table is captured by reference, so once units is fetched again the lambda reads the new
    // one. A selected row has a selected cell in each column; looking at column 0 gives each row
    // once.
    auto selectedRows = [&] {
        std::vector<int> rows;
        for (const QTableWidgetItem* cell : units->selectedItems())
            if (cell->column() == 0)
                rows.push_back(cell->row());
        return rows;
    };
    EXPECT_EQ(selectedRows(), std::vector<int>{0});

    SelectRow(form, CNetPLForm::kUnitsListId, 1);
    const std::string chosen = doc->BuildSaveBytes();
    EXPECT_EQ(Keyword(chosen, "Delay1"), "Delay1 =|Param4,|16,|20;");
    EXPECT_EQ(history.Count(), steps + 1);
    EXPECT_EQ(history.UndoLabel(), "Select Units from the list");

    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(doc->BuildSaveBytes(), input);
    EXPECT_FALSE(doc->IsModified());
    // The index goes back while the count stays, as the undone step is kept for redo. Selecting
    // the old row again must not count as a choice, or each undo would be followed by a new step.
    EXPECT_EQ(history.Index(), steps);
    EXPECT_EQ(history.Count(), steps + 1) << "the undo made a step of its own";
    form = FormOf<CNetPLForm>(frame);
    ASSERT_NE(form, nullptr);
    units = Find<QTableWidget>(form, CNetPLForm::kUnitsListId);
    EXPECT_EQ(Text(form, CNetPLForm::kUnitsId), "Param3");
    EXPECT_EQ(selectedRows(), std::vector<int>{0});
    // Nothing further to undo: the file stays as it was read.
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(doc->BuildSaveBytes(), input);
    EXPECT_EQ(history.Index(), steps);

    app.OnCommand(CommandId::EditRedo);
    EXPECT_EQ(doc->BuildSaveBytes(), chosen);
    EXPECT_EQ(history.Index(), steps + 1);
    EXPECT_EQ(history.Count(), steps + 1);
    // Form and table are not fetched again here: the redo updates the ones already open.
    EXPECT_EQ(Text(form, CNetPLForm::kUnitsId), "Param4");
    EXPECT_EQ(selectedRows(), std::vector<int>{1});
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(doc->BuildSaveBytes(), input);
    EXPECT_EQ(history.Count(), steps + 1);
}

TEST_F(NetworkFormsTest, TheUnitsListFollowsAPasteWhileItIsShown)
{
    // [ControlNet Physical Layer] is shown without a parameter to list; [Params] is pasted in.
    CChildFrame* source = OpenSections(kParams + kPhysicalLayer);
    ASSERT_NE(source, nullptr);
    CTARNODoc* from = source->GetDocument();
    from->m_networkType = NetworkType::ControlNet;
    // The target gets the network type and safety setting of the source, so the two documents
    // agree in both.
    CChildFrame* target = NewDocument(NetworkType::ControlNet, from->m_bSafety);
    ASSERT_NE(target, nullptr);
    // Prepared before the command, because the dialog is answered while AddSection runs. The title
    // is matched exactly, so a section with a similar name is not picked.
    script.ThenEdit([](QWidget* modal) {
        auto* list = modal->findChild<QListWidget*>(QString::number(NewSecDlg::kListId));
        list->setCurrentItem(list->findItems(QStringLiteral("[ControlNet Physical Layer]"), Qt::MatchExactly).value(0));
    });
    app.OnCommand(CommandId::AddSection);
    auto* form = FormOf<CNetPLForm>(target);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Column(form, CNetPLForm::kUnitsListId, 0).empty());

    // Copy and paste act on the active window, so each needs its own Activate; copy also takes the
    // item selected in the tree.
    Activate(source);
    source->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*SectionOf(source, kSectionKindParams)));
    app.OnCommand(CommandId::CopyItem);
    Activate(target);
    // The physical layer must still be the item shown, or the paste would prove nothing about an
    // open list.
    ASSERT_EQ(target->GetFormItem(), SectionOf(target, kSectionKindControlNetPhysicalLayer));
    app.OnCommand(CommandId::PasteItem);
    ASSERT_NE(SectionOf(target, kSectionKindParams), nullptr);
    form = FormOf<CNetPLForm>(target);
    ASSERT_NE(form, nullptr);
    // No Show call came in between, so the paste itself has filled the list, again without Param6.
    EXPECT_EQ(Column(form, CNetPLForm::kUnitsListId, 0), (Strings{"Param3", "Param4", "Param5"}));
}
