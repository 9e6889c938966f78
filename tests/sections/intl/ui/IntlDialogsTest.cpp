// The dialogs of [Internationalization]: the enumeration editor (pairs sorted by value, values
// offered from the parameter, a pair replaced by Insert of its value, the STRINGI editor beside
// the parameter's string, the entry changed only on OK) and the Add [Internationalization]
// dialog (empty, or a standard and additional languages, checked on OK).

#include "sections/intl/ui/AuxAddInternationalizationDlg.h"
#include "sections/intl/ui/AuxSTRINGIDlg.h"
#include "sections/intl/ui/IntEnumDlg.h"

#include "app/ModalDriver.h"
#include "document/DocumentFixtures.h"
#include "sections/intl/IntlEnumeration.h"
#include "support/FormDriver.h"
#include "support/RecordingHost.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace FormDriver;
using ModalDriver::WhenModal;
using Strings = std::vector<std::string>;
using D = IntEnumDlg;
using A = AuxAddInternationalizationDlg;

namespace {

// Two strings belong to the value as a whole and fourteen to each language, here 2 + 14 = 16.
// Within a language the code is field 4, the structure 7, the character set 10 and the string 13,
// so text stands at index 2 + 12 = 14 and is read back with GetLangField13(1).
std::unique_ptr<EDSSTRINGIData> English(const std::string& text)
{
    auto value = std::make_unique<EDSSTRINGIData>();
    value->SetStrings({"", "", "", "", "", "eng", "", "", "0xD0", "", "", "4", "", "", text, ""});
    return value;
}

// Each pair gets a string made from its own value, "9" giving "s9", so a test can tell which
// string belongs to which row. The pairs keep the order given, which lets a test hand over
// unsorted values.
IntlEnumeration Enumeration(const std::vector<std::string>& values)
{
    IntlEnumeration enumeration;
    enumeration.SetKeywordComments("keyword", "");
    for (const std::string& value : values) {
        IntlEnumPair pair;
        pair.m_strValue = value;
        pair.m_pString = English("s" + value);
        enumeration.m_pairs.push_back(std::move(pair));
    }
    return enumeration;
}

// Reads the combo box directly, with any blanks in its text: a selected row's value arrives as "9
// ".
std::string ValueText(const QWidget* modal)
{
    return FromUi(Find<QComboBox>(modal, D::kValueId)->currentText());
}

}  // namespace

