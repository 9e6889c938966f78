// The form of a SelectionN block: what it shows without changing anything, the selection value
// and its mirror, the block's entries added, deleted and moved with all kinds renumbered and
// [Internationalization] in step, the Input/Output edit dialog on copies, the vendor-specific
// entries and the comments.

#include "sections/dnet_io/ui/DeviceNetIOFormFixture.h"

#include "document/EditHistory.h"
#include "editors/ui/AuxAddEntryDlg.h"
#include "sections/dnet_io/ui/IOEntriesGroup.h"
#include "sections/dnet_io/ui/InputOutputEditDlg.h"
#include "sections/dnet_io/ui/VariantIOInfoEntryForm.h"
#include "sections/vendor/ui/VendSpecEntryEditDlg.h"

#include <QFile>
#include <QListWidget>
#include <QTimer>

#include <functional>

using namespace FormDriver;
using F = VariantIOInfoEntryForm;
using D = InputOutputEditDlg;

namespace {

// Selection1 holds both sets, and the gaps between its numbers and names carry the tests. PollInfo
// = 0x0001, 1, 2 refers to entries by number, so Poll produces Input1 and consumes Output2, while
// PollInfoExa = 0x0001, 2, 1 means InputExa2 and OutputExa1. Selection2 repeats the keyword Input1
// and has no Exa entries, and 9_Outside stands after the last block. Many expectations below
// depend on these names, masks and their order.
const std::string kVariants = "[Variant_IO_Info]\n"
                              "        Selector = Param1;\n"
                              "        Selection1 = 1;\n"
                              "        Default = 0x0011;\n"
                              "        PollInfo = 0x0001, 1, 2;\n"
                              "        PollInfoExa = 0x0001, 2, 1;\n" +
                              IOLine("Input1", "2", "0x0001", "In one") + IOLine("Input2", "2", "0x0001", "In two") +
                              IOLine("Input3", "2", "0x0001", "In three") + IOLine("Output1", "2", "0x0001", "Out one") +
                              IOLine("Output2", "2", "0x0001", "Out two") +
                              IOLine("InputExa1", "param3", "0x0004", "Exa one", "param1") +
                              IOLine("InputExa2", "2", "0x0004", "Exa two") +
                              IOLine("InputExa3", "2", "0x0004", "Exa three") +
                              IOLine("OutputExa1", "2", "0x0001", "Exa out") +
                              "        1_BlockVendor = 5, 6;\n"
                              "        EndSelection1 = 1;\n"
                              "        Selection2 = 2;\n"
                              "        Default = 0x0001;\n" +
                              IOLine("Input1", "2", "0x0001", "Second in") +
                              "        EndSelection2 = 2;\n"
                              "        9_Outside = 9;\n";

// The row ids of the grid's Poll row: keyword Comment, Poll box, mask Comment, producing, its
// Comment, consuming, its Comment.
constexpr int kPollComment = 1417, kPollMask = 1422, kPollProducing = 1454, kPollConsuming = 1464,
              kPollConsumingComment = 1469;
// The Strobe row stands for a line that the test text leaves out, so its mask starts at zero.
constexpr int kStrobeMask = 1428, kStrobeConsuming = 1499;

// Runs work on the dialog once the script's answer has returned, so that a dialog that work
// opens from it is answered by the script too.
void AfterAnswer(QWidget* modal, std::function<void()> work)
{
    // The modal is the timer's context object, so Qt drops the work if the dialog is destroyed
    // before the event loop gets to it.
    QTimer::singleShot(0, modal, std::move(work));
}

// Tests call OpenBlock or OpenTranslatedBlock first, which fill m_section and m_block; the other
// helpers read the model through these. A test can then compare three views of one change: the
// widgets of the form, the entries in memory and the text from Bytes().
class VariantIOInfoEntryFormTest : public DeviceNetIOFormFixture {
protected:
    // Opens the document on the first call only. Once m_frame is set, sections is ignored and the
    // call just shows another block of the same document, which is how a test moves from
    // Selection1 to Selection2. Returns null when the document, the section or the block can't be
    // had, so callers assert on the result.
    VariantIOInfoEntryForm* OpenBlock(const char* keyword = "Selection1", const std::string& sections = kVariants)
    {
        if (!m_frame && !OpenDnet(sections))
            return nullptr;
        m_section = SectionOf(kSectionKindVariantIOInfo);
        // The cast is unchecked: keyword has to name a SelectionN block.
        m_block = m_section ? static_cast<VariantIOInfoEntry*>(m_section->FindEntryByKeyword(keyword)) : nullptr;
        return m_block ? Show<VariantIOInfoEntryForm>(m_frame, m_block) : nullptr;
    }
    // The test file whose blocks' entries [Internationalization] translates.
    VariantIOInfoEntryForm* OpenTranslatedBlock()
    {
        QFile file(QStringLiteral(TARNO_TEST_DATA_DIR "/intl-selections.eds"));
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        // Setting m_frame here keeps OpenBlock from opening kVariants, so it looks up Selection1
        // in this file instead.
        m_frame = OpenText(file.readAll().toStdString(), "selections.eds");
        return OpenBlock();
    }
    // Needs m_block, so it may be called only after a block was opened successfully.
    IOInfoSection& Body() const { return m_block->GetBody(); }
    // Looks an entry up by its present keyword. Adding, deleting and moving renumber the entries,
    // so the same keyword can give a different entry afterwards; keep the pointer to follow one
    // entry.
    IOInfoEntry* BodyEntry(const char* keyword) const
    {
        return static_cast<IOInfoEntry*>(Body().FindEntryByKeyword(keyword));
    }
    // Column 0 holds the keywords and column 1 the names. After a renumbering the keywords look
    // the same again, so the names tell which entry went where.
    std::vector<std::string> Rows(const QWidget* form, int column = 0) const
    {
        return Column(form, F::kListId, column);
    }

