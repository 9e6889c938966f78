// The ConnectionTargetN form: its name and international name, the comments of its line, the
// first keystroke marking the document modified, and that showing changes nothing.

#include "sections/connection/ui/ConnectionFormFixture.h"

#include "sections/connection/ConnTargetEntry.h"
#include "sections/connection/ui/ConnTargetEntryForm.h"

using namespace FormDriver;

// Drives one ConnectionTarget2 entry through its form: the entry is parsed from text, shown,
// edited by typing and by a scripted comment dialog, then checked in the form, the entry and the
// saved bytes. The steps share one document, so the check that showing changes nothing has to come
// before the first edit.
class ConnTargetEntryFormTest : public ConnectionFormFixture {};

TEST_F(ConnTargetEntryFormTest, NameAndCommentsAreEditedAndShowingChangesNothing)
{
    ASSERT_NE(OpenConnections("[Connection Configuration]\n"
                              "        ConnectionTarget2 =\n"
                              "                \"Out\",\n"
                              "                {1, {\"eng\", 0xDA, 4, \"Out\"}};\n"),
              nullptr);
    Section* config = Doc()->FindSection(kSectionKindConnectionConfiguration, 0);
    auto* target = dynamic_cast<ConnTargetEntry*>(config->FindEntryByKeyword("ConnectionTarget2"));
    ASSERT_NE(target, nullptr);
    ExpectShowingChangesNothing(m_frame, {target});
    auto* form = Show<ConnTargetEntryForm>(m_frame, target);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, ConnTargetEntryForm::kHeaderId), "[Connection Configuration] Entry - ConnectionTarget2");
    EXPECT_EQ(Text(form, ConnTargetEntryForm::kNameId), "Out");
    EXPECT_NE(Text(form, ConnTargetEntryForm::kIntlNameId).find("\"eng\""), std::string::npos);
    Type(form, ConnTargetEntryForm::kNameId, "Outputs");
    EXPECT_TRUE(Doc()->IsModified());
    std::string label;
    // The answers are set up before the click that asks for them; label is filled during that
    // click, so it is read only afterwards.
    AnswerComment(script, &label, "above", "behind");
    Click(form, ConnTargetEntryForm::kKeywordCommentId);
    EXPECT_EQ(label, "ConnectionTarget2 =");
    // 51 characters end just after the name's comma: 19 for the keyword and equals sign, 13
    // spaces, 8 for the comment, 1 for the bar, 10 for the quoted name and comma.
    EXPECT_EQ(Written("ConnectionTarget2").substr(0, 51), "ConnectionTarget2 =             $ behind|\"Outputs\",");
    EXPECT_NE(Doc()->BuildSaveBytes().find("$ above\r\n        ConnectionTarget2 ="), std::string::npos);
    EXPECT_EQ(target->m_strName, "Outputs");
}
