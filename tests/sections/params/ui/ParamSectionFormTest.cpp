// The [Params] section form: the list of parameters and constructed parameters in its order,
// Delete with its questions and the references dialog, the obsolete-codes box, the double
// click, and that showing changes nothing.

#include "sections/params/ui/ParamFormFixture.h"

#include "ui/CLinkListDlg.h"
#include "editors/ui/AuxAddEntryDlg.h"
#include "model/CErrorLog.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/ParamSectionForm.h"

#include "app/CBrowseView.h"
#include "app/CommandIds.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>

using namespace FormDriver;
using S = ParamSectionForm;
using Strings = std::vector<std::string>;

namespace {

const std::string kParams = "[Params]\n"
                            "        ProxiedParam1 = 0,,,0x0000,0xC7,2,\"Proxied\",\"\",\"\",,,3,,,,,,,,,0;\n"
                            "        ConstructedParam2 = \"\",0,1,10;\n"
                            "        Param3 = 0,,,0x0000,0xDE,0,\"Text\",\"\",\"\",,,\"\",,,,,,,,,0;\n"
                            "        ProxyParam1 = 0,,,0x0000,0xC7,2,\"Proxy\",\"\",\"\",,,2,,,,,,,,,0,,,;\n"
                            "        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"\",\"\",,,1,,,,,,,,,0;\n"
                            "        1_Vendor = 5;\n"
                            "\n"
                            "[Assembly]\n"
                            "        Assem1 = \"In\", \"\", , 0, , , 16, Param1;\n";

class ParamSectionFormTest : public ParamFormFixture {
protected:
    S* OpenSection(const std::string& text = kParams, const char* name = "forms.eds")
    {
        if (!OpenParams(text, name))
            return nullptr;
        return ShowItem<S>(Params());
    }
    Strings Keywords(S* form) const { return Column(form, S::kListId, 0); }
};

}  // namespace

TEST_F(ParamSectionFormTest, ListsTheParametersInTheirOrderAndShowingChangesNothing)
{
    S* form = OpenSection();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Keywords(form), (Strings{"Param1", "Param3", "ProxyParam1", "ConstructedParam2", "ProxiedParam1"}));
    EXPECT_EQ(Column(form, S::kListId, 1), (Strings{"Speed", "Text", "Proxy", "ConstructedParam2", "Proxied"}));
    EXPECT_EQ(Column(form, S::kListId, 2), (Strings{"1", "\"\"", "2", "", "3"}));
    // A STRINGI parameter needs the new codes.
    EXPECT_FALSE(Enabled(form, S::kObsoleteCodesId));
    ExpectShowingChangesNothing(m_frame, {Params()});

    // Only vendor keywords: an empty list.
    form = OpenSection("[Params]\n        1_Vendor = 5;\n", "vendor.eds");
    EXPECT_TRUE(Keywords(form).empty());
    EXPECT_TRUE(Enabled(form, S::kObsoleteCodesId));
}