    // Both point into the open document and are looked up again by each OpenBlock call.
    Section* m_section = nullptr;
    VariantIOInfoEntry* m_block = nullptr;
};

}  // namespace

TEST_F(VariantIOInfoEntryFormTest, ShowsTheBlockAndShowingChangesNothing)
{
    VariantIOInfoEntryForm* form = OpenBlock();
    ASSERT_NE(form, nullptr);
    // A line without a mask holds comments set in the model.
    Body().m_lines[1].m_keywordComments = {"strobe", ""};
    // The model was changed behind the form's back, so the block is shown again to make the form
    // read it.
    form = Show<VariantIOInfoEntryForm>(m_frame, m_block);
    EXPECT_EQ(Text(form, F::kTitleId), "[Variant_IO_Info] Entries - Selection1");
    EXPECT_EQ(Text(form, F::kSelectionValueId), "1");
    EXPECT_EQ(Text(form, F::kEndSelectionValueId), "1");
    // Default = 0x0011 has bits 0 and 4 set, and the id of a box is the base id plus its bit
    // number.
    EXPECT_TRUE(Checked(form, F::kDefaultMaskId));
    EXPECT_TRUE(Checked(form, F::kDefaultMaskId + 4));
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"Input1", "Input2", "Input3", "Output1", "Output2"}));
    EXPECT_EQ(Text(form, kPollProducing), "Input1");
    EXPECT_EQ(Text(form, kPollConsuming), "Output2");
    // Without a mask the line has no connection to choose, but its mask boxes must stay usable or
    // the line could not be switched on.
    EXPECT_FALSE(Enabled(form, kStrobeConsuming));
    EXPECT_TRUE(Enabled(form, kStrobeMask));
    EXPECT_EQ(Column(form, F::kVendorListId, 0), (std::vector<std::string>{"1_BlockVendor"}));
    // The list shows the fields without the blank that the file has after the comma.
    EXPECT_EQ(Column(form, F::kVendorListId, 1), (std::vector<std::string>{"5,6;"}));
    // The tree lists the blocks and the entry outside them, not the entries inside a block.
    EXPECT_EQ(TreeEntries(*m_section), (std::vector<std::string>{"Selection1", "Selection2", "9_Outside"}));

    // The set chosen stays when another block is shown.
    Click(form, IOEntriesGroup::kExaId);
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"InputExa1", "InputExa2", "InputExa3", "OutputExa1"}));
    // The Poll row keeps its ids in both sets; with Exa chosen it shows PollInfoExa, whose
    // producing number 2 is InputExa2.
    EXPECT_EQ(Text(form, kPollProducing), "InputExa2");
    form = OpenBlock("Selection2");
    EXPECT_TRUE(form->Exa());
    // Selection2 has no Exa entries, so an empty list shows that the Exa set is still the one in
    // use.
    EXPECT_EQ(Rows(form), (std::vector<std::string>{}));
    Click(form, IOEntriesGroup::kStandardId);
    EXPECT_EQ(Rows(form, 1), (std::vector<std::string>{"Second in"}));
    EXPECT_FALSE(Doc()->IsModified());

    ExpectShowingChangesNothing(m_frame, {m_section->GetEntry(0), m_section->GetEntry(1)});
    EXPECT_EQ(m_section->GetEntry(0)->m_strName, "");
    // Clearing a mask by a click drops the comments of its line, as TheGridAndTheComments checks.
    // Merely showing a line whose mask is already zero must not do so.
    EXPECT_EQ(static_cast<VariantIOInfoEntry*>(m_section->GetEntry(0))->GetBody().m_lines[1].m_keywordComments.before,
              "strobe");
}

