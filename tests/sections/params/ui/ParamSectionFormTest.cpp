// The [Params] section form: the list of parameters and constructed parameters in its order,
// Delete with its questions and the references dialog, the obsolete-codes box, the double
// click, and that showing changes nothing.

#include "sections/params/ui/ParamFormFixture.h"

#include "app/CLinkListDlg.h"
#include "model/CErrorLog.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/ParamSectionForm.h"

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

    // Continue in the references dialog deletes the referenced one.
    script.ThenClick(IDOK);
    SelectRow(form, S::kListId, 0);
    Click(form, S::kDeleteId);
    EXPECT_EQ(Param(kParamN, 1), nullptr);
    EXPECT_EQ(Keywords(form), (Strings{"ProxyParam1", "ProxiedParam1"}));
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

    // A double click opens the entry's own form.
    DoubleClickRow(form, S::kListId, 0);
    EXPECT_NE(FormOf<ParamEntryForm>(m_frame), nullptr);
}
