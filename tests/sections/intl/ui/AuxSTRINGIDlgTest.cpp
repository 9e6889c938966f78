// The STRINGI editor: languages added from the inputs, loaded into them when a row is selected
// and changed there at once, deleted, their comments kept; what its opener gets on OK and keeps
// on Cancel; and the editor every form opens for a STRINGI field.

#include "sections/intl/ui/AuxSTRINGIDlg.h"

#include "app/ModalDriver.h"
#include "document/DocumentFixtures.h"
#include "model/EDSSTRINGIData.h"
#include "sections/identity/ui/FileForm.h"
#include "sections/ui/FormFamilies.h"
#include "support/FormDriver.h"
#include "support/RecordingHost.h"

#include <QComboBox>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace FormDriver;
using ModalDriver::WhenModal;
using D = AuxSTRINGIDlg;
using Strings = std::vector<std::string>;

namespace {

// A value of the languages given as code, structure, character set and string.
EDSSTRINGIData Value(const std::vector<std::array<const char*, 4>>& languages)
{
    EDSSTRINGIData value;
    std::vector<std::string> strings = {"", ""};
    for (const auto& l : languages)
        strings.insert(strings.end(), {"", "", "", l[0], "", "", l[1], "", "", l[2], "", "", l[3], ""});
    value.SetStrings(strings);
    return value;
}

// What the list shows: code, structure, character set and string of each row.
Strings Rows(const QWidget* modal)
{
    Strings rows;
    const auto* list = Find<QTableWidget>(modal, D::kListId);
    for (int row = 0; list && row < list->rowCount(); ++row) {
        std::string text;
        for (int column = D::kCodeColumn; column <= D::kStringColumn; ++column)
            text += (column > D::kCodeColumn ? "|" : "") + FromUi(list->item(row, column)->text());
        rows.push_back(text);
    }
    return rows;
}

// How a row shows the structure 0xD0 and the character set 4 between its code and string: the
// codes with the names of their choices.
const std::string kLatin = "|0xD0 (STRING)|4 (ISO-8859-1:1987)|";

struct Inputs {
    std::string language;
    std::string structure;
    std::string charSet;
    std::string string;
    bool operator==(const Inputs&) const = default;
};

Inputs InputsOf(const QWidget* modal)
{
    return {Text(modal, D::kLanguageId), Text(modal, D::kStructureId), Text(modal, D::kCharSetId),
            Text(modal, D::kStringId)};
}

}  // namespace

TEST(AuxSTRINGIDlgTest, LanguagesAreAddedFromTheInputs)
{
    RecordingHost host;
    EDSSTRINGIData value;
    std::string count;
    bool correspondingShown = true;
    Inputs russian;
    Strings rows;
    bool sideways = true;
    WhenModal([&](QWidget* modal) {
        count = Text(modal, D::kCountId);
        correspondingShown = Shown(modal, D::kCorrespondingId);
        Click(modal, D::kAddId);
        Choose(modal, D::kLanguageId, "rus - Russian");
        russian = InputsOf(modal);
        // Typed codes are kept as their first three letters; one code may come twice.
        Type(modal, D::kLanguageId, "English");
        Type(modal, D::kStringId, "Hello");
        Click(modal, D::kAddId);
        Type(modal, D::kLanguageId, "deu");
        Click(modal, D::kAddId);
        Type(modal, D::kLanguageId, "deu");
        Click(modal, D::kAddId);
        // A string alone makes a language without code, structure or character set.
        Type(modal, D::kStringId, "only");
        Click(modal, D::kAddId);
        rows = Rows(modal);
        count = Text(modal, D::kCountId);
        // The string takes the width the codes leave: the list never scrolls sideways.
        sideways = Find<QTableWidget>(modal, D::kListId)->horizontalScrollBar()->isVisible();
        Shot(modal);
        Click(modal, IDOK);
    });
    EXPECT_TRUE(D::Edit(host, nullptr, value, "Edit Name", "", false));
    EXPECT_FALSE(correspondingShown);
    EXPECT_EQ(host.BoxTexts(), Strings{"There is nothing to add."});
    EXPECT_EQ(russian, (Inputs{"rus - Russian", "STRING", "8 - ISO-8859-5:1988", ""}));
    // The structure and character set by code and name.
    EXPECT_EQ(rows, (Strings{"Eng" + kLatin + "Hello", "deu" + kLatin, "deu" + kLatin, "|||only"}));
    EXPECT_EQ(count, "4");
    EXPECT_FALSE(sideways);
    EXPECT_EQ(value.GetLanguageCount(), 4);
    EXPECT_EQ(value.GetLangField4(1), "Eng");
    EXPECT_EQ(value.GetLangField13(1), "Hello");
}

