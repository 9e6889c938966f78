// The forms of [Internationalization] in a document window: the section form lists the
// translations, offers what has none yet, adds and deletes; the translation form shows the
// fields of a translation with the captions of what it translates, edits them, their comments,
// the comments of a block's lines, an enumeration and a constructed parameter's member strings.
// Showing a form changes nothing; an edit changes exactly what the user did.

#include "sections/identity/ui/IdentityFormFixture.h"

#include "app/CMainFrame.h"
#include "support/EdsFixtures.h"

#include "app/CBrowseView.h"
#include "app/CommandIds.h"
#include "app/ModalDriver.h"
#include "model/TextUtil.h"
#include "app/NewSecDlg.h"
#include "sections/intl/ui/AuxAddInternationalizationDlg.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/intl/InternationalizationSection.h"
#include "sections/intl/ui/AuxSTRINGIDlg.h"
#include "sections/intl/ui/IntEnumDlg.h"
#include "sections/intl/ui/InternationalAdditionalConstructedParam1.h"
#include "sections/intl/ui/InternationalizationEntryForm.h"
#include "sections/intl/ui/InternationalizationSecForm.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <map>

#include <gtest/gtest.h>

using namespace FormDriver;
using Strings = std::vector<std::string>;
using E = InternationalizationEntryForm;
using S = InternationalizationSecForm;

namespace {

// One translated string in file notation: the leading 1 is the number of languages, and the one
// group behind it ends with the text "x". kSelections and kParameters below are concatenated from
// it when the program starts. Such constants are initialized in the order of their definition
// within a source file, so this one has to stay above them.
const std::string kString = "{1, {\"eng\", 0xD0, 4, \"x\"}}";

// The selection blocks of a DeviceNet file, with service descriptions of [Identity Class].
const std::string kSelections = kTestFile + kTestDevice +
                                "[Params]\n"
                                "        Param1 = 0,,,0x0000,0xC6,1,\"Selector\",\"\",\"\",0,3,0;\n"
                                "[Identity Class]\n"
                                "        Revision = 1;\n"
                                "        Object_Name = \"Identity Object\";\n"
                                "        Object_Class_Code = 0x01;\n"
                                "        Service_Description1 = 0x4B, \"Flash\", \"20 01\", , ;\n"
                                "[Variant_IO_Info]\n"
                                "        Selector = Param1;\n"
                                "        Selection1 = 1;\n"
                                "        Default = 0x0001;\n"
                                "        PollInfo = 0x0001, 1, 0;\n"
                                "        Input1 = 2, 16, 0x0001, \"Speed\", 6, \"20 04 24 01 30 03\", \"Help\";\n"
                                "        EndSelection1 = 1;\n"
                                "[Internationalization]\n"
                                "        DescText = " + kString + ";\n"
                                "        Selection1 = ;   $ behind selection\n"
                                "        Input1 = " + kString + ", " + kString + ";\n"
                                "        EndSelection1 = ;   $ behind end\n";

// Parameters of every kind the translation form treats apart.
const std::string kParameters = kTestFile + kTestDevice +
                                "[Params]\n"
                                "        Param1 = 0,,,0x0000,0xCA,4,\"Real\",\"\",\"\",,,;\n"
                                "        ProxyParam2 = 0,,,0x0000,Module,2,\"Mod\",\"\",\"\",,,;\n"
                                "        Param3 = 0,,,0x0000,0xD1,1,\"Bits\",\"\",\"\",0,0xFF,0;\n"
                                "        Enum3 = 0,\"zero\",3,\"three\",9,\"nine\";\n"
                                "        ConstructedParam1 = \"\",0b00000000,1,10,\"Odometer\",\"km\","
                                "{\"u1\",\"u2\",\"u3\",\"u4\",\"u5\"},\"Help\",{\"h1\",\"h2\",\"h3\",\"h4\",\"h5\"},"
                                "{-999,-999,-999,-999,-999},{999,999,999,999,999},{0,0,0,0,0},1,0;\n"
                                "[Internationalization]\n"
                                "        Param1 = " + kString + ", " + kString + ", " + kString + ";\n"
                                "        ProxyParam2 = " + kString + ", " + kString + ", " + kString + ";\n"
                                "        Param3 = " + kString + ", " + kString + ", " + kString + ";\n"
                                "        Enum3 = 3, " + kString + ";\n"
                                "        ConstructedParam1 = " + kString + ", " + kString + ", {{0,},{0,},{0,},{0,},{0,}}, " +
                                kString + ", {{0,},{0,},{0,},{0,},{0,}};\n";

// Adds two lookups that go from a document window to the model. Both end in a dynamic_cast, so an
// object of another type comes back as null just like one that was not found. The tests can
// therefore check presence and type with a single ASSERT_NE.
class IntlFormsTest : public IdentityFormFixture {
protected:
    // A null from FindSection stays null through the cast, so the result must be checked before
    // the section is used. Tests that add the section call this again afterwards.
    static InternationalizationSection* Intl(CChildFrame* frame)
    {
        return dynamic_cast<InternationalizationSection*>(
            frame->GetDocument()->FindSection(kSectionKindInternationalization));
    }
    // The keyword is the one the model uses, which differs from the one the forms show when the
    // item has no number of its own: "DescText0" is listed as "DescText", while "Param1" and
    // "Selection1 - Input1" are the same in both. The section is dereferenced unchecked, so the
    // document must have an [Internationalization].
    static InternationalizationEntry* Translation(CChildFrame* frame, const std::string& keyword)
    {
        return dynamic_cast<InternationalizationEntry*>(Intl(frame)->FindEntryByKeyword(keyword));
    }
};

}  // namespace