TEST_F(VariantIOInfoEntryFormTest, TheEndSelectionValueMirrorsTheSelectionValue)
{
    VariantIOInfoEntryForm* form = OpenBlock();
    ASSERT_NE(form, nullptr);
    Type(form, F::kSelectionValueId, "12");
    EXPECT_EQ(Text(form, F::kEndSelectionValueId), "12");
    EXPECT_EQ(m_block->m_strSelectionValue, "12");
    EXPECT_TRUE(Doc()->IsModified());
    const std::string bytes = Bytes();
    EXPECT_EQ(Keyword(bytes, "Selection1"), "Selection1 = 12;");
    // The mirror has to reach the written text too, where the opening and the closing line of the
    // block carry the same value.
    EXPECT_EQ(Keyword(bytes, "EndSelection1"), "EndSelection1 = 12;");
    // Digits only: a text with another character is refused.
    Type(form, F::kSelectionValueId, "1x");
    // The text is refused as a whole: the value stays 12 and is not cut to 1.
    EXPECT_EQ(m_block->m_strSelectionValue, "12");
}

TEST_F(VariantIOInfoEntryFormTest, AddAndDeleteEntriesOfTheBody)
{
    VariantIOInfoEntryForm* form = OpenBlock();
    ASSERT_NE(form, nullptr);
    // Only Output2 is left of the Outputs: three Outputs from 1 add Output1 and Output3.
    Body().RemoveEntry(BodyEntry("Output1"));
    // Removing the entry directly in the model does not go through the form, hence the second
    // Show.
    form = Show<VariantIOInfoEntryForm>(m_frame, m_block);
    // Row 1 of the type list picks the Outputs of the set shown. Count 3 from start 1 asks for
    // Output1, Output2 and Output3.
    ClickEditing(script, form, F::kAddId, [](QWidget* modal) {
        Find<QListWidget>(modal, AuxAddEntryDlg::kTypeListId)->setCurrentRow(1);
        Type(modal, AuxAddEntryDlg::kCountId, "3");
        Type(modal, AuxAddEntryDlg::kStartId, "1");
    });
    // The number already taken is reported and skipped; it does not stop the other two from being
    // added.
    EXPECT_EQ(script.seen.back(), "TARNO|Output2 already exists. It can't be added.");
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"Input1", "Input2", "Input3", "Output1", "Output2", "Output3"}));
    // The added entries have no name yet, and Out two shows that the existing Output2 was not
    // overwritten.
    EXPECT_EQ(Rows(form, 1), (std::vector<std::string>{"In one", "In two", "In three", "", "Out two", ""}));
    EXPECT_EQ(TreeEntries(*m_section), (std::vector<std::string>{"Selection1", "Selection2", "9_Outside"}));
    EXPECT_TRUE(Doc()->IsModified());

    // Deleting InputExa2 closes every gap, of the other kinds too.
    Body().RemoveEntry(BodyEntry("Output1"));
    Click(form, IOEntriesGroup::kExaId);
    // Row 1 of the Exa list is InputExa2, the entry that PollInfoExa produces.
    SelectRow(form, F::kListId, 1);
    ClickAnswering(script, form, F::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(script.seen.back(),
              "Delete Input/Output Entry|Are you sure?\n\nNOTE: The Input(Exa)N/Output(Exa)N will be renumbered "
              "starting at one and increment by one.");
    EXPECT_EQ(Rows(form, 1), (std::vector<std::string>{"Exa one", "Exa three", "Exa out"}));
    // The Exa set was on screen, yet the gap left by Output1 is closed as well: Out two moves from
    // Output2 to Output1 and the unnamed Output3 becomes Output2. InputExa3 moves up to InputExa2.
    EXPECT_EQ(Labels(Body()), (std::vector<std::string>{"Input1 In one", "Input2 In two", "Input3 In three",
                                                        "Output1 Out two", "Output2", "InputExa1 Exa one",
                                                        "InputExa2 Exa three", "OutputExa1 Exa out", "1_BlockVendor"}));
    // The deleted entry was the producing one, so its number is written as 0. It must not stay 2,
    // which would now silently mean Exa three.
    EXPECT_NE(Bytes().find("        PollInfoExa =\r\n                0x0001,\r\n                0,"), std::string::npos);
}