TEST(AuxSTRINGIDlgTest, ASelectedRowIsEditedAtOnceAndCancelKeepsTheValue)
{
    RecordingHost host;
    EDSSTRINGIData value = Value({{"xyz", "0xD9", "3", "a"}, {"eng", "0xd0", "1000", "b"}, {"deu", "", "", ""}});
    const std::vector<std::string> original = value.GetStrings();
    Inputs first, second, afterTyping;
    std::string corresponding, groupComment;
    Strings rows;
    bool addEnabled = true;
    WhenModal([&](QWidget* modal) {
        corresponding = Text(modal, D::kCorrespondingId);
        SelectRow(modal, D::kListId, 0);
        first = InputsOf(modal);
        addEnabled = Enabled(modal, D::kAddId);
        SelectRow(modal, D::kListId, 1);
        second = InputsOf(modal);
        Shot(modal);
        groupComment = Text(modal, D::kGroupCommentId);
        // A change goes into the row at once; a language code typed shows in the list.
        Type(modal, D::kStringId, "changed");
        Choose(modal, D::kStructureId, "SHORT_STRING");
        Type(modal, D::kLanguageId, "fra");
        // While a row is selected a language does not suggest its structure and character set.
        afterTyping = InputsOf(modal);
        // The only filled part of the third language cannot be emptied.
        SelectRow(modal, D::kListId, 2);
        Choose(modal, D::kLanguageId, "<None>");
        rows = Rows(modal);
        Click(modal, IDCANCEL);
    });
    EXPECT_FALSE(D::Edit(host, nullptr, value, "Edit Name", "The corresponding text", true));
    EXPECT_EQ(corresponding, "The corresponding text");
    EXPECT_EQ(first, (Inputs{"xyz ", "<None>", "<None>", "a"}));
    EXPECT_FALSE(addEnabled);
    EXPECT_EQ(second, (Inputs{"eng - English", "<None>", "1000 - ISO-10646-UCS-2", "b"}));
    EXPECT_EQ(groupComment, "Comment\n(eng)");
    EXPECT_EQ(afterTyping, (Inputs{"fra", "SHORT_STRING", "1000 - ISO-10646-UCS-2", "changed"}));
    // A code that names no choice stands alone.
    EXPECT_EQ(rows, (Strings{"xyz|0xD9|3|a", "fra|0xDA (SHORT_STRING)|1000 (ISO-10646-UCS-2)|changed", "deu|||"}));
    // Cancel: the opener keeps its value, whatever was done.
    EXPECT_EQ(value.GetStrings(), original);
}

TEST(AuxSTRINGIDlgTest, CommentsGoWithTheLanguageAndDeleteRemovesIt)
{
    RecordingHost host;
    EDSSTRINGIData value = Value({{"eng", "0xD0", "4", "a"}, {"deu", "0xD0", "4", "b"}});
    bool groupEnabled = true;
    Strings rows;
    WhenModal([&](QWidget* modal) {
        groupEnabled = Enabled(modal, D::kGroupCommentId);
        // Comments given before Add go into the new language.
        WhenModal([](QWidget* comment) {
            Find<QPlainTextEdit>(comment, CommentDlg::kBeforeId)->setPlainText(QStringLiteral("code before"));
            Click(comment, IDOK);
        });
        Click(modal, D::kLanguageCommentId);
        Type(modal, D::kLanguageId, "ita");
        Click(modal, D::kAddId);
        // The count's comments are the value's.
        WhenModal([](QWidget* comment) {
            Find<QPlainTextEdit>(comment, CommentDlg::kAfterId)->setPlainText(QStringLiteral("count"));
            Click(comment, IDOK);
        });
        Click(modal, D::kCountCommentId);
        // The group comments of a selected language.
        SelectRow(modal, D::kListId, 1);
        WhenModal([](QWidget* comment) {
            Find<QPlainTextEdit>(comment, CommentDlg::kAfterId)->setPlainText(QStringLiteral("group"));
            Click(comment, IDOK);
        });
        Click(modal, D::kGroupCommentId);
        SelectRow(modal, D::kListId, 0);
        Click(modal, D::kDeleteId);
        rows = Rows(modal);
        Click(modal, IDOK);
    });
    EXPECT_TRUE(D::Edit(host, nullptr, value, "Edit Name", "", false));
    EXPECT_FALSE(groupEnabled);
    EXPECT_EQ(rows, (Strings{"deu" + kLatin + "b", "ita" + kLatin}));
    ASSERT_EQ(value.GetLanguageCount(), 2);
    EXPECT_EQ(value.GetHeader1(), "count");
    EXPECT_EQ(value.GetLangField2(1), "group");
    EXPECT_EQ(value.GetLangField3(2), "code before");
}

