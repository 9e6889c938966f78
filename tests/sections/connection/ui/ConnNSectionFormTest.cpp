// The [Connection ManagerN] form: its connection list in kind and number order with the safety
// marks, Delete with its question and the references, PITNS, PITNS_usec and MaxConnEstTime with
// their comments, and that showing changes nothing.

#include "sections/connection/ui/ConnectionFormFixture.h"

#include "sections/connection/ConnClassEntry.h"
#include "sections/connection/ui/ConnNSectionForm.h"

using namespace FormDriver;

namespace {

using Form = ConnNSectionForm;

// The connections are out of order so that the sorting can be seen. Connection3 is the one safety
// connection, and its number is listed in the other section, [Connection Manager]. PITNS is
// absent, and PITNS_usec carries a comment that has to go with it.
const std::string kManagers = "[Connection Manager]\n"
                              "        MaxSafetyConnections = 4;\n"
                              "        DefaultSafetyConnections = 3;\n"
                              "[Connection Manager1]\n"
                              "        PITNS_usec = Yes; $ usec\n"
                              "        MaxConnEstTime = 7;\n"
                              "        ProxiedConnect1 = 0x04010002, 0x44640405, ,,,,,,,,,, \"D\", \"\", \"20 04\";\n"
                              "        Connection3 = 0x02040001, 0x22445505, ,,,,,Assem5,,,,, \"C\", \"\", \"20 04\", 1, 1;\n"
                              "        ProxyConnect2 = 0x04010002, 0x44640405, ,,,,,,,,,, \"P\", \"\", \"20 04\";\n"
                              "        Connection1 = 0x04010002, 0x44640405, ,,,,,,,,,, \"A\", \"\", \"20 04\";\n";

class ConnNSectionFormTest : public ConnectionFormFixture {
protected:
    Form* ShowManager1() { return Show<Form>(m_frame, Manager(1)); }
};

}  // namespace

TEST_F(ConnNSectionFormTest, ListsTheConnectionsAndShowingChangesNothing)
{
    ASSERT_NE(OpenConnections(kManagers), nullptr);
    Form* form = ShowManager1();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, Form::kHeaderId), "[Connection Manager1] Section");
    // Kind comes before number: first ConnectionN, then ProxyConnectN, then ProxiedConnectN,
    // whatever the order in the file.
    EXPECT_EQ(Column(form, Form::kListId, 0),
              (std::vector<std::string>{"Connection1", "Connection3", "ProxyConnect2", "ProxiedConnect1"}));
    // Column 2 marks the safety connections and column 3 the default ones. The second mark comes
    // from DefaultSafetyConnections = 3 in [Connection Manager].
    EXPECT_EQ(Column(form, Form::kListId, 2), (std::vector<std::string>{"", "x", "", ""}));
    EXPECT_EQ(Column(form, Form::kListId, 3), (std::vector<std::string>{"", "x", "", ""}));
    EXPECT_FALSE(Checked(form, Form::kPITNSId));
    // An absent PITNS shows No as its value, but its buttons are locked until the keyword is
    // switched on.
    EXPECT_TRUE(Checked(form, Form::kPITNSNoId));
    EXPECT_FALSE(Enabled(form, Form::kPITNSYesId));
    EXPECT_FALSE(Enabled(form, 2117));
    EXPECT_TRUE(Checked(form, Form::kPITNSusecYesId));
    EXPECT_EQ(Text(form, Form::kMaxConnEstTimeId), "7");
    ExpectShowingChangesNothing(m_frame, {Manager(1)});
}

TEST_F(ConnNSectionFormTest, TheKeywordsAreSwitchedAndTheirCommentsGoWithThem)
{
    ASSERT_NE(OpenConnections(kManagers), nullptr);
    Form* form = ShowManager1();
    ASSERT_NE(form, nullptr);
    ConnClassEntry* entry = Manager(1)->GetConnClassEntry();
    Click(form, Form::kPITNSId);
    // The member has three states: -1 is absent, 0 is No and 1 is Yes. Switching the keyword on
    // starts it with No.
    EXPECT_EQ(entry->m_nPITNS, 0);
    EXPECT_TRUE(Enabled(form, Form::kPITNSYesId));
    Click(form, Form::kPITNSYesId);
    EXPECT_EQ(entry->m_nPITNS, 1);
    Click(form, Form::kPITNSusecId);
    EXPECT_EQ(entry->m_nPITNSusec, -1);
    // The comment "usec" behind the line is removed with the keyword, as it would have no line
    // left to stand on.
    EXPECT_EQ(entry->m_keywordComments[CCK_PITNSusec].behind, "");
    Type(form, Form::kMaxConnEstTimeId, "");
    // An empty value means the keyword is absent, so its comment cannot be edited either.
    EXPECT_FALSE(Enabled(form, Form::kMaxConnEstTimeCommentId));
    EXPECT_EQ(Written("PITNS"), "PITNS = Yes;");
    EXPECT_EQ(Written("PITNS_usec"), "<absent>");
    EXPECT_EQ(Written("MaxConnEstTime"), "<absent>");
}

TEST_F(ConnNSectionFormTest, DeleteAsksAndNoChangesNothing)
{
    ASSERT_NE(OpenConnections(kManagers), nullptr);
    Form* form = ShowManager1();
    ASSERT_NE(form, nullptr);
    // Row 1 is Connection3, the safety connection, because the list is sorted.
    SelectRow(form, Form::kListId, 1);
    const size_t seen = script.seen.size();
    ClickAnswering(script, form, Form::kDeleteId, QMessageBox::No);
    EXPECT_EQ(script.seen.size(), seen + 1);
    EXPECT_EQ(script.seen.back(), "Delete Connection Entry|Are you sure?");
    EXPECT_NE(Connection("Connection3", 1), nullptr);
    EXPECT_FALSE(Doc()->IsModified());

    // Yes: the default safety connection leaves DefaultSafetyConnections.
    SelectRow(form, Form::kListId, 1);
    ClickAnswering(script, form, Form::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(Connection("Connection3", 1), nullptr);
    // The list held just the 3, so it is now empty. A number left behind would name a connection
    // that no longer exists.
    EXPECT_EQ(Manager()->m_strDefaultSafetyConnections, "");
    // The others keep their numbers: ProxyConnect2 is still 2.
    EXPECT_EQ(Column(form, Form::kListId, 0), (std::vector<std::string>{"Connection1", "ProxyConnect2", "ProxiedConnect1"}));

    // Without a selected row: the internal-error box.
    form->findChild<QTableWidget*>(QString::number(Form::kListId))->clearSelection();
    // No answer is queued, because without a row the form reports the error instead of asking
    // whether to delete.
    Click(form, Form::kDeleteId);
    EXPECT_EQ(script.seen.back(), "TARNO|OnDelete: Couldn't delete item");
}