TEST_F(VariantIOInfoEntryFormTest, ADropMovesWithinTheGroupAndTheGridsFollow)
{
    VariantIOInfoEntryForm* form = OpenBlock();
    ASSERT_NE(form, nullptr);
    const std::string before = Bytes();
    // The second argument is the row before which the entry is dropped, counted before the move.
    // Dropping row 0 at row 3, in front of Output1, therefore makes In one the last of the three
    // Inputs.
    form->DropRow(0, 3);
    EXPECT_EQ(Rows(form, 1), (std::vector<std::string>{"In two", "In three", "In one", "Out one", "Out two"}));
    // The reference follows the entry, not the number: In one was Input1 and is now Input3.
    EXPECT_EQ(Text(form, kPollProducing), "Input3");
    EXPECT_TRUE(Doc()->IsModified());
    // One step: undone, the order, the numbers and the grid are back; redone, moved again.
    const std::string moved = Bytes();
    Doc()->History().Undo();
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Rows(form, 1), (std::vector<std::string>{"In one", "In two", "In three", "Out one", "Out two"}));
    EXPECT_EQ(Text(form, kPollProducing), "Input1");
    Doc()->History().Redo();
    EXPECT_EQ(Bytes(), moved);
    EXPECT_EQ(Text(form, kPollProducing), "Input3");
    Click(form, IOEntriesGroup::kExaId);
    form->DropRow(0, 3);
    // PollInfoExa refers to Exa two, which moves up from InputExa2 to InputExa1 when Exa one goes
    // behind it.
    EXPECT_EQ(Rows(form, 1), (std::vector<std::string>{"Exa two", "Exa three", "Exa one", "Exa out"}));
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"InputExa1", "InputExa2", "InputExa3", "OutputExa1"}));
    EXPECT_EQ(Text(form, kPollProducing), "InputExa1");
}