// The steps work on one document and build on each other: the row numbers and the offered choices
// in each step depend on what was added or deleted before it. A step inserted in the middle shifts
// the rows that the later ones select.
TEST_F(IntlFormsTest, TheSectionFormListsAddsAndDeletes)
{
    CChildFrame* frame = OpenText(kSelections);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    InternationalizationSection* intl = Intl(frame);
    ASSERT_NE(intl, nullptr);
    // Runs before the first edit, while the document is still as it was parsed.
    ExpectShowingChangesNothing(frame, {intl});
    auto* form = Show<S>(frame, intl);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Column(form, S::kListId, 0), (Strings{"DescText", "Selection1 - Input1"}));
    // The second column shows the text being translated, not the translation: "Speed" is the name
    // in Input1 of [Variant_IO_Info], whereas the translation itself says "x".
    EXPECT_EQ(Column(form, S::kListId, 1), (Strings{"Forms test", "Speed"}));
    // DescText and Input1 are missing here because the file already translates them. A choice can
    // be more than a keyword: Param1 is followed by its name "Selector", and the service
    // description is prefixed with the section it comes from.
    EXPECT_EQ(Items(form, S::kChoicesId),
              (Strings{"<None>", "Identity_Class_Service_Description1", "Param1 - Selector", "ProdName", "ProdTypeStr"}));

    // Add: the choice is translated with fields without language and offered no more.
    Choose(form, S::kChoicesId, "ProdName");
    Click(form, S::kAddId);
    // The new translation is listed between the two others, not at the end, so the row of
    // "Selection1 - Input1" moves from 1 to 2.
    EXPECT_EQ(Column(form, S::kListId, 0), (Strings{"DescText", "ProdName", "Selection1 - Input1"}));
    EXPECT_EQ(Items(form, S::kChoicesId),
              (Strings{"<None>", "Identity_Class_Service_Description1", "Param1 - Selector", "ProdTypeStr"}));
    EXPECT_TRUE(doc->IsModified());
    auto* prodName = Translation(frame, "ProdName0");
    ASSERT_NE(prodName, nullptr);
    EXPECT_EQ(prodName->FieldText(1), "");
    // The browse tree has to get a node for the new translation as well, not just the list of the
    // form.
    EXPECT_NE(CBrowseView::NodeOf(*prodName), nullptr);
    // "<None>" adds nothing.
    Click(form, S::kAddId);
    // No choice is made before this click, so it also relies on the form being back at "<None>"
    // after the Add above. The three entries are DescText, ProdName and Input1; the Selection1 and
    // EndSelection1 lines do not count as entries.
    EXPECT_EQ(intl->GetEntryListSize(), 3);

    // Deleting DescText offers it again; deleting the block's last translation empties the
    // comments of its lines.
    SelectRow(form, S::kListId, 0);
    // Row 0 is DescText. The message box is answered with Yes as part of the click, and its
    // caption and text are recorded in script.seen, joined by "|".
    ClickAnswering(script, form, S::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(script.seen.back(), "Delete Internationalization Entry|Are you sure?");
    EXPECT_EQ(Items(form, S::kChoicesId)[1], "DescText");
    // The comments of the block's lines in [Internationalization] are kept by the block's entry in
    // [Variant_IO_Info]. That entry is not deleted along with the translations, so the pointer can
    // still be used after the next deletion.
    auto* block = dynamic_cast<VariantIOInfoEntry*>(doc->FindSection(kSectionKindVariantIOInfo)->GetEntry(0));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->m_intlLineComments[1], "behind selection");
    // With DescText gone the rows are ProdName at 0 and Input1 at 1. Input1 is the block's one
    // translation, so deleting it brings the block's count to 0 and clears all four comments.
    SelectRow(form, S::kListId, 1);
    ClickAnswering(script, form, S::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(Column(form, S::kListId, 0), (Strings{"ProdName"}));
    EXPECT_EQ(block->m_nIntlEntryCount, 0);
    EXPECT_EQ(block->m_intlLineComments, (std::array<std::string, 4>{}));

    // A service description, given a language and saved, opens as translated again.
    Choose(form, S::kChoicesId, "Identity_Class_Service_Description1");
    Click(form, S::kAddId);
    // The keyword is "Identity_Class_Service_Description1" with a 0 appended, not a description
    // number ten. The 0 belongs to the model: the saved text checked below has the keyword without
    // it.
    auto* described = Translation(frame, "Identity_Class_Service_Description10");
    ASSERT_NE(described, nullptr);
    // The flat list has 16 slots, and the values of the language sit three apart: the code at
    // index 5, then 8 and 11, and the text at 14. A value moved to a neighbouring slot would be a
    // different part of the field.
    described->m_Fields[0]->SetStrings({"", "", "", "", "", "deu", "", "", "0xD0", "", "", "4", "", "", "Blitz", ""});
    const std::string written = doc->BuildSaveBytes();
    EXPECT_NE(written.find("        Identity_Class_Service_Description1 =\r\n"), std::string::npos);
    // Opening the saved bytes in a second window makes the checks below depend on what was written
    // and parsed, not on the objects edited above.
    CChildFrame* again = OpenText(written, "again.eds");
    ASSERT_NE(again, nullptr);
    auto* shown = Show<S>(again, Intl(again));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Column(shown, S::kListId, 0), (Strings{"ProdName", "Identity_Class_Service_Description1"}));
    // A service description's translation is described by its keyword entry's name, which it has none.
    EXPECT_EQ(Column(shown, S::kListId, 1), (Strings{"Product", ""}));
    // Being listed is not enough: the service description must also be recognized as translated,
    // or the form would offer it a second time.
    const Strings offered = Items(shown, S::kChoicesId);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Identity_Class_Service_Description1"), 0);
}

