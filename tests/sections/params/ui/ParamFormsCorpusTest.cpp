// Real files edited through the [Params] forms and saved: the saved file holds exactly the
// change made, every other byte as a save without it writes them.

#include "sections/params/ui/ParamFormFixture.h"

#include "editors/ui/AuxAddEntryDlg.h"
#include "sections/params/ui/ConstructedParamEntryForm.h"
#include "sections/params/ui/EnumDlg.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/ParamSectionForm.h"
#include "support/ChangedLines.h"

#include <QListWidget>

using namespace FormDriver;
using Strings = std::vector<std::string>;

namespace {

constexpr const char* kHilscher = "HilscherAutomation__netPI-nodered-fieldbus__HILSCHER NIOT-E-NPI3-51-EN-RE EIS V1.1.eds";
constexpr const char* kSerafin = "SerafinTech__node-st-eds-parse__0001000E00C42000.eds";

// The baseline is what the document would save before an edit, not the bytes of the file on disk,
// so anything the writer lays out differently from the file is in both sides of a comparison and
// never counts as a change.
class ParamFormsCorpusTest : public ParamFormFixture {
protected:
    // Opens a copy of the corpus file; its bytes as saved without an edit.
    std::string OpenCorpus(const char* name)
    {
        // The path is kept for Save, which reads the file back from it, and the frame goes into
        // m_frame because Doc, Params and ShowItem all work from that.
        m_path = CorpusFile(name);
        m_frame = Open(m_path);
        // A failed open gives an empty string, so each test asserts m_frame before it uses the
        // document.
        return m_frame ? Doc()->BuildSaveBytes() : std::string();
    }
    // Saves the document and answers the bytes on disk.
    std::string Save()
    {
        // EXPECT rather than ASSERT, since a gtest ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Doc()->OnFileSave());
        QFile saved(QString::fromStdString(m_path));
        EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
        return saved.readAll().toStdString();
    }

    std::string m_path;
};

}  // namespace

TEST_F(ParamFormsCorpusTest, AValueEditedInTheFormIsTheOnlyChangeOfTheSavedFile)
{
    const std::string before = OpenCorpus(kHilscher);
    ASSERT_NE(m_frame, nullptr);
    // Every form shown, nothing edited: nothing to save.
    ExpectShowingChangesNothing(m_frame, {Params(), Param(kParamN, 1), Param(kParamN, 2)});

    auto* form = ShowItem<ParamEntryForm>(Param(kParamN, 2));
    ASSERT_NE(form, nullptr);
    Type(form, ParamEntryForm::kDefaultId, "64");
    const Change change = ChangeBetween(before, Save());
    EXPECT_EQ(change.removed, Strings{"                0,504,32,"});
    EXPECT_EQ(change.added, Strings{"                0,504,64,"});
}

TEST_F(ParamFormsCorpusTest, AValueTypedWithBlanksIsSavedWithoutThemAndStaysAsTyped)
{
    const std::string before = OpenCorpus(kHilscher);
    ASSERT_NE(m_frame, nullptr);
    auto* form = ShowItem<ParamEntryForm>(Param(kParamN, 2));
    ASSERT_NE(form, nullptr);
    Type(form, ParamEntryForm::kDefaultId, " 64 ");
    const Change change = ChangeBetween(before, Save());
    EXPECT_EQ(change.removed, Strings{"                0,504,32,"});
    EXPECT_EQ(change.added, Strings{"                0,504,64,"});
    // The save's check and writer leave the entry as the user typed it.
    EXPECT_EQ(Param(kParamN, 2)->GetField(PF_DefaultValue), " 64 ");
    EXPECT_EQ(Text(form, ParamEntryForm::kDefaultId), " 64 ");
}