TEST_F(VariantIOInfoEntryFormTest, TheEditDialogWritesBackOnOkOnly)
{
    VariantIOInfoEntryForm* form = OpenBlock();
    ASSERT_NE(form, nullptr);
    Click(form, IOEntriesGroup::kExaId);
    // The pointer is kept across all the dialogs below, so OK has to write into this very entry
    // and not put a new one in its place.
    IOInfoEntry* entry = BodyEntry("InputExa1");
    // Every field and comment of the entry.
    auto snapshot = [entry] {
        std::string text = entry->m_strName + "|" + entry->m_strSize + "|" + entry->m_strConnPath + "|" +
                           std::to_string(entry->m_wMask) + "|" + entry->m_keywordComments.before + "|" +
                           entry->m_keywordComments.behind;
        for (const CommentPair& field : entry->m_fieldComments)
            text += "|" + field.before + "|" + field.behind;
        return text;
    };
    const std::string before = snapshot();

    // Cancel after a comment was edited leaves the entry as it was.
    script.Then([](QWidget* modal) {
        // The comment button opens a second dialog from within the first. The click waits until
        // this answer has returned, so that the next queued answer can serve the second dialog.
        AfterAnswer(modal, [modal] {
            Click(modal, D::kKeywordCommentId);
            Type(modal, D::kNameId, "Changed");
            Click(modal, IDCANCEL);
        });
    });
    // Answers are queued in the order in which the dialogs appear, and before the double click
    // that opens the first one.
    AnswerComment(script, nullptr, "new", "comment");
    DoubleClickRow(form, F::kListId, 0);
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(Doc()->IsModified());

    // OK: what the dialog showed and what was typed, Size and path cut but not looked up.
    struct Shown {
        std::string title, size, path;
        std::vector<std::string> sizes;
    } shown;
    std::string label;
    script.Then([&](QWidget* modal) {
        shown = {Text(modal, D::kTitleId), Text(modal, D::kSizeId), Text(modal, D::kPathId), Items(modal, D::kSizeId)};
        // The modal is captured by value because this work runs after the enclosing lambda has
        // returned.
        AfterAnswer(modal, [modal] {
            Click(modal, D::kKeywordCommentId);
            Type(modal, D::kNameId, "Exa first");
            Type(modal, D::kSizeId, "16 bytes");
            Choose(modal, D::kPathId, "Assem5 - In");
            Click(modal, D::kMaskIds[4]);
            ModalScript::AnswerAsUsual(modal);
        });
    });
    AnswerComment(script, &label, "kw", nullptr);
    SelectRow(form, F::kListId, 0);
    Click(form, F::kEditId);
    EXPECT_EQ(shown.title, "[Variant_IO_Info] Entry - InputExa1");
    // The file says param3; the dialog shows the reference in its usual spelling together with the
    // parameter's name.
    EXPECT_EQ(shown.size, "Param3 - Three");
    EXPECT_EQ(shown.path, "Param1 - Size");
    EXPECT_EQ(shown.sizes, (std::vector<std::string>{"<None>", "Param1 - Size", "Param3 - Three"}));
    EXPECT_EQ(label, "InputExa1 =");
    EXPECT_EQ(entry->m_strName, "Exa first");
    // What follows the first word is cut: "16 bytes" gives 16, and "Assem5 - In" gives Assem5.
    EXPECT_EQ(entry->m_strSize, "16");
    EXPECT_EQ(entry->m_strConnPath, "Assem5");
    // The entry had 0x0004 from the file, and the click on box 4 adds 0x0010.
    EXPECT_EQ(entry->m_wMask, 0x0014);
    EXPECT_EQ(entry->m_keywordComments.before, "kw");
    EXPECT_EQ(Rows(form, 1)[0], "Exa first");
    EXPECT_TRUE(Doc()->IsModified());

    // A typed reference keeps its letter case; a Standard entry offers nothing.
    script.Then([](QWidget* modal) {
        Type(modal, D::kSizeId, "param1");
        ModalScript::AnswerAsUsual(modal);
    });
    DoubleClickRow(form, F::kListId, 0);
    // The lower case typed here is stored as it is, although the dialog shows such a reference as
    // "Param1 - Size".
    EXPECT_EQ(entry->m_strSize, "param1");
    Click(form, IOEntriesGroup::kStandardId);
    std::vector<std::string> sizes;
    script.Then([&sizes](QWidget* modal) {
        sizes = Items(modal, D::kSizeId);
        Click(modal, IDCANCEL);
    });
    DoubleClickRow(form, F::kListId, 0);
    // The same box offered two parameters for the Exa entry above, so the choices depend on the
    // set the entry belongs to.
    EXPECT_EQ(sizes, (std::vector<std::string>{"<None>"}));
}