// Shows two translations in turn: DescText, which has one field and stands alone, and Input1,
// which has two and lies in a selection block. What is hidden for the first and visible for the
// second is the point of the comparison.
TEST_F(IntlFormsTest, TheTranslationFormShowsWhatItTranslates)
{
    CChildFrame* frame = OpenText(kSelections);
    ASSERT_NE(frame, nullptr);
    InternationalizationEntry* input = Translation(frame, "Selection1 - Input1");
    InternationalizationEntry* desc = Translation(frame, "DescText0");
    ASSERT_TRUE(input && desc);
    ExpectShowingChangesNothing(frame, {input, desc});

    auto* form = Show<E>(frame, desc);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, E::kTitleId), "[Internationalization] Entry - DescText");
    EXPECT_EQ(Text(form, E::kCaptionIds[0]), "International Text");
    // The field is shown in a layout of its own, not as typed in the file: the outer braces and
    // the count get separate lines and the blanks between the values are dropped. The line breaks
    // are plain "\n" here.
    EXPECT_EQ(Text(form, E::kFieldIds[0]), "{\n1,\n{\"eng\",0xD0,4,\"x\"}\n}");
    EXPECT_FALSE(Shown(form, E::kFieldIds[1]));
    EXPECT_FALSE(Shown(form, E::kEditIds[1]));
    EXPECT_FALSE(Shown(form, E::kSelectionCommentId));
    EXPECT_FALSE(Shown(form, E::kEnumerateId));
    // GetReferencedText counts fields from 1, while the arrays of control ids count from 0, so
    // field 1 belongs to kFieldIds[0].
    EXPECT_EQ(form->GetReferencedText(1), "Forms test");

    form = Show<E>(frame, input);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, E::kTitleId), "[Internationalization] Entry - Selection1 - Input1");
    EXPECT_EQ(Text(form, E::kCaptionIds[1]), "International Help String");
    EXPECT_TRUE(Shown(form, E::kFieldIds[1]));
    EXPECT_FALSE(Shown(form, E::kFieldIds[2]));
    // The buttons for the comments of the block's lines appear for a translation inside a
    // selection block; for DescText the first of them was hidden.
    EXPECT_TRUE(Shown(form, E::kSelectionCommentId));
    EXPECT_TRUE(Shown(form, E::kEndSelectionCommentId));
    // "Help" is the last value of Input1 in [Variant_IO_Info]; the translation's own text for this
    // field is "x".
    EXPECT_EQ(form->GetReferencedText(2), "Help");

    // The keyword's comments name the input's own keyword; the block's lines have theirs.
    std::string label;
    // The answer has to be queued before the click, because the click returns only when the
    // comment window has been closed again. That is also why label can be read directly behind it.
    AnswerComment(script, &label, "above", nullptr);
    Click(form, E::kKeywordCommentId);
    // The label is the line as it stands in the file, so it lacks the "Selection1 - " that the
    // title of the form puts in front.
    EXPECT_EQ(label, "Input1 =");
    EXPECT_EQ(input->m_KeywordComments[0].before, "above");
    AnswerComment(script, &label, nullptr, "new end");
    Click(form, E::kEndSelectionCommentId);
    EXPECT_EQ(label, "EndSelection1 = ;");
    const std::string written = frame->GetDocument()->BuildSaveBytes();
    // A comment before a keyword is written on a line of its own above it. The one behind
    // EndSelection1 stays on that line and takes the place of "behind end" from the fixture.
    EXPECT_NE(written.find("    $ above\r\n        Input1 =\r\n"), std::string::npos);
    EXPECT_NE(written.find("        EndSelection1 = ;               $ new end\r\n"), std::string::npos);
}