TEST(IntlDialogsTest, TheEnumerationEditorSortsReplacesAndKeepsTheEntryUntilOK)
{
    RecordingHost host;
    IntlEnumeration enumeration = Enumeration({"10", "9", "0x0B"});
    // Two leading strings, then four for each pair with the value second and its string third: 9
    // with "nine" at indexes 3 and 4, 0x03 with "three" at 7 and 8.
    const ParamPairList params = {"", "", "", "9", "nine", "", "", "0x03", "three", ""};
    D dialog(host);
    dialog.m_strLabel = "[Internationalization] Entry - Enum7";
    // The dialog gets plain pointers to the enumeration and the parameter's list, so both are
    // locals that outlive it.
    dialog.m_pEnumeration = &enumeration;
    dialog.m_strDataType = "3";
    dialog.m_pParamEnumeration = &params;
    Strings sorted, afterInsert, afterDelete;
    std::string selectedValue, keywordLabel, corresponding3;
    bool corresponding4Shown = true;
    // The steps are registered before DoModal, which returns only when the dialog closes. They
    // therefore just collect what they see in locals, and the checks follow after DoModal.
    WhenModal([&](QWidget* modal) {
        sorted = Column(modal, D::kListId, D::kValueColumn);
        SelectRow(modal, D::kListId, 0);
        selectedValue = ValueText(modal);
        // With no row selected, Insert has only the typed value to find the pair by.
        Find<QTableWidget>(modal, D::kListId)->clearSelection();
        // Insert of a value a row has replaces its string; a new value is sorted in.
        Find<QPlainTextEdit>(modal, D::kStringId)->setPlainText(QStringLiteral("{\n1,\n{\"eng\",0xD0,4,\"new\"}\n}"));
        // The blanks around the value do not make it a new one: it meets the row 9, and the pair
        // is still stored as "9".
        Type(modal, D::kValueId, " 9 ");
        Click(modal, D::kInsertId);
        Find<QPlainTextEdit>(modal, D::kStringId)->setPlainText(QStringLiteral("{\n1,\n{\"eng\",0xD0,4,\"two\"}\n}"));
        Type(modal, D::kValueId, "2");
        Click(modal, D::kInsertId);
        // Four rows now, not five: 9 was replaced in its place and only 2 was added.
        afterInsert = Column(modal, D::kListId, D::kValueColumn);
        Shot(modal);
        // The STRINGI editor shows the parameter's string of the value, when it has one.
        WhenModal([&](QWidget* editor) {
            corresponding3 = Text(editor, AuxSTRINGIDlg::kCorrespondingId);
            Click(editor, IDCANCEL);
        });
        // The parameter writes this value as 0x03, so the match has to be made by number and not
        // by text.
        Type(modal, D::kValueId, "3");
        Click(modal, D::kEditId);
        WhenModal([&](QWidget* editor) {
            corresponding4Shown = Shown(editor, AuxSTRINGIDlg::kCorrespondingId);
            Click(editor, IDCANCEL);
        });
        Type(modal, D::kValueId, "4");
        Click(modal, D::kEditId);
        // The steps for the comment dialog must be set before the click that opens it, since that
        // click comes back only after the dialog has closed.
        WhenModal([&](QWidget* comment) {
            keywordLabel = Text(comment, CommentDlg::kLabelId);
            Click(comment, IDOK);
        });
        Click(modal, D::kKeywordCommentId);
        // Row 3 is the last of 2, 9, 10 and 0x0B, so the deletion leaves the two pairs inserted or
        // replaced above for the checks after OK.
        SelectRow(modal, D::kListId, 3);
        Click(modal, D::kDeleteId);
        afterDelete = Column(modal, D::kListId, D::kValueColumn);
        Click(modal, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The order is by number, 9, 10 and 11; sorted as text, 0x0B would come first and 9 last.
    EXPECT_EQ(sorted, (Strings{"9", "10", "0x0B"}));
    EXPECT_EQ(selectedValue, "9 ");
    EXPECT_EQ(afterInsert, (Strings{"2", "9", "10", "0x0B"}));
    EXPECT_EQ(corresponding3, "three");
    EXPECT_FALSE(corresponding4Shown);
    // The label takes the part of the dialog's label after the dash, Enum7, and adds the equals
    // sign.
    EXPECT_EQ(keywordLabel, "Enum7 =");
    EXPECT_EQ(afterDelete, (Strings{"2", "9", "10"}));
    ASSERT_EQ(enumeration.m_pairs.size(), 3u);
    EXPECT_EQ(enumeration.m_pairs[1].m_strValue, "9");
    EXPECT_EQ(enumeration.m_pairs[1].m_pString->GetLangField13(1), "new");
    EXPECT_EQ(enumeration.m_pairs[0].m_pString->GetLangField13(1), "two");
    // The comment dialog was closed with OK without a change, so the keyword's comment comes
    // through the whole edit as it was.
    EXPECT_EQ(enumeration.KeywordComments().before, "keyword");
}

TEST(IntlDialogsTest, TheEnumerationEditorOpensEmptyAndCancelKeepsTheEntry)
{
    RecordingHost host;
    IntlEnumeration empty;
    const ParamPairList params;
    D dialog(host);
    dialog.m_pEnumeration = &empty;
    dialog.m_strDataType = "10";
    dialog.m_pParamEnumeration = &params;
    bool commentEnabled = true;
    Strings offered;
    WhenModal([&](QWidget* modal) {
        // An entry without pairs offers no comment for its keyword, which fits the last step of
        // this test, where deleting the last pair drops the comments.
        commentEnabled = Enabled(modal, D::kKeywordCommentId);
        // The parameter's list is empty as well, so there is no value to offer.
        offered = Items(modal, D::kValueId);
        Click(modal, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(commentEnabled);
    EXPECT_EQ(offered, Strings{});

    IntlEnumeration kept = Enumeration({"1"});
    // The same dialog object is opened again on another enumeration; each DoModal starts from what
    // m_pEnumeration points to at that time.
    dialog.m_pEnumeration = &kept;
    WhenModal([&](QWidget* modal) {
        Click(modal, D::kClearAllId);
        Click(modal, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Clear All emptied the rows of the dialog only. The entry still has its pair, which the next
    // opening shows and deletes.
    EXPECT_EQ(kept.m_pairs.size(), 1u);
    // The last row deleted takes the keyword's comments along.
    WhenModal([&](QWidget* modal) {
        SelectRow(modal, D::kListId, 0);
        Click(modal, D::kDeleteId);
        Click(modal, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(kept.Empty());
    // Enumeration() had set this comment to "keyword", so an empty text means it was removed and
    // not that it was missing from the start.
    EXPECT_EQ(kept.KeywordComments().before, "");
}

TEST(IntlDialogsTest, TheAddDialogJudgesTheLanguagesChosen)
{
    // The two strings of Param1 supply the languages the dialog offers: eng with 0xD0 and deu with
    // 0xD9, both with character set 4.
    OpenedEds eds(std::string(kMinimalEds) +
                  "[Params]\n"
                  "        Param1 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",0,100,0,,,,,,,,,,{1,{\"eng\",0xD0,4,\"a\"}},"
                  "{1,{\"deu\",0xD9,4,\"b\"}},;\n");
    ASSERT_TRUE(eds.doc);
    eds.host.boxes.clear();
    // The old content shows that the dialog replaces the list and does not append to it.
    std::vector<std::string> languages = {"old"};
    Strings offered;
    bool openAfterError = false;
    Strings standard;
    WhenModal([&](QWidget* modal) {
        Click(modal, A::kFilledId);
        offered = Column(modal, A::kListId, 0);
        // A row of STRINGN cannot be the standard language.
        SelectRow(modal, A::kListId, 0);
        // Row 0 is deu with 0xD9, so the move is refused with the first of the three boxes and the
        // row stays in the list.
        Click(modal, A::kMoveToStandardId);
        // The standard language is three letters.
        Type(modal, A::kStandardLanguageId, "en");
        // Structure and character set are filled in properly so that the two letters of the code
        // are the only thing OK can object to.
        Choose(modal, A::kStandardStructureId, "STRING");
        Choose(modal, A::kStandardCharSetId, "4 - ISO-8859-1:1987");
        Click(modal, IDOK);
        openAfterError = modal->isVisible();
        // Moving a row to the standard language puts the standard one in its place.
        Choose(modal, A::kStandardLanguageId, "fra - French");
        // Row 1 is eng. It changes places with fra, which takes over the row with its own 0xD0 and
        // 4, so the list then reads deu, fra.
        SelectRow(modal, A::kListId, 1);
        Click(modal, A::kMoveToStandardId);
        standard = {Text(modal, A::kStandardLanguageId), Text(modal, A::kStandardStructureId),
                    Text(modal, A::kStandardCharSetId)};
        // Only the language is chosen here; its structure 0xD0 and character set 8 come with the
        // choice.
        Choose(modal, A::kLanguageId, "rus - Russian");
        Click(modal, A::kAddId);
        Shot(modal);
        // The first Add has emptied the inputs, so this one has nothing complete to add and brings
        // the third box. It also leaves nothing for OK to ask about.
        Click(modal, A::kAddId);
        Click(modal, IDOK);
    });
    EXPECT_EQ(A::Ask(nullptr, eds.host, *eds.doc, languages), IDOK);
    EXPECT_EQ(offered, (Strings{"deu", "eng"}));
    EXPECT_TRUE(openAfterError);
    EXPECT_EQ(standard, (Strings{"eng - English", "STRING", "4 - ISO-8859-1:1987"}));
    EXPECT_EQ(eds.host.BoxTexts(),
              (Strings{"STRINGN (0xD9) as Structure of Character String and the Character Set ISO-10646-UCS-4 (1001) "
                       "are not supported by this version of TARNO, but will only be accepted if already used within "
                       "any internationalization in the EDS. So those values are only accepted within the Additional "
                       "Languages.",
                       "Standard Language Code has wrong data type (shall be Common Language Code from ISO 639-2/T).",
                       "Language Code, Structure of Character String or Character String is not selected."}));
    // Three strings for each language, the standard one first and then the rows in list order. The
    // 0xD9 of deu is accepted here, as an additional language that the parameter already uses.
    EXPECT_EQ(languages, (Strings{"eng", "0xD0", "4", "deu", "0xD9", "4", "fra", "0xD0", "4", "rus", "0xD0", "8"}));
}

TEST(IntlDialogsTest, TheAddDialogRefusesStringsOfParamsWithErrorsAndCancelAddsNothing)
{
    // The string of Param1 lacks its character set, which is the error the dialog finds when the
    // filled section is chosen.
    OpenedEds eds(std::string(kMinimalEds) +
                  "[Params]\n"
                  "        Param1 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",0,100,0,,,,,,,,,,{1,{\"eng\",0xD0,,\"a\"}},,;\n");
    ASSERT_TRUE(eds.doc);
    eds.host.boxes.clear();
    std::vector<std::string> languages = {"old"};
    bool emptyChecked = false;
    bool listEnabled = true;
    WhenModal([&](QWidget* modal) {
        Click(modal, A::kFilledId);
        // After the box the choice has gone back to the empty section and the list is disabled, so
        // OK can still be pressed.
        emptyChecked = Checked(modal, A::kEmptyId);
        listEnabled = Enabled(modal, A::kListId);
        Click(modal, IDOK);
    });
    EXPECT_EQ(A::Ask(nullptr, eds.host, *eds.doc, languages), IDOK);
    EXPECT_TRUE(emptyChecked);
    EXPECT_FALSE(listEnabled);
    EXPECT_EQ(eds.host.BoxTexts(), Strings{"Internationalization within [Params] contains errors. Fix those first."});
    EXPECT_EQ(eds.host.boxes.at(0).caption, "Error");
    // An empty list with IDOK stands for an empty section; the old content must not survive, or it
    // would be taken for languages. Cancel differs from this only by its result.
    EXPECT_EQ(languages, Strings{});

    WhenModal([&](QWidget* modal) { Click(modal, IDCANCEL); });
    EXPECT_EQ(A::Ask(nullptr, eds.host, *eds.doc, languages), IDCANCEL);
}

TEST(IntlDialogsTest, TheEnumerationEditorListsEachStringOnOneLine)
{
    RecordingHost host;
    IntlEnumeration enumeration;
    IntlEnumPair pair;
    pair.m_strValue = "0";
    pair.m_pString = std::make_unique<EDSSTRINGIData>();
    // Two languages take 2 + 2 * 14 = 30 strings. The second one starts at index 16, which puts
    // deu at 19 and its string at 28.
    pair.m_pString->SetStrings({"", "", "", "", "", "eng", "", "", "0xD0", "", "", "4", "", "",
                                 "Default configuration", "", "", "", "", "deu", "", "", "0xD0", "", "",
                                 "4", "", "", "Standard", ""});
    enumeration.m_pairs.push_back(std::move(pair));
    const ParamPairList params = {"", "", "", "0", "Default", ""};
    D dialog(host);
    dialog.m_strLabel = "[Internationalization] Entry - Enum7";
    dialog.m_pEnumeration = &enumeration;
    dialog.m_strDataType = "8";
    dialog.m_pParamEnumeration = &params;
    Strings opened, edited;
    std::string boxText;
    WhenModal([&](QWidget* modal) {
        // The column joins the languages as code and string with a bar between them, leaving out
        // structure and character set, so that a row keeps to one line.
        opened = Column(modal, D::kListId, D::kStringColumn);
        // The box beside shows the whole value, and a new pair its own line.
        SelectRow(modal, D::kListId, 0);
        boxText = Text(modal, D::kStringId);
        Find<QTableWidget>(modal, D::kListId)->clearSelection();
        Find<QPlainTextEdit>(modal, D::kStringId)->setPlainText(QStringLiteral("{\n1,\n{\"eng\",0xD0,4,\"two\"}\n}"));
        Type(modal, D::kValueId, "2");
        Click(modal, D::kInsertId);
        edited = Column(modal, D::kListId, D::kStringColumn);
        Click(modal, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(opened, (Strings{"eng: Default configuration | deu: Standard"}));
    // In the box the value begins with its count, 2, and each language has a line of its own.
    EXPECT_EQ(boxText, "{\n2,\n{\"eng\",0xD0,4,\"Default configuration\"},\n{\"deu\",0xD0,4,\"Standard\"}\n}");
    EXPECT_EQ(edited, (Strings{"eng: Default configuration | deu: Standard", "eng: two"}));
    ASSERT_EQ(enumeration.m_pairs.size(), 2u);
    // Inserting the pair 2 and pressing OK must not cut the first pair down to what its row shows:
    // its second language is still there.
    EXPECT_EQ(enumeration.m_pairs[0].m_pString->GetLangField13(2), "Standard");
}

// F2 on a pair opens its string in the STRINGI editor, as Edit does, and what the editor
// gives back is the row's string.
TEST(IntlDialogsTest, F2OnARowEditsItsStringAsTheEditButtonDoes)
{
    RecordingHost host;
    IntlEnumeration enumeration = Enumeration({"9", "10"});
    // Only 9 has a string in the parameter, so "nine" in the editor shows that it was opened for
    // the selected row.
    const ParamPairList params = {"", "", "", "9", "nine", ""};
    D dialog(host);
    dialog.m_pEnumeration = &enumeration;
    dialog.m_strDataType = "3";
    dialog.m_pParamEnumeration = &params;
    std::string corresponding;
    Strings languages, strings;
    WhenModal([&](QWidget* modal) {
        SelectRow(modal, D::kListId, 0);
        // Set before the key press, because the editor opens and closes within it.
        WhenModal([&](QWidget* editor) {
            corresponding = Text(editor, AuxSTRINGIDlg::kCorrespondingId);
            languages = Column(editor, AuxSTRINGIDlg::kListId, AuxSTRINGIDlg::kCodeColumn);
            Type(editor, AuxSTRINGIDlg::kLanguageId, "deu");
            Type(editor, AuxSTRINGIDlg::kStringId, "neun");
            // Without this Add, the language would still be in the inputs on OK, and the editor
            // would ask about it.
            Click(editor, AuxSTRINGIDlg::kAddId);
            Click(editor, IDOK);
        });
        // The key goes to the list itself, where the selected row is.
        QTest::keyClick(Find(modal, D::kListId), Qt::Key_F2);
        strings = Column(modal, D::kListId, D::kStringColumn);
        Click(modal, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(corresponding, "nine");
    EXPECT_EQ(languages, Strings{"eng"});
    // The new language is appended to the string of row 0, and the other row is untouched.
    EXPECT_EQ(strings, (Strings{"eng: s9 | deu: neun", "eng: s10"}));
    ASSERT_EQ(enumeration.m_pairs.size(), 2u);
    EXPECT_EQ(enumeration.m_pairs[0].m_pString->GetLangField13(2), "neun");
}

// The pairs are a list of values: Enter in the value inserts the pair (the dialog stays open);
// a value typed without its string is named on OK, and Yes drops it.
TEST(IntlDialogsTest, TheEnumerationEditorInsertsOnEnterAndAsksAboutAValueTypedOnOk)
{
    RecordingHost host;
    IntlEnumeration enumeration = Enumeration({"1"});
    const ParamPairList params;
    D dialog(host);
    dialog.m_pEnumeration = &enumeration;
    dialog.m_strDataType = "3";
    dialog.m_pParamEnumeration = &params;
    Strings afterEnter;
    bool openAfterEnter = false;
    WhenModal([&](QWidget* modal) {
        // The string goes in first because Enter in the value inserts the pair with whatever the
        // string box holds at that time.
        Find<QPlainTextEdit>(modal, D::kStringId)->setPlainText(QStringLiteral("{\n1,\n{\"eng\",0xD0,4,\"two\"}\n}"));
        Type(modal, D::kValueId, "2");
        QTest::keyClick(Find(modal, D::kValueId), Qt::Key_Return);
        openAfterEnter = modal->isVisible();
        afterEnter = Column(modal, D::kListId, D::kValueColumn);
        // The insertion has emptied the string box, so 3 stands there without a string and OK can
        // only offer to drop it.
        Type(modal, D::kValueId, "3");
        host.answers = {IDYES};
        Click(modal, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(afterEnter, (Strings{"1", "2"}));
    EXPECT_EQ(host.BoxTexts(),
              Strings{"The value you typed has no Internationalized String and cannot be added.\nDrop it?"});
    // Yes closes the dialog without the 3: the pairs are the 1 from the start and the 2 inserted
    // with Enter.
    ASSERT_EQ(enumeration.m_pairs.size(), 2u);
    EXPECT_EQ(enumeration.m_pairs[1].m_pString->GetLangField13(1), "two");
}

// The additional languages are a list of values: Enter in their inputs adds the language, and
// one chosen and not added is asked about on OK (Yes adds it).
TEST(IntlDialogsTest, TheAddDialogAddsOnEnterAndAsksAboutALanguageChosenOnOk)
{
    // No [Params] here, so the parameters supply no languages and the list holds only what the
    // test adds.
    OpenedEds eds(kMinimalEds);
    ASSERT_TRUE(eds.doc);
    eds.host.boxes.clear();
    std::vector<std::string> languages;
    Strings rows;
    WhenModal([&](QWidget* modal) {
        Click(modal, A::kFilledId);
        // Structure and character set are left to the choice of the language, which fills in 0xD0
        // and 4.
        Choose(modal, A::kStandardLanguageId, "eng - English");
        Choose(modal, A::kLanguageId, "deu - German");
        QTest::keyClick(Find(modal, A::kLanguageId), Qt::Key_Return);
        rows = Column(modal, A::kListId, 0);
        Choose(modal, A::kLanguageId, "fra - French");
        // No answer is set for the question; the fra at the end of the result shows that the
        // host's own answer counts as Yes.
        Click(modal, IDOK);
    });
    EXPECT_EQ(A::Ask(nullptr, eds.host, *eds.doc, languages), IDOK);
    EXPECT_EQ(rows, Strings{"deu"});
    EXPECT_EQ(eds.host.BoxTexts(), Strings{"Add the value you typed?"});
    // The language added by the question comes after the one added with Enter, both behind the
    // standard language.
    EXPECT_EQ(languages, (Strings{"eng", "0xD0", "4", "deu", "0xD0", "4", "fra", "0xD0", "4"}));
}