TEST_F(VariantIOInfoEntryFormTest, TranslationsFollowTheEntriesOfTheBlock)
{
    VariantIOInfoEntryForm* form = OpenTranslatedBlock();
    ASSERT_NE(form, nullptr);
    Section* intl = SectionOf(kSectionKindInternationalization);
    ASSERT_NE(intl, nullptr);
    // The counts and the text before any change are what the later steps are measured against.
    const int count = m_block->m_nIntlEntryCount;
    const int translations = intl->GetEntryListSize();
    const std::string original = Bytes();

    // Renamed in the dialog: the translation takes the name; one step gives both back.
    script.Then([](QWidget* modal) {
        Type(modal, D::kNameId, "Speed outward");
        ModalScript::AnswerAsUsual(modal);
    });
    DoubleClickRow(form, F::kListId, 1);
    Entry* output = BodyEntry("Output1");
    // Guards the front() below: without a linked translation the test has to stop here.
    ASSERT_FALSE(output->m_links.empty());
    EXPECT_EQ(output->m_links.front()->m_strName, "Speed outward");
    const std::string renamed = Bytes();
    EditHistory& history = Doc()->History();
    EXPECT_EQ(history.UndoLabel(), "Edit Output1");
    history.Undo();
    // Comparing the whole text shows that a single undo took back both the entry's name and the
    // one in the translation.
    EXPECT_EQ(Bytes(), original);
    EXPECT_EQ(Rows(form, 1)[1], "Speed out");
    history.Redo();
    EXPECT_EQ(Bytes(), renamed);

    // Deleted: the references first, then the translation goes and the block counts one less.
    SelectRow(form, F::kListId, 0);
    ClickAnswering(script, form, F::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(script.seen.back(), "Notice - Current References");
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"Output1"}));
    // The block keeps its own count of translated entries, which has to move together with the
    // size of [Internationalization].
    EXPECT_EQ(m_block->m_nIntlEntryCount, count - 1);
    EXPECT_EQ(intl->GetEntryListSize(), translations - 1);
    const std::string bytes = Bytes();
    // Only the text that belonged to the deleted entry may go; the other translations must survive
    // the renumbering.
    EXPECT_EQ(bytes.find("Drehzahl ein"), std::string::npos);
    EXPECT_NE(bytes.find("Drehzahl aus"), std::string::npos);
    EXPECT_NE(bytes.find("Lage"), std::string::npos);

    // Undone, the entry comes back with its translation, its references and its number.
    history.Undo();
    // The delete is a step of its own, so undoing it leads back to the renamed state and not to
    // the original text.
    EXPECT_EQ(Bytes(), renamed);
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"Input1", "Output1"}));
    EXPECT_EQ(m_block->m_nIntlEntryCount, count);
    EXPECT_EQ(intl->GetEntryListSize(), translations);
    history.Redo();
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"Output1"}));
}