TEST_F(IntlFormsTest, AFieldIsEditedInTheSTRINGIEditor)
{
    CChildFrame* frame = OpenText(kSelections);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    InternationalizationEntry* input = Translation(frame, "Selection1 - Input1");
    auto* form = Show<E>(frame, input);
    ASSERT_NE(form, nullptr);
    const std::string before = doc->BuildSaveBytes();
    std::string title, corresponding;
    // The lambda runs inside the click on the Edit button below, so the locals it captures by
    // reference are still alive, and the strings are filled once that click returns. The row must
    // be selected before Delete, since it determines which language goes.
    script.Then([&](QWidget* modal) {
        title = FromUi(modal->windowTitle());
        corresponding = Text(modal, AuxSTRINGIDlg::kCorrespondingId);
        SelectRow(modal, AuxSTRINGIDlg::kListId, 0);
        Click(modal, AuxSTRINGIDlg::kDeleteId);
        Click(modal, IDOK);
    });
    Click(form, E::kEditIds[1]);
    EXPECT_EQ(title, "Edit International Help String");
    EXPECT_EQ(corresponding, "Help");
    // Every language gone: the field's text is empty, and the file writes a field of none.
    EXPECT_EQ(Text(form, E::kFieldIds[1]), "");
    EXPECT_TRUE(doc->IsModified());
    const std::string after = doc->BuildSaveBytes();
    EXPECT_NE(after, before);
    // The first closing brace with its comma ends the name, which is still translated. The empty
    // help string behind it ends with the semicolon, so it is still written as the last field of
    // Input1, directly before the EndSelection1 line.
    EXPECT_NE(after.find("                },\r\n                {\r\n                0,\r\n                };\r\n"
                         "        EndSelection1"),
              std::string::npos);
}

// The button has three states: hidden for a constructed parameter, visible but disabled for Param1
// with data type 0xCA, and enabled for Param3 with 0xD1 and for ProxyParam2, whose data type is
// the word Module instead of a number.
TEST_F(IntlFormsTest, EnumerateFollowsTheParametersDataType)
{
    CChildFrame* frame = OpenText(kParameters);
    ASSERT_NE(frame, nullptr);
    struct Case {
        const char* keyword;
        bool shown;
        bool enabled;
    };
    const Case cases[] = {{"Param1", true, false}, {"ProxyParam2", true, true}, {"Param3", true, true},
                          {"ConstructedParam1", false, false}};
    for (const Case& c : cases) {
        auto* form = Show<E>(frame, Translation(frame, c.keyword));
        ASSERT_NE(form, nullptr) << c.keyword;
        EXPECT_EQ(Shown(form, E::kEnumerateId), c.shown) << c.keyword;
        EXPECT_EQ(Enabled(form, E::kEnumerateId), c.enabled) << c.keyword;
        // Additional Fields is the counterpart of Enumerate: of the four cases only the
        // constructed parameter, which has member strings, enables it.
        EXPECT_EQ(Enabled(form, E::kAdditionalFieldsId), std::string(c.keyword) == "ConstructedParam1") << c.keyword;
    }
    std::vector<EDSItem*> items;
    for (const Case& c : cases)
        items.push_back(Translation(frame, c.keyword));
    ExpectShowingChangesNothing(frame, items);

    // The BYTE parameter offers its bit numbers 0 and 3 (9 is no bit of a BYTE); OK with the
    // list emptied leaves the translation without enumeration.
    auto* form = Show<E>(frame, Translation(frame, "Param3"));
    Strings offered, rows;
    std::string label;
    // Everything is read before Clear All, as the list is empty afterwards. The two results differ
    // on purpose: the parameter names the values 0, 3 and 9, of which 0 and 3 are offered, but the
    // file translates just 3, so the list has that single row.
    script.Then([&](QWidget* modal) {
        offered = Items(modal, IntEnumDlg::kValueId);
        label = Text(modal, IntEnumDlg::kLabelId);
        rows = Column(modal, IntEnumDlg::kListId, IntEnumDlg::kValueColumn);
        Click(modal, IntEnumDlg::kClearAllId);
        Click(modal, IDOK);
    });
    Click(form, E::kEnumerateId);
    EXPECT_EQ(offered, (Strings{"0", "3"}));
    EXPECT_EQ(label, "[Internationalization] Entry - Enum3");
    EXPECT_EQ(rows, Strings{"3"});
    // The enumeration is part of the translation of Param3 although the file writes it under a
    // keyword of its own, Enum3. There is no separate entry to look up.
    EXPECT_TRUE(Translation(frame, "Param3")->m_Enumeration.Empty());
    // [Params] has an Enum3 too, and that one must survive. The search therefore includes the
    // value 3 and the opening brace, which match the translated enumeration but not the
    // parameter's own, which begins with 0.
    EXPECT_EQ(frame->GetDocument()->BuildSaveBytes().find("Enum3 =\r\n                3,{"), std::string::npos);
}