TEST_F(ParamSectionFormTest, DeleteAsksOrShowsTheReferences)
{
    S* form = OpenSection();
    ASSERT_NE(form, nullptr);
    // A referenced parameter shows its references instead of the question; Cancel keeps it.
    script.seen.clear();
    script.ThenClick(IDCANCEL);
    SelectRow(form, S::kListId, 0);
    Click(form, S::kDeleteId);
    EXPECT_EQ(script.seen, Strings{"Notice - Current References"});
    EXPECT_NE(Param(kParamN, 1), nullptr);
    EXPECT_FALSE(Doc()->IsModified());

    // An unreferenced one asks; No keeps it, Yes deletes it, and the last STRINGI parameter going
    // frees the obsolete-codes box at once.
    script.seen.clear();
    SelectRow(form, S::kListId, 1);
    ClickAnswering(script, form, S::kDeleteId, QMessageBox::No);
    EXPECT_EQ(script.seen, Strings{"Delete Parameter Entry|Are you sure?"});
    EXPECT_NE(Param(kParamN, 3), nullptr);
    SelectRow(form, S::kListId, 1);
    ClickAnswering(script, form, S::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(Param(kParamN, 3), nullptr);
    EXPECT_EQ(Keywords(form), (Strings{"Param1", "ProxyParam1", "ConstructedParam2", "ProxiedParam1"}));
    EXPECT_TRUE(Enabled(form, S::kObsoleteCodesId));
    EXPECT_EQ(Written("Param3"), "<absent>");

    // A constructed parameter goes without a question.
    script.seen.clear();
    SelectRow(form, S::kListId, 2);
    Click(form, S::kDeleteId);
    EXPECT_TRUE(script.seen.empty());
    EXPECT_EQ(Item(kConstructedN, 2), nullptr);

    // In expert mode the question is answered Yes without a box.
    app.m_settings.expertMode = 1;
    script.seen.clear();
    SelectRow(form, S::kListId, 1);
    Click(form, S::kDeleteId);
    app.m_settings.expertMode = 0;
    EXPECT_TRUE(script.seen.empty());
    EXPECT_EQ(Param(kProxyParamN, 1), nullptr);

    // Continue in the references dialog deletes the referenced one.
    script.ThenClick(IDOK);
    SelectRow(form, S::kListId, 0);
    Click(form, S::kDeleteId);
    EXPECT_EQ(Param(kParamN, 1), nullptr);
    EXPECT_EQ(Keywords(form), Strings{"ProxiedParam1"});
}

TEST_F(ParamSectionFormTest, TheObsoleteCodesBoxIsAnEditThatTheCheckReports)
{
    S* form = OpenSection("[Params]\n        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"\",\"\",,,1,,,,,,,,,0;\n");
    ASSERT_NE(form, nullptr);
    Click(form, S::kObsoleteCodesId);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_TRUE(Params()->m_bSaveWithObsoleteCodes);
    EXPECT_NE(Written("Param1").find("|2,|2,|"), std::string::npos) << Written("Param1");
    CErrorLog log;
    Params()->Validate(&log, Doc());
    ASSERT_NE(log.GetAt(0), nullptr);
    EXPECT_NE(log.GetAt(0)->m_strText.find("obsolete"), std::string::npos) << log.GetAt(0)->m_strText;

    // A double click on no row does nothing; on a row it opens the entry's own form.
    auto* list = Find<QTableWidget>(form, S::kListId);
    list->clearSelection();
    list->setCurrentCell(-1, -1);
    emit list->cellDoubleClicked(-1, 0);
    EXPECT_EQ(FormOf<ParamSectionForm>(m_frame), form);
    DoubleClickRow(form, S::kListId, 0);
    EXPECT_NE(FormOf<ParamEntryForm>(m_frame), nullptr);
}

TEST_F(ParamSectionFormTest, AddPutsTheNewEntryInItsPlaceAndTheHeaderHasItsComments)
{
    S* form = OpenSection();
    ASSERT_NE(form, nullptr);
    // The kinds of [Params] are offered; a ConstructedParamN takes the first free number and its
    // place among the constructed parameters.
    QStringList offered;
    script.ThenEdit([&](QWidget* modal) {
        auto* kinds = Find<QListWidget>(modal, AuxAddEntryDlg::kTypeListId);
        for (int i = 0; i < kinds->count(); ++i)
            offered << kinds->item(i)->text();
        kinds->setCurrentRow(3);
    });
    Click(form, S::kAddId);
    EXPECT_EQ(offered, (QStringList{"Normal", "Proxy", "Proxied", "ConstructedParam", "ProxyConstructedParam",
                                    "ProxiedConstructedParam"}));
    EXPECT_NE(Item(kConstructedN, 1), nullptr);
    EXPECT_EQ(Keywords(form),
              (Strings{"Param1", "Param3", "ProxyParam1", "ConstructedParam1", "ConstructedParam2", "ProxiedParam1"}));
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_NE(Written("ConstructedParam1"), "<absent>");

    // Cancel adds nothing.
    script.ThenClick(IDCANCEL);
    Click(form, S::kAddId);
    EXPECT_EQ(Keywords(form).size(), 6u);

    std::string label;
    AnswerComment(script, &label, "parameters", nullptr);
    Click(form, S::kCommentId);
    EXPECT_EQ(label, "[Params]");
    EXPECT_EQ(Params()->m_headerComments.before, "parameters");
    EXPECT_NE(Doc()->BuildSaveBytes().find("$ parameters\r\n[Params]"), std::string::npos);
}

TEST_F(ParamSectionFormTest, TheReferencesListTheEntriesThatNameAParameterInTheirTexts)
{
    // BitStringVariantN, VariantN and ArrayN name parameters in text fields; deleting a parameter
    // they name shows them, from the section form and from Delete Item alike.
    S* form = OpenSection("[Params]\n"
                          "        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",,,1,,,,,,,,,0;\n"
                          "        Param2 = 0,,,0x0000,0xC7,2,\"Two\",\"\",\"\",,,1,,,,,,,,,0;\n"
                          "        Param3 = 0,,,0x0000,0xC7,2,\"Three\",\"\",\"\",,,1,,,,,,,,,0;\n"
                          "\n"
                          "[Assembly]\n"
                          "        Variant1 = \"V\", \"\", , , , Param3, 1, Param02, 2, Param1;\n"
                          "        Array1 = \"A\", \"\", 0, \"\", , , , 16, Param2, 1, 4;\n"
                          "        BitStringVariant1 = \"B\", \"\", , , , Param2, 0, Param1, ;\n");
    ASSERT_NE(form, nullptr);
    Strings rows;
    std::string keyword;
    auto readAndCancel = [&](QWidget* modal) {
        rows.clear();
        auto* list = Find<QTreeWidget>(modal, CLinkListDlg::kListId);
        for (int i = 0; list && i < list->topLevelItemCount(); ++i)
            rows.push_back(FromUi(list->topLevelItem(i)->text(0)));
        keyword = Text(modal, CLinkListDlg::kKeywordId);
        Click(modal, IDCANCEL);
    };
    script.seen.clear();
    script.Then(readAndCancel);
    SelectRow(form, S::kListId, 1);
    Click(form, S::kDeleteId);
    EXPECT_EQ(script.seen, Strings{"Notice - Current References"});
    EXPECT_EQ(keyword, "Param2");
    EXPECT_EQ(rows, (Strings{"[Assembly] - Variant1 - V", "[Assembly] - Array1 - A", "[Assembly] - BitStringVariant1 - B"}));
    EXPECT_NE(Param(kParamN, 2), nullptr);

    // Delete Item of Param3, the selector of Variant1; Continue deletes it, and the check then
    // names the text that names nothing.
    m_frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*Param(kParamN, 3)));
    script.Then(readAndCancel);
    app.OnCommand(CommandId::DeleteItem);
    EXPECT_EQ(rows, Strings{"[Assembly] - Variant1 - V"});
    EXPECT_NE(Param(kParamN, 3), nullptr);
    app.OnCommand(CommandId::DeleteItem);
    EXPECT_EQ(Param(kParamN, 3), nullptr);
    CErrorLog log;
    Doc()->FindSection(kSectionKindAssembly, 0)->Validate(&log, Doc());
    Strings findings;
    for (int i = 0; log.GetAt(i); ++i)
        findings.push_back(log.GetAt(i)->m_strText);
    EXPECT_EQ(findings, Strings{"[Assembly] - Variant1 - Switch Selector: Param3 cannot be referenced."});
}