TEST(AuxSTRINGIDlgTest, AFormsSTRINGIFieldOpensTheEditor)
{
    OpenedEds eds(kMinimalEds);
    ASSERT_TRUE(eds.doc);
    FileForm form(*eds.doc, nullptr);
    EDSSTRINGIData value = Value({{"eng", "0xD0", "4", "a"}});
    eds.doc->SetModifiedFlag(false);
    std::string title;
    WhenModal([&](QWidget* modal) {
        title = FromUi(modal->windowTitle());
        SelectRow(modal, D::kListId, 0);
        Type(modal, D::kStringId, "b");
        Click(modal, IDCANCEL);
    });
    EXPECT_FALSE(form.EditSTRINGI(StandardForms().GetSTRINGIEditor(), &value, "Parameter Name", "", 0));
    EXPECT_EQ(title, "Edit Parameter Name");
    EXPECT_EQ(value.GetLangField13(1), "a");
    EXPECT_FALSE(eds.doc->IsModified());

    WhenModal([&](QWidget* modal) {
        SelectRow(modal, D::kListId, 0);
        Type(modal, D::kStringId, "b");
        Click(modal, IDOK);
    });
    EXPECT_TRUE(form.EditSTRINGI(StandardForms().GetSTRINGIEditor(), &value, "Parameter Name", "", 0));
    EXPECT_EQ(value.GetLangField13(1), "b");
    EXPECT_TRUE(eds.doc->IsModified());
}

// Enter in the inputs adds the language and never presses OK; a language typed and not added
// is asked about on OK (Yes adds it); Move Down changes the order of the languages.
TEST(AuxSTRINGIDlgTest, EnterAddsATypedLanguageIsAskedAboutOnOk)
{
    RecordingHost host;
    EDSSTRINGIData value = Value({{"eng", "0xD0", "4", "a"}});
    bool openAfterEnter = false;
    Strings afterEnter, afterMove;
    WhenModal([&](QWidget* modal) {
        Type(modal, D::kLanguageId, "deu");
        Type(modal, D::kStringId, "b");
        QTest::keyClick(Find(modal, D::kStringId), Qt::Key_Return);
        Type(modal, D::kLanguageId, "ita");
        QTest::keyClick(Find(modal, D::kLanguageId), Qt::Key_Return);
        openAfterEnter = modal->isVisible() && static_cast<QDialog*>(modal)->result() == 0;
        afterEnter = Rows(modal);
        SelectRow(modal, D::kListId, 0);
        Click(modal, D::kMoveDownId);
        afterMove = Rows(modal);
        Click(modal, IDCANCEL);
    });
    EXPECT_FALSE(D::Edit(host, nullptr, value, "Edit Name", "", false));
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(afterEnter, (Strings{"eng" + kLatin + "a", "deu" + kLatin + "b", "ita" + kLatin}));
    EXPECT_EQ(afterMove, (Strings{"deu" + kLatin + "b", "eng" + kLatin + "a", "ita" + kLatin}));
    EXPECT_TRUE(host.boxes.empty());

    struct Case {
        int answer;
        int languages;
        bool ok;
    };
    for (const Case& c : {Case{IDYES, 2, true}, Case{IDNO, 1, true}, Case{IDCANCEL, 1, false}}) {
        host.boxes.clear();
        host.answers = {c.answer};
        EDSSTRINGIData edited = value;
        WhenModal([](QWidget* modal) {
            Type(modal, D::kLanguageId, "fra");
            Click(modal, IDOK);
            // Cancel of the question leaves the dialog open, with the language typed.
            if (modal->isVisible()) {
                EXPECT_EQ(Text(modal, D::kLanguageId), "fra");
                Click(modal, IDCANCEL);
            }
        });
        EXPECT_EQ(D::Edit(host, nullptr, edited, "Edit Name", "", false), c.ok) << c.answer;
        EXPECT_EQ(host.BoxTexts(), Strings{"Add the value you typed?"}) << c.answer;
        EXPECT_EQ(edited.GetLanguageCount(), c.languages) << c.answer;
    }
}

// Tab follows the reading order: each input with its Comment, Add, the list and its buttons,
// then OK and Cancel.
TEST(AuxSTRINGIDlgTest, TabFollowsTheReadingOrder)
{
    RecordingHost host;
    EDSSTRINGIData value = Value({{"eng", "0xD0", "4", "a"}, {"deu", "0xD0", "4", "b"}});
    std::vector<QString> visited;
    WhenModal([&](QWidget* modal) {
        SelectRow(modal, D::kListId, 1);
        Find(modal, D::kCountCommentId)->setFocus();
        for (int k = 0; k < 16; ++k) {
            QTest::keyClick(modal->focusWidget(), Qt::Key_Tab);
            visited.push_back(modal->focusWidget()->objectName());
        }
        Click(modal, IDCANCEL);
    });
    D::Edit(host, nullptr, value, "Edit Name", "", false);
    std::vector<QString> expected;
    for (int id : {D::kLanguageId, D::kLanguageCommentId, D::kStructureId, D::kStructureCommentId, D::kCharSetId,
                   D::kCharSetCommentId, D::kStringId, D::kStringCommentId, D::kListId, D::kDeleteId, D::kMoveUpId,
                   D::kGroupCommentId, IDOK, IDCANCEL})
        expected.push_back(QString::number(id));
    visited.resize(expected.size());
    EXPECT_EQ(visited, expected);
}