// Plays the same edits twice, ended first with Cancel and then with OK. The second run needs the
// first to have left nothing behind, since it starts again from a help string without languages.
TEST_F(IntlFormsTest, TheMemberStringsOfAConstructedParameter)
{
    CChildFrame* frame = OpenText(kParameters);
    ASSERT_NE(frame, nullptr);
    InternationalizationEntry* constructed = Translation(frame, "ConstructedParam1");
    auto* form = Show<E>(frame, constructed);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Shown(form, E::kFieldIds[2]));
    EXPECT_EQ(Text(form, E::kCaptionIds[1]), "International Units String");
    std::string title, corresponding, text9, edited9;
    // Starts at a number the editor is not expected to report, so the later check for 0 also
    // proves that the editor was opened and its list counted.
    size_t languages = 9;
    const std::string before = frame->GetDocument()->BuildSaveBytes();
    // The member help string 1 gets a language and the unit string 2 a comment; end is the
    // button that ends the dialog then.
    auto editAndEnd = [&](int end) {
        // The dialog's fields continue the numbering of the form, which has fields 1 to 3:
        // kFields[0] to [4] are the unit strings, fields 4 to 8, and from kFields[5] on come the
        // help strings, starting at field 9. So kFields[5] is Field(9). Unit string 2 is
        // kFields[1], field 5, and its comment is at index 4, because m_FieldCommentsBefore counts
        // from 0.
        script.Then([&, end](QWidget* modal) {
            text9 = Text(modal, InternationalAdditionalConstructedParam1::kFields[5].text);
            Shot(modal);
            // The windows opened from this one are answered by the driver: the script is busy
            // answering this one.
            ModalDriver::WhenModal([&](QWidget* editor) {
                title = FromUi(editor->windowTitle());
                corresponding = Text(editor, AuxSTRINGIDlg::kCorrespondingId);
                languages = Column(editor, AuxSTRINGIDlg::kListId, AuxSTRINGIDlg::kCodeColumn).size();
                Type(editor, AuxSTRINGIDlg::kLanguageId, "deu");
                Type(editor, AuxSTRINGIDlg::kStringId, "Hilfe eins");
                Click(editor, AuxSTRINGIDlg::kAddId);
                Click(editor, IDOK);
            });
            Click(modal, InternationalAdditionalConstructedParam1::kFields[5].edit);
            // Read while the dialog is still open: the editor's OK must already show in the
            // dialog, even in the run that is then cancelled.
            edited9 = Text(modal, InternationalAdditionalConstructedParam1::kFields[5].text);
            ModalDriver::WhenModal([](QWidget* comment) {
                Find<QPlainTextEdit>(comment, CommentDlg::kBeforeId)->setPlainText("unit two");
                Click(comment, IDOK);
            });
            Click(modal, InternationalAdditionalConstructedParam1::kFields[1].comment);
            Click(modal, end);
        });
        Click(form, E::kAdditionalFieldsId);
    };

    // Cancel leaves the translation as it was, and the document unmodified.
    editAndEnd(IDCANCEL);
    EXPECT_EQ(text9, "");
    EXPECT_EQ(title, "Edit International Member Help String 1");
    EXPECT_EQ(corresponding, "h1");
    EXPECT_EQ(languages, 0u);
    // The new text was visible in the dialog, yet the checks below find the translation unchanged.
    // The edits must therefore be held back from the translation until the dialog itself ends with
    // OK.
    EXPECT_NE(edited9, "");
    EXPECT_EQ(constructed->Field(9)->GetLanguageCount(), 0);
    EXPECT_EQ(constructed->m_FieldCommentsBefore[4], "");
    EXPECT_FALSE(frame->GetDocument()->IsModified());
    EXPECT_EQ(frame->GetDocument()->BuildSaveBytes(), before);

    // OK keeps the edits.
    editAndEnd(IDOK);
    // Argument 1 is the first language of the field, the "deu" just added, and GetLangField13
    // returns its string.
    EXPECT_EQ(constructed->Field(9)->GetLangField13(1), "Hilfe eins");
    EXPECT_EQ(constructed->m_FieldCommentsBefore[4], "unit two");
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

// Each form is measured in a window sized for two screens. DefaultGeometry takes the screen as an
// argument, so the result does not depend on the display the test runs on.
TEST_F(IntlFormsTest, TheFormsFitADocumentWindowOfTheDefaultSize)
{
    const std::string families = ReadBytes(std::string(TARNO_TEST_DATA_DIR) + "/intl-families.eds");
    for (const QRect screen : {QRect(0, 0, 1600, 1000), QRect(0, 0, 1366, 768)}) {
        app.GetMainFrame()->setGeometry(CMainFrame::DefaultGeometry(screen));
        ShowMainWindow();
        CChildFrame* frame = OpenText(families, screen.width() == 1366 ? "small.eds" : "large.eds");
        ASSERT_NE(frame, nullptr);
        Settle();
        InternationalizationSection* intl = Intl(frame);
        ASSERT_NE(intl, nullptr);
        for (EDSItem* item : std::vector<EDSItem*>{intl, Translation(frame, "DescText0"), Translation(frame, "Input1"),
                                                   Translation(frame, "Param1"), Translation(frame, "ConstructedParam1")}) {
            frame->ShowItemForm(item, true);
            Settle();
            QWidget* form = FormOf(frame);
            ASSERT_NE(form, nullptr);
            const std::string name = form->objectName().toStdString() + " on " + std::to_string(screen.width());
            // minimumSizeHint is the smallest size at which Qt's layout can show the controls
            // properly. If it exceeds the actual size, parts of the form would be squeezed or cut
            // off. The name in the message tells which form and screen width failed.
            EXPECT_LE(form->minimumSizeHint().width(), form->width()) << name;
            EXPECT_LE(form->minimumSizeHint().height(), form->height()) << name;
        }
        EXPECT_FALSE(frame->GetDocument()->IsModified());
        // The window is closed before the next round, so that the second size starts without the
        // document of the first.
        frame->parentWidget()->close();
        Settle();
    }
}

