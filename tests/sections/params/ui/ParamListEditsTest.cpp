// Every way the user changes a parameter's EnumN, FixedN and RangesN lists: a row added,
// changed and deleted in each list dialog, a translated enumeration string edited, and a
// parameter with lists pasted, after which its source goes or is edited. Each edit is saved,
// the saved file read again and saved again: the bytes are the same, and the first save
// differs from the file as read in the edited lines alone.

#include "sections/params/ui/ParamFormFixture.h"

#include "app/CBrowseView.h"
#include "app/CommandIds.h"
#include "app/ModalDriver.h"
#include "sections/intl/InternationalizationSection.h"
#include "sections/intl/ui/AuxSTRINGIDlg.h"
#include "sections/intl/ui/IntEnumDlg.h"
#include "sections/intl/ui/InternationalizationEntryForm.h"
#include "sections/params/ui/EnumDlg.h"
#include "sections/params/ui/FixedDlg.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/RangesDlg.h"
#include "support/ChangedLines.h"
#include "support/EdsFixtures.h"
#include "model/SectionKindHooks.h"

#include <QPlainTextEdit>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

using namespace FormDriver;
using ModalDriver::WhenModal;
using Strings = std::vector<std::string>;
using F = ParamEntryForm;

namespace {

// Lists as written by hand: comments on the keywords and the items, strings longer than a
// short string holds, and a translated enumeration.
const std::string kLists =
    "[Params]\n"
    "        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"rpm\",\"\",0,100,5,,,,,,,,,0;\n"
    "        $ before the enumeration\n"
    "        Enum1 =                  $ behind Enum1\n"
    "                1,\"One, the first of the values\",   $ behind one\n"
    "                2,\"Two\";\n"
    "        Ranges1 = 1,5,   $ behind the first range\n"
    "                7,9;\n"
    "        Param2 = 0,,,0x0000,0xD3,4,\"Bits\",\"\",\"\",0,,0,,,,,,,,,0;\n"
    "        Enum2 = 3,\"Ready to run the machine\",12,\"Fault\";\n"
    "        Fixed2 =   $ behind Fixed2\n"
    "                3,1,   $ behind bit 3\n"
    "                12,0;\n"
    "[Internationalization]\n"
    "        Param1 = {1, {\"deu\", 0xD0, 4, \"Drehzahl\"}}, {1, {\"deu\", 0xD0, 4, \"U/min\"}},\n"
    "                {1, {\"deu\", 0xD0, 4, \"Hilfe\"}};\n"
    "        Enum1 = 1, {1, {\"deu\", 0xD0, 4, \"Eins, der erste Wert\"}};\n";

class ParamListEditsTest : public ParamFormFixture {
protected:
    // The file as edited before: with ModDate and ModTime, so that a save asks nothing and
    // changes no line of [File].
    CChildFrame* OpenParams(const std::string& sections, const char* name)
    {
        CChildFrame* frame = ParamFormFixture::OpenParams(sections, name);
        std::tm modified{};
        modified.tm_year = 120;
        modified.tm_mday = 2;
        if (Section* file = frame ? frame->GetDocument()->FindSection(kSectionKindFile, 0) : nullptr)
            HooksOf(*file).setModificationTime(*file, modified);
        return frame;
    }

    // Saves the document of frame, reads the saved file again and saves that: the second save
    // writes the bytes of the first. Answers the first save's bytes.
    std::string SaveReadAndSaveAgain(CChildFrame* frame, const std::string& name)
    {
        CTARNODoc* doc = frame->GetDocument();
        EXPECT_TRUE(doc->OnFileSave()) << name;
        const std::string saved = ReadBytes(doc->m_strEDSPath);
        CChildFrame* reread = OpenText(saved, "reread.eds");
        EXPECT_NE(reread, nullptr) << name;
        if (!reread)
            return saved;
        EXPECT_EQ(reread->GetDocument()->BuildSaveBytes(), saved) << name;
        reread->parentWidget()->close();
        Settle();
        return saved;
    }
};

}  // namespace

