// The [DLR Class] and [PRP Class] forms in a document window: their capabilities and tables
// as shown, switched and chosen, and what the saved file holds.

#include "sections/objectclass/ui/ObjectClassFormFixture.h"

#include "sections/ethernetip/ui/DLRClassForm.h"
#include "sections/ethernetip/ui/PRPClassForm.h"

#include <QRadioButton>

using namespace FormDriver;

namespace {

// The tests open a document from text, show a form and work its controls by id. They then compare
// three places that must agree: the controls, the members of the class entry and the text that
// Written gives for the document.
class DLRAndPRPClassFormsTest : public ObjectClassFormFixture {};

// Neither capability keyword is present, so both start as absent rather than as No.
const std::string kDLR = "[DLR Class]\n"
                         "        Revision = 3;\n"
                         "        MaxInst = 1;\n"
                         "\n";

// One table is supported with a size in hex and the other is not, so both states of the size field
// can be checked as soon as the form is shown.
const std::string kPRP = "[PRP Class]\n"
                         "        Revision = 1;\n"
                         "        Proxy_Table_Support = Yes, 0x20;\n"
                         "        Nodes_Table_Support = No, 0;\n"
                         "\n";

}  // namespace

TEST_F(DLRAndPRPClassFormsTest, ACapabilityTickedIsNoUntilYesIsChosenAndClearedItIsGone)
{
    CChildFrame* frame = OpenSections(kDLR);
    ASSERT_NE(frame, nullptr);
    auto* section = static_cast<DLRClassSection*>(SectionOf(frame, kSectionKindDLR));
    auto* entry = static_cast<DLRClassEntry*>(section->GetClassEntry());
    // Set on the entry before the form is shown, so that the last check can tell whether emptying
    // a count field also drops its comment.
    entry->m_classComments[CKS_MaxInst].before = "max";
    auto* form = Show<DLRClassForm>(frame, section);
    ASSERT_NE(form, nullptr);
    for (int id : {DLRClassForm::kRingSupervisorId, DLRClassForm::kRedundantGatewayId})
        EXPECT_FALSE(Checked(form, id));
    // An absent capability already has No marked, but the Yes, No and Comment buttons stay
    // disabled until its box is ticked.
    EXPECT_TRUE(Checked(form, DLRClassForm::kRingSupervisorNoId));
    for (int id : {DLRClassForm::kRingSupervisorYesId, DLRClassForm::kRingSupervisorNoId,
                   DLRClassForm::kRingSupervisorCommentId})
        EXPECT_FALSE(Enabled(form, id)) << id;
    ExpectShowingChangesNothing(frame, {section});

    // The form is shown again and the pointer taken anew after the check above, instead of using
    // the earlier one.
    form = Show<DLRClassForm>(frame, section);
    // The tick alone changes the document: the keyword goes from absent to No, while the other
    // capability stays out of the file.
    Click(form, DLRClassForm::kRingSupervisorId);
    EXPECT_TRUE(Enabled(form, DLRClassForm::kRingSupervisorYesId));
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    EXPECT_EQ(Keyword(Written(frame), "Ring_Supervisor_Capable"), "Ring_Supervisor_Capable = No;");
    EXPECT_EQ(Keyword(Written(frame), "Redunant_Gateway_Capable"), "<absent>");

    // Yes, then the comments of the other capability, whose label names it.
    Click(form, DLRClassForm::kRedundantGatewayId);
    Click(form, DLRClassForm::kRedundantGatewayYesId);
    std::string label;
    // The answer has to be queued before the click, because the click opens the dialog and the
    // script must be ready for it.
    AnswerComment(script, &label, "gateway", "");
    Click(form, DLRClassForm::kRedundantGatewayCommentId);
    EXPECT_EQ(label, "Redunant_Gateway_Capable = ...;");
    // Index 1 holds the comments of the gateway and index 0 those of the ring supervisor. Checking
    // both shows that the button writes to its own capability only.
    EXPECT_EQ(entry->m_capabilityComments[1].before, "gateway");
    EXPECT_EQ(entry->m_capabilityComments[0].before, "");
    EXPECT_EQ(Keyword(Written(frame), "Redunant_Gateway_Capable"), "Redunant_Gateway_Capable = Yes;");

    // Cleared, the keyword goes with its comments, which do not come back.
    Click(form, DLRClassForm::kRedundantGatewayId);
    // The value -1 stands for an absent keyword, as distinct from a stored No.
    EXPECT_EQ(entry->m_nRedundantGatewayCapable, -1);
    EXPECT_EQ(entry->m_capabilityComments[1].before, "");
    // Ticked again, the capability starts afresh at No with empty comments, although Yes was
    // chosen and a comment entered before it was cleared.
    Click(form, DLRClassForm::kRedundantGatewayId);
    EXPECT_EQ(entry->m_capabilityComments[1].before, "");
    EXPECT_TRUE(Checked(form, DLRClassForm::kRedundantGatewayNoId));

    // The counts are stored as typed, and their Comment buttons stay.
    Type(form, 1846, "");
    EXPECT_TRUE(Enabled(form, 1847));
    // The comment set at the start is still there after the field was emptied, unlike the comments
    // of a cleared capability.
    EXPECT_EQ(entry->m_classComments[CKS_MaxInst].before, "max");
}