// Covers the way from an added section to a saved edit: the section is filled with translations in
// one language, then one string is changed in its form and the saved bytes are compared with those
// from before the edit.
TEST_F(IntlFormsTest, AddSectionAsksForTheLanguagesAndAnEditIsSaved)
{
    CChildFrame* frame = Open(CorpusFile("SerafinTech__node-st-eds-parse__IND131_ETHIP.eds"));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    // The two answers are used in the order they are queued: the first picks the kind of section,
    // the second the language. Unlike the lambdas given to Then, these do not click OK themselves.
    // The row is found by the section kind stored in its user data, so neither its position nor
    // its text matters.
    script.ThenEdit([](QWidget* modal) {
        auto* list = modal->findChild<QListWidget*>(QString::number(NewSecDlg::kListId));
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == kSectionKindInternationalization)
                list->setCurrentRow(row);
    });
    script.ThenEdit([](QWidget* modal) {
        Click(modal, AuxAddInternationalizationDlg::kFilledId);
        Choose(modal, AuxAddInternationalizationDlg::kStandardLanguageId, "deu - German");
    });
    app.OnCommand(CommandId::AddSection);
    InternationalizationSection* intl = Intl(frame);
    ASSERT_NE(intl, nullptr);
    // The choice "deu - German" is stored as the bare code, together with the two other values a
    // language group holds in front of its text.
    EXPECT_EQ(intl->m_StandardLanguages, (Strings{"deu", "0xD0", "4"}));
    ASSERT_GT(intl->GetEntryListSize(), 4);
    EXPECT_EQ(CBrowseView::NodeOf(*intl)->childCount(), intl->GetEntryListSize());

    // The translation of the first parameter, its German name changed in its form, is saved
    // with exactly that change.
    auto* param = Translation(frame, "Param1");
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->Field(1)->GetLangField4(1), "deu");
    // Copied before the edit, since it is needed afterwards to find the old line in the saved
    // bytes. GetLangField4 gives the code of a language and GetLangField13 its string.
    const std::string name = param->Field(1)->GetLangField13(1);
    const std::string before = doc->BuildSaveBytes();
    auto* form = Show<E>(frame, param);
    ASSERT_NE(form, nullptr);
    // Changes a language in place: with the row selected, typing and OK are enough. Adding a
    // language takes a click on Add as well.
    script.Then([](QWidget* editor) {
        SelectRow(editor, AuxSTRINGIDlg::kListId, 0);
        Type(editor, AuxSTRINGIDlg::kStringId, "Gewicht");
        Click(editor, IDOK);
    });
    Click(form, E::kEditIds[0]);
    const std::string after = doc->BuildSaveBytes();
    // If the name were already "Gewicht", the edit would change nothing and the comparison below
    // would pass without proving anything.
    ASSERT_NE(name, "Gewicht");
    const std::string oldLine = "{\"deu\",0xD0,4,\"" + name + "\"}";
    const std::string newLine = "{\"deu\",0xD0,4,\"Gewicht\"}";
    EXPECT_EQ(param->Field(1)->GetLangField13(1), "Gewicht");
    // Finds the first line with the old name. The comparison below replaces exactly this one, so
    // it holds only if this is the name of Param1 and all bytes before and behind it are
    // unchanged.
    const size_t at = before.find(oldLine);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(after, before.substr(0, at) + newLine + before.substr(at + oldLine.size()));
}