TEST_F(ParamListEditsTest, EachListEditChangesItsLinesAloneAndReadsBackAsSaved)
{
    struct Case {
        const char* name;
        const char* section;   // the section and the keyword of the item whose form is shown
        const char* keyword;
        int button;            // the form's button that opens the dialog
        std::function<void(QWidget*)> edit;  // what the user does in the dialog before OK
        Change change;         // between the file as read and the file saved
    };
    using E = EnumDlg;
    using R = RangesDlg;
    using X = FixedDlg;
    using I = IntEnumDlg;
    const Case cases[] = {
        {"enumeration: a row added",
         "Params",
         "Param1",
         F::kEnumerateId,
         [](QWidget* modal) {
             Type(modal, E::kValueId, "3");
             Type(modal, E::kStringId, "Three, the last of the values");
             Click(modal, E::kInsertId);
         },
         {{"                2,\"Two\";"},
         {"                2,\"Two\",",
          "                3,\"Three, the last of the values\";"}}},
        {"enumeration: a string changed",
         "Params",
         "Param1",
         F::kEnumerateId,
         [](QWidget* modal) {
             SelectRow(modal, E::kListId, 1);
             Type(modal, E::kStringId, "Two, changed");
         },
         {{"                2,\"Two\";"},
         {"                2,\"Two, changed\";"}}},
        {"enumeration: a row deleted",
         "Params",
         "Param1",
         F::kEnumerateId,
         [](QWidget* modal) {
             SelectRow(modal, E::kListId, 0);
             Click(modal, E::kDeleteId);
         },
          {{"                1,\"One, the first of the values\",    $ behind one"}, {}}},
        {"ranges: a row added",
         "Params",
         "Param1",
         F::kRangesId,
         [](QWidget* modal) {
             Type(modal, R::kMinimumId, "20");
             Type(modal, R::kMaximumId, "30");
             Click(modal, R::kInsertId);
         },
         {{"                7,9;"},
         {"                7,9,", "                20,30;"}}},
        {"ranges: a row's comment changed",
         "Params",
         "Param1",
         F::kRangesId,
         [](QWidget* modal) {
             SelectRow(modal, R::kListId, 1);
             WhenModal([](QWidget* comment) {
                 Find<QPlainTextEdit>(comment, CommentDlg::kAfterId)->setPlainText("behind the second range");
                 Click(comment, IDOK);
             });
             Click(modal, R::kPairCommentId);
         },
         {{"                7,9;"},
         {"                7,9;                    $ behind the second range"}}},
        {"ranges: a row deleted",
         "Params",
         "Param1",
         F::kRangesId,
         [](QWidget* modal) {
             SelectRow(modal, R::kListId, 0);
             Click(modal, R::kDeleteId);
         },
         {{"                1,5,                    $ behind the first range"}, {}}},
        {"fixed bits: a bit added",
         "Params",
         "Param2",
         F::kFixedValuesId,
         [](QWidget* modal) { Click(modal, X::kFirstFixedId + 5); },
         {{}, {"                5,0,"}}},
        {"fixed bits: a value changed",
         "Params",
         "Param2",
         F::kFixedValuesId,
         [](QWidget* modal) { Click(modal, X::kFirstValueId + 12); },
         {{"                12,0;"},
         {"                12,1;"}}},
        {"fixed bits: a bit deleted",
         "Params",
         "Param2",
         F::kFixedValuesId,
         [](QWidget* modal) { Click(modal, X::kFirstFixedId + 3); },
         {{"                3,1,                    $ behind bit 3"}, {}}},
        {"translated enumeration: a string replaced",
         "Internationalization",
         "Param1",
         InternationalizationEntryForm::kEnumerateId,
         [](QWidget* modal) {
             // The STRINGI editor of a value shows the parameter's string of it.
             std::string parameters;
             WhenModal([&parameters](QWidget* editor) {
                 parameters = Text(editor, AuxSTRINGIDlg::kCorrespondingId);
                 Click(editor, IDCANCEL);
             });
             Type(modal, I::kValueId, "1");
             Click(modal, I::kEditId);
             EXPECT_EQ(parameters, "One, the first of the values");
             Find<QPlainTextEdit>(modal, I::kStringId)
                 ->setPlainText(QStringLiteral("{\n1,\n{\"deu\",0xD0,4,\"Eins, geaendert\"}\n}"));
             Click(modal, I::kInsertId);
         },
         {{"                  {\"deu\",0xD0,4,\"Eins, der erste Wert\"}"},
          {"                  {\"deu\",0xD0,4,\"Eins, geaendert\"}"}}},
    };
    for (const Case& c : cases) {
        CChildFrame* frame = OpenParams(kLists, "lists.eds");
        ASSERT_NE(frame, nullptr) << c.name;
        const std::string before = Doc()->BuildSaveBytes();
        Section* section = Doc()->FindSectionByName(c.section);
        ASSERT_NE(section, nullptr) << c.name;
        QWidget* form = Show(frame, section->FindEntryByKeyword(c.keyword));
        ASSERT_NE(form, nullptr) << c.name;
        script.ThenEdit(c.edit);
        Click(form, c.button);
        EXPECT_TRUE(Doc()->IsModified()) << c.name;
        const std::string saved = SaveReadAndSaveAgain(frame, c.name);
        const Change change = ChangeBetween(before, saved);
        EXPECT_EQ(change.removed, c.change.removed) << c.name;
        EXPECT_EQ(change.added, c.change.added) << c.name;
        frame->parentWidget()->close();
        Settle();
    }
}