TEST_F(DLRAndPRPClassFormsTest, NoEmptiesTheTableSizeAndMarksTheDocumentModified)
{
    CChildFrame* frame = OpenSections(kPRP);
    ASSERT_NE(frame, nullptr);
    Section* section = SectionOf(frame, kSectionKindPRP);
    auto* entry = static_cast<PRPClassEntry*>(static_cast<PRPClassSection*>(section)->GetClassEntry());
    auto* form = Show<PRPClassForm>(frame, section);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Checked(form, PRPClassForm::kProxyYesId));
    // The size is kept as text, so 0x20 is shown as it stands in the file and not turned into 32.
    EXPECT_EQ(Text(form, PRPClassForm::kProxySizeId), "0x20");
    EXPECT_TRUE(Enabled(form, PRPClassForm::kProxySizeId));
    EXPECT_TRUE(Checked(form, PRPClassForm::kNodesNoId));
    // A table set to No has both its size field and the Comment button of that size disabled.
    EXPECT_FALSE(Enabled(form, PRPClassForm::kNodesSizeId));
    EXPECT_FALSE(Enabled(form, PRPClassForm::kNodesSizeCommentId));
    ExpectShowingChangesNothing(frame, {section});

    form = Show<PRPClassForm>(frame, section);
    // Choosing No drops the size: the field goes from 0x20 to empty and is disabled, yet the file
    // still gets a 0 in its place, so the keyword keeps both its items.
    Click(form, PRPClassForm::kProxyNoId);
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    EXPECT_EQ(Text(form, PRPClassForm::kProxySizeId), "");
    EXPECT_FALSE(Enabled(form, PRPClassForm::kProxySizeId));
    EXPECT_EQ(Keyword(Written(frame), "Proxy_Table_Support"), "Proxy_Table_Support =|No,|0;");
    // Going back to Yes enables the field but does not bring 0x20 back. The size stays empty until
    // one is typed.
    Click(form, PRPClassForm::kProxyYesId);
    EXPECT_TRUE(Enabled(form, PRPClassForm::kProxySizeId));
    EXPECT_EQ(entry->m_strMaxProxyTableSize, "");
    Type(form, PRPClassForm::kProxySizeId, "12");
    EXPECT_EQ(Keyword(Written(frame), "Proxy_Table_Support"), "Proxy_Table_Support =|Yes,|12;");

    // The comments of the size lines are those of items 1 and 3, written around the size line.
    Click(form, PRPClassForm::kNodesYesId);
    std::string label;
    AnswerComment(script, &label, "size before", "size behind");
    Click(form, PRPClassForm::kNodesSizeCommentId);
    EXPECT_EQ(label, "Max_Table_Size = ...;");
    EXPECT_EQ(entry->m_tableComments[3].before, "size before");
    AnswerComment(script, &label, nullptr, nullptr);
    Click(form, PRPClassForm::kNodesCommentId);
    EXPECT_EQ(label, "Node_Table_Support = ...;");
    const std::string written = Written(frame);
    // With Yes and no size the item is written as a bare semicolon, not as the 0 that a No gets.
    // The comment stands on its own line just before it.
    EXPECT_NE(written.find("                $ size before\r\n                ;"), std::string::npos);
}