// Every translation of the two fixture files, shown in its form: the title names the keyword,
// each field row its caption and the text of the item it translates, and holds the value as the
// translation keeps it; a field the translation does not have is not shown. Showing them all
// changes nothing.
TEST_F(IntlFormsTest, EveryTranslationOfTheFixturesShowsWhatItTranslates)
{
    const std::string title = "[Internationalization] Entry - ";
    // Each row is built as the loop below builds it: the keyword, then " | caption = text" for
    // each visible field. The text is the original being translated, so an empty one leaves a row
    // ending in "= ", as for Input2. The rows must be in the order of the section's entries.
    const std::map<std::string, Strings> expected = {
        {"intl-families.eds",
         {"DescText | International Text = Translations", "ProdTypeStr | International Type = Adapter",
          "ProdName | International Name = Product",
          "Input1 | International Name = Input | International Help String = Input help",
          "Input2 | International Name = Second input | International Help String = ",
          "Param1 | International Parameter Name = Speed | International Engineering Units = rpm"
          " | International Help String = The speed",
          "ProxyParam2 | International Parameter Name = Mode | International Engineering Units = "
          " | International Help String = ",
          "ConstructedParam1 | International Name = Odometer | International Units String = km"
          " | International Help String = How far",
          "Group1 | International Group Name String = Drive", "Assem1 | Internationalized Assembly Name = Input",
          "Assem2 | Internationalized Assembly Name = Output",
          "Variant1 | Internationalized Variant Name = Variant | Internationalized Variant Help String = Variant help",
          // The array's second field is its path; its help string is empty.
          "Array1 | Internationalized Array Name = Array | Internationalized Array Help String = ",
          "BitStringVariant1 | Internationalized Assembly Name = Bits",
          "Connection1 | Internationalized Connection Name = Exclusive Owner"
          " | Internationalized Connection Help String = Owner help",
          "Port1 | Internationalized Port Name = Ethernet", "ConnectionTarget1 | Internationalized Name = Target"}},
        {"intl-selections.eds",
         {"DescText | International Text = Selections",
          "Selection1 - Input1 | International Name = Speed in | International Help String = Speed help",
          "Selection1 - Output1 | International Name = Speed out | International Help String = Out help",
          "Selection2 - Input1 | International Name = Position | International Help String = Where",
          "Assembly_Service_Description1 | International Name = Get Member",
          "Identity_Class_Service_Description1 | International Name = Flash",
          "Identity_Class_Service_Description2 | International Name = Blink"}}};
    for (const auto& [name, rows] : expected) {
        CChildFrame* frame = OpenText(ReadBytes(std::string(TARNO_TEST_DATA_DIR) + "/" + name), name.c_str());
        ASSERT_NE(frame, nullptr) << name;
        InternationalizationSection* intl = Intl(frame);
        ASSERT_NE(intl, nullptr) << name;
        std::vector<EDSItem*> items{intl};
        Strings seen;
        for (int i = 0; i < intl->GetEntryListSize(); ++i) {
            auto* entry = dynamic_cast<InternationalizationEntry*>(intl->GetEntry(i));
            if (!entry)
                continue;
            items.push_back(entry);
            auto* form = Show<E>(frame, entry);
            ASSERT_NE(form, nullptr) << entry->GetKeyword();
            std::string row = Text(form, E::kTitleId);
            // rfind with position 0 can match only at the start, so this tests for the prefix,
            // which is then cut off to leave the keyword.
            EXPECT_EQ(row.rfind(title, 0), 0u) << row;
            row.erase(0, title.size());
            // The form has three field rows. A translation with fewer fields must hide the rest,
            // and those are skipped, as they have no text to compare. The member strings of a
            // constructed parameter are not covered here.
            for (int n = 1; n <= 3; ++n) {
                EXPECT_EQ(Shown(form, E::kFieldIds[n - 1]), n <= entry->GetFieldCount()) << row << " field " << n;
                if (n > entry->GetFieldCount())
                    continue;
                row += " | " + Text(form, E::kCaptionIds[n - 1]) + " = " + form->GetReferencedText(n);
                // The model separates lines with "\r\n" and the control with "\n", so the line
                // ends are aligned before comparing.
                EXPECT_EQ(Text(form, E::kFieldIds[n - 1]), ReplaceAll(entry->FieldText(n), "\r\n", "\n")) << row;
                EXPECT_NE(Text(form, E::kFieldIds[n - 1]), "") << row;
            }
            seen.push_back(row);
        }
        EXPECT_EQ(seen, rows) << name;
        ExpectShowingChangesNothing(frame, items);
    }
}