TEST_F(ParamFormsCorpusTest, AnEnumeratedStringEditedInItsDialogIsTheOnlyChange)
{
    const std::string before = OpenCorpus(kSerafin);
    ASSERT_NE(m_frame, nullptr);
    auto* form = ShowItem<ParamEntryForm>(Param(kParamN, 8));
    ASSERT_NE(form, nullptr);
    // The answer is queued before the click, because the click is what brings up the modal dialog.
    script.ThenEdit([](QWidget* modal) {
        // Rows count from 0. Typing changes the selected row in place, so no Insert click follows.
        SelectRow(modal, EnumDlg::kListId, 3);
        Type(modal, EnumDlg::kStringId, "Remote Mode");
    });
    Click(form, ParamEntryForm::kEnumerateId);
    const Change change = ChangeBetween(before, Save());
    EXPECT_EQ(change.removed, Strings{"                3,\"Remote mode\";"});
    // The old and new strings differ only in the case of one letter, so this also shows that such
    // an edit is not taken for no change.
    EXPECT_EQ(change.added, Strings{"                3,\"Remote Mode\";"});
}

TEST_F(ParamFormsCorpusTest, AParameterDeletedInTheSectionFormTakesOnlyItsOwnLines)
{
    const std::string before = OpenCorpus(kSerafin);
    ASSERT_NE(m_frame, nullptr);
    auto* form = ShowItem<ParamSectionForm>(Params());
    ASSERT_NE(form, nullptr);
    // The first parameter that nothing refers to.
    const Strings keywords = Column(form, ParamSectionForm::kListId, 0);
    // The bound is tested before keywords[row] is read. If every parameter is referenced, row ends
    // at the size and the assertion below stops the test before a row is selected.
    int row = 0;
    while (row < static_cast<int>(keywords.size()) && !Params()->FindEntryByKeyword(keywords[row])->m_links.empty())
        ++row;
    ASSERT_LT(row, static_cast<int>(keywords.size()));
    SelectRow(form, ParamSectionForm::kListId, row);
    // Yes answers the question asked for an unreferenced parameter; a referenced one would bring
    // up the list of its references instead.
    ClickAnswering(script, form, ParamSectionForm::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(Params()->FindEntryByKeyword(keywords[row]), nullptr);

    // Its keyword lines and their continuations go, with its enumeration; nothing else.
    const std::string n = keywords[row].substr(keywords[row].find_first_of("0123456789"));
    const Change change = ChangeBetween(before, Save());
    EXPECT_TRUE(change.added.empty());
    // A keyword line has exactly eight blanks before its text, while continuation lines are
    // indented deeper and are skipped. For "        Enum8 =" the " =" is found at 13, and 13 - 8 =
    // 5 characters give "Enum8".
    Strings keywordLines;
    for (const std::string& line : change.removed)
        if (line.size() > 8 && line.compare(0, 8, "        ") == 0 && line[8] != ' ')
            keywordLines.push_back(line.substr(8, line.find(" =") - 8));
    // The order counts: the parameter's line comes before its enumeration's. The test therefore
    // needs the first unreferenced parameter of the file to have an enumeration.
    EXPECT_EQ(keywordLines, (Strings{keywords[row], "Enum" + n}));
}

TEST_F(ParamFormsCorpusTest, AConstructedParameterAddedToARealFileKeepsItsNameEdit)
{
    // The returned bytes are dropped, as the comparison starts only after the entry has been
    // added.
    OpenCorpus(kSerafin);
    ASSERT_NE(m_frame, nullptr);
    auto* section = ShowItem<ParamSectionForm>(Params());
    ASSERT_NE(section, nullptr);
    // Row 3, counted from 0, is ConstructedParam in the list of kinds.
    script.ThenEdit([](QWidget* modal) { Find<QListWidget>(modal, AuxAddEntryDlg::kTypeListId)->setCurrentRow(3); });
    Click(section, ParamSectionForm::kAddId);
    EDSItem* constructed = Item(kConstructedN, 1);
    ASSERT_NE(constructed, nullptr);
    // Saved after the add, so the lines of the new entry are in the baseline and only the name
    // edit can show as a change.
    const std::string before = Save();

    auto* form = ShowItem<ConstructedParamEntryForm>(constructed);
    ASSERT_NE(form, nullptr);
    Type(form, ConstructedParamEntryForm::kNameId, "Trip Counter");
    EXPECT_TRUE(Doc()->IsModified());
    const Change change = ChangeBetween(before, Save());
    // The new entry was made with its Descriptor: only the name's line changes.
    EXPECT_EQ(change.removed, (Strings{"                \"New Contructed Parameter\","}));
    EXPECT_EQ(change.added, (Strings{"                \"Trip Counter\","}));
}