TEST_F(VariantIOInfoEntryFormTest, VendorSpecificEntriesOfTheBlock)
{
    VariantIOInfoEntryForm* form = OpenBlock();
    ASSERT_NE(form, nullptr);
    // A new entry is named with the document's vendor id, the VendCode of its [Device].
    Click(form, F::kVendorAddId);
    EXPECT_EQ(Column(form, F::kVendorListId, 0), (std::vector<std::string>{"1_BlockVendor", "1_Vendor_Specific"}));
    EXPECT_EQ(Column(form, F::kVendorListId, 1), (std::vector<std::string>{"5,6;", "<no fields>"}));
    EXPECT_TRUE(Doc()->IsModified());

    // The answer is queued before the Edit button is clicked, because the dialog opens during that
    // click.
    script.Then([](QWidget* modal) {
        Type(modal, VendSpecEntryEditDlg::kKeywordId, "1_Renamed");
        ModalScript::AnswerAsUsual(modal);
    });
    SelectRow(form, F::kVendorListId, 1);
    Click(form, F::kVendorEditId);
    EXPECT_EQ(Column(form, F::kVendorListId, 0), (std::vector<std::string>{"1_BlockVendor", "1_Renamed"}));
    // The entry must also be found in the block under its new keyword, not just be listed with it.
    EXPECT_NE(Body().FindEntryByKeyword("1_Renamed"), nullptr);

    SelectRow(form, F::kVendorListId, 0);
    ClickAnswering(script, form, F::kVendorDeleteId, QMessageBox::No);
    EXPECT_EQ(script.seen.back(), "Delete Vendor Specific Entry|Are you sure?");
    SelectRow(form, F::kVendorListId, 0);
    ClickAnswering(script, form, F::kVendorDeleteId, QMessageBox::Yes);
    // This covers the answer No as well. Had No deleted 1_BlockVendor, row 0 would have been
    // 1_Renamed at the second delete and the list would now be empty.
    EXPECT_EQ(Column(form, F::kVendorListId, 0), (std::vector<std::string>{"1_Renamed"}));
    EXPECT_EQ(Bytes().find("1_BlockVendor"), std::string::npos);
    // An entry without fields is still written, with nothing between the equals sign and the
    // semicolon.
    EXPECT_NE(Bytes().find("        1_Renamed = ;"), std::string::npos);
}

TEST_F(VariantIOInfoEntryFormTest, TheGridAndTheComments)
{
    VariantIOInfoEntryForm* form = OpenBlock();
    ASSERT_NE(form, nullptr);
    // Clearing the only bit of Poll leaves PollInfo without connections and comments.
    Body().m_lines[0].m_keywordComments = {"poll", ""};
    // PollInfo has the mask 0x0001, so one click on its Poll box brings it to zero.
    Click(form, kPollMask);
    EXPECT_EQ(Body().m_lines[0].m_wMask, 0);
    EXPECT_EQ(Body().m_lines[0].m_pProducing, nullptr);
    EXPECT_EQ(Body().m_lines[0].m_keywordComments, CommentPair{});
    EXPECT_FALSE(Enabled(form, kPollProducing));
    // Setting the bit again enables the connection lists, which the choice on the next line needs.
    Click(form, kPollMask);
    Choose(form, kPollConsuming, "Output1");
    // The line holds a pointer to the entry and not its number, which lets it follow a
    // renumbering.
    EXPECT_EQ(Body().m_lines[0].m_pConsuming, BodyEntry("Output1"));
    Click(form, F::kDefaultMaskId + 1);
    // Box 1 adds 0x0002 to the 0x0011 from the file.
    EXPECT_EQ(Body().m_wDefaultMask, 0x0013);

    Click(form, IOEntriesGroup::kExaId);
    const struct {
        int id;
        const char* label;
    } cases[] = {
        {F::kSelectionCommentId, "Selection1 = ...;"},
        {F::kEndSelectionCommentId, "EndSelection1 = ...;"},
        {F::kDefaultCommentId, "Default = ...;"},
        {kPollComment, "PollInfoExa ="},
        {kPollConsumingComment, "...;"},
    };
    for (const auto& c : cases) {
        std::string label;
        // The expected label is also typed as the comment. Each comment then names the button it
        // came from, and one stored in the wrong place would show up in the checks after the loop.
        AnswerComment(script, &label, c.label, nullptr);
        Click(form, c.id);
        EXPECT_EQ(label, c.label);
    }
    EXPECT_EQ(m_block->m_selectionComments.before, "Selection1 = ...;");
    EXPECT_EQ(m_block->m_endSelectionComments.before, "EndSelection1 = ...;");
    EXPECT_EQ(Body().m_defaultComments.before, "Default = ...;");
    // The Exa lines follow the five Standard ones in m_lines, so index 5 is the Exa counterpart of
    // index 0.
    EXPECT_EQ(Body().m_lines[5].m_keywordComments.before, "PollInfoExa =");
    // The fields count from the mask: 0 is the mask, 1 the producing and 2 the consuming
    // connection. The last one ends the entry, hence the semicolon in its label.
    EXPECT_EQ(Body().m_lines[5].m_fieldComments[2].before, "...;");
}