TEST_F(ParamListEditsTest, APastedParameterKeepsItsListsWhenItsSourceGoesOrChanges)
{
    auto select = [](CChildFrame* frame, EDSItem* item) {
        frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*item));
    };
    // Pasted into another document, whose window stays after the source's closed.
    CChildFrame* source = OpenParams(kLists, "source.eds");
    ASSERT_NE(source, nullptr);
    select(source, Param(kParamN, 1));
    app.OnCommand(CommandId::CopyItem);
    CChildFrame* target = OpenParams("[Params]\n"
                                     "        Param5 = 0,,,0x0000,0xC7,2,\"Other\",\"\",\"\",0,9,0;\n",
                                     "target.eds");
    ASSERT_NE(target, nullptr);
    const std::string before = Doc()->BuildSaveBytes();
    select(target, Params());
    app.OnCommand(CommandId::PasteItem);
    // The Add Entry dialog offers the copy's own number, which the target has free.
    ASSERT_NE(Param(kParamN, 1), nullptr);
    source->parentWidget()->close();
    Settle();
    Activate(target);
    m_frame = target;
    const std::string enumeration = "Enum1 =                         $ behind Enum1|1,\"One, the first of the values\",    "
                                    "$ behind one|2,\"Two\";";
    EXPECT_EQ(Written("Enum1"), enumeration);
    EXPECT_EQ(Written("Ranges1"), "Ranges1 =|1,5,                    $ behind the first range|7,9;");
    const std::string saved = SaveReadAndSaveAgain(target, "another document");
    // Only the pasted parameter's lines are new.
    const Change change = ChangeBetween(before, saved);
    EXPECT_TRUE(change.removed.empty());
    ASSERT_FALSE(change.added.empty());
    EXPECT_EQ(change.added.front(), "        Param1 =");
    target->parentWidget()->close();
    Settle();

    // Pasted into its own document, whose enumeration is then edited: the copy keeps its own.
    m_frame = OpenParams(kLists, "own.eds");
    ASSERT_NE(m_frame, nullptr);
    select(m_frame, Param(kParamN, 1));
    app.OnCommand(CommandId::CopyItem);
    app.OnCommand(CommandId::PasteItem);
    ParamEntry* copy = Param(kParamN, 3);
    ASSERT_NE(copy, nullptr);
    script.ThenEdit([](QWidget* modal) {
        SelectRow(modal, EnumDlg::kListId, 0);
        Type(modal, EnumDlg::kStringId, "One, changed in the source");
    });
    Click(ShowItem<F>(Param(kParamN, 1)), F::kEnumerateId);
    EXPECT_NE(Written("Enum1").find("1,\"One, changed in the source\","), std::string::npos);
    EXPECT_EQ(Written("Enum3"), "Enum3" + enumeration.substr(5));
    SaveReadAndSaveAgain(m_frame, "own document");
}