// A real file given an empty [Internationalization] and translated through the forms: the
// saved file holds the translations made and every other byte as before; reopened, the
// translations are linked again and not offered a second time.
TEST_F(IntlFormsTest, ARealFileTranslatedThroughTheFormsSavesExactlyThoseTranslations)
{
    // The path is kept because the document is saved to it further down, and the file is then read
    // and opened again from there.
    const std::string path = CorpusFile("SerafinTech__node-st-eds-parse__0001000E00C42000.eds");
    CChildFrame* frame = Open(path);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    // The first of three states compared below: original without the section, empty with the bare
    // section, and saved with the translations. Each is checked as the previous one plus one
    // inserted piece, which shows that nothing else moved.
    const std::string original = doc->BuildSaveBytes();
    script.ThenEdit([](QWidget* modal) {
        auto* list = modal->findChild<QListWidget*>(QString::number(NewSecDlg::kListId));
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == kSectionKindInternationalization)
                list->setCurrentRow(row);
    });
    // Accepts the language dialog as it opens, without a choice, which yields the section without
    // entries checked below.
    script.ThenEdit([](QWidget*) {});
    app.OnCommand(CommandId::AddSection);
    InternationalizationSection* intl = Intl(frame);
    ASSERT_NE(intl, nullptr);
    EXPECT_EQ(intl->GetEntryListSize(), 0);
    const std::string empty = doc->BuildSaveBytes();

    // One German string added in the STRINGI editor that the next Edit opens.
    const auto german = [this](const char* text) {
        script.Then([text](QWidget* editor) {
            Type(editor, AuxSTRINGIDlg::kLanguageId, "deu");
            Type(editor, AuxSTRINGIDlg::kStringId, text);
            Click(editor, AuxSTRINGIDlg::kAddId);
            Click(editor, IDOK);
        });
    };
    auto* section = Show<S>(frame, intl);
    ASSERT_NE(section, nullptr);
    for (const char* choice : {"Param7 - Device Status Values, bits 4-7", "Port_Service_Description1"}) {
        Choose(section, S::kChoicesId, choice);
        Click(section, S::kAddId);
    }
    auto* param = Translation(frame, "Param7");
    ASSERT_NE(param, nullptr);
    auto* form = Show<E>(frame, param);
    ASSERT_NE(form, nullptr);
    // The three fields are edited in the order name, units, help string. Each gets a different
    // text, so that a mix-up of the fields would show in the saved file.
    for (int n = 0; n < 3; ++n) {
        german(n == 0 ? "Geraetestatus" : n == 1 ? "-" : "Bits 4 bis 7");
        Click(form, E::kEditIds[n]);
    }
    script.Then([](QWidget* editor) {
        Type(editor, IntEnumDlg::kValueId, "4");
        // The text is entered in the layout in which the translation form shows a field, count and
        // braces included. Insert puts the pair of value 4 and this text into the list, and OK
        // then takes over the list.
        Find<QPlainTextEdit>(editor, IntEnumDlg::kStringId)
            ->setPlainText(QStringLiteral("{\n1,\n{\"deu\",0xD0,4,\"Konfiguration fehlerhaft\"}\n}"));
        Click(editor, IntEnumDlg::kInsertId);
        Click(editor, IDOK);
    });
    Click(form, E::kEnumerateId);
    form = Show<E>(frame, Translation(frame, "Port_Service_Description10"));
    ASSERT_NE(form, nullptr);
    german("IP-Modus aendern");
    Click(form, E::kEditIds[0]);

    // On failure the message lists the windows seen so far, which shows whether an unexpected one
    // got in the way of saving.
    ASSERT_TRUE(doc->OnFileSave()) << testing::PrintToString(script.seen);
    const std::string saved = ReadBytes(path);
    const std::string header = "[Internationalization]\r\n";
    const size_t at = empty.find(header);
    ASSERT_NE(at, std::string::npos);
    // The section added empty is its header and an empty line among the others.
    EXPECT_EQ(empty, original.substr(0, at) + header + "\r\n" + original.substr(at));
    // Enum7 follows Param7 directly because it belongs to the same translation. Its value stands
    // before the brace and its lines are indented two blanks deeper. Fields are separated by
    // commas, and the last one of each keyword ends with a semicolon.
    const std::string translations = "        Param7 =\r\n"
                                     "                {\r\n"
                                     "                1,\r\n"
                                     "                {\"deu\",0xD0,4,\"Geraetestatus\"}\r\n"
                                     "                },\r\n"
                                     "                {\r\n"
                                     "                1,\r\n"
                                     "                {\"deu\",0xD0,4,\"-\"}\r\n"
                                     "                },\r\n"
                                     "                {\r\n"
                                     "                1,\r\n"
                                     "                {\"deu\",0xD0,4,\"Bits 4 bis 7\"}\r\n"
                                     "                };\r\n"
                                     "        Enum7 =\r\n"
                                     "                4,{\r\n"
                                     "                  1,\r\n"
                                     "                  {\"deu\",0xD0,4,\"Konfiguration fehlerhaft\"}\r\n"
                                     "                  };\r\n"
                                     "        Port_Service_Description1 =\r\n"
                                     "                {\r\n"
                                     "                1,\r\n"
                                     "                {\"deu\",0xD0,4,\"IP-Modus aendern\"}\r\n"
                                     "                };\r\n";
    // The translations go directly behind the header, so the empty line that was added with the
    // section now follows them.
    const size_t behind = at + header.size();
    EXPECT_EQ(saved, empty.substr(0, behind) + translations + empty.substr(behind));

    // Reopened: linked again, listed, and offered no more.
    CChildFrame* again = Open(path);
    ASSERT_NE(again, nullptr);
    auto* shown = Show<S>(again, Intl(again));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Column(shown, S::kListId, 0), (Strings{"Param7", "Port_Service_Description1"}));
    const Strings offered = Items(shown, S::kChoicesId);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Port_Service_Description1"), 0);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Param7 - Device Status Values, bits 4-7"), 0);
    EXPECT_EQ(Translation(again, "Param7")->m_Enumeration.m_pairs.size(), 1u);
}

TEST_F(IntlFormsTest, TheDialogOfAConstructedParametersMemberStringsIsCaptionedWithItsButton)
{
    CChildFrame* frame = OpenText(kParameters);
    ASSERT_NE(frame, nullptr);
    auto* form = Show<E>(frame, Translation(frame, "ConstructedParam1"));
    ASSERT_NE(form, nullptr);
    // Forgets the windows seen while the document was opened and shown, as the comparison at the
    // end expects a list with just this dialog. A dialog is recorded with its caption alone,
    // unlike a message box, whose text is added.
    script.seen.clear();
    script.Then([](QWidget* modal) { Click(modal, IDCANCEL); });
    Click(form, E::kAdditionalFieldsId);
    EXPECT_EQ(script.seen, Strings{"Additional Fields"});
}
