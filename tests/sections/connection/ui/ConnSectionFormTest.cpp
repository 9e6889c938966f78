// The [Connection Manager] form: the connection list in kind and number order with the safety
// marks, the drag of a ConnectionN and its renumbering with DefaultSafetyConnections, Delete
// with its question, the safety keys, Exclude_AggregationN, and that showing changes nothing
// (also with safety keys in a document whose Safety flag is off).

#include "sections/connection/ui/ConnectionFormFixture.h"

#include "document/EditHistory.h"
#include "sections/connection/ConnClassEntry.h"
#include "sections/connection/SafetyConnections.h"
#include "sections/connection/ui/ConnSectionForm.h"

#include <QTableWidget>

using namespace FormDriver;

namespace {

using Form = ConnSectionForm;

const std::string kProxy = "ProxyConnect1 = 0x04010002, 0x44640405, ,,,,,,,,,, \"P\", \"\", \"20 04\";\n";

class ConnSectionFormTest : public ConnectionFormFixture {
protected:
    Form* ShowManager(bool safety = true)
    {
        Doc()->SetSafety(safety);
        return Show<Form>(m_frame, Manager());
    }
    // The lines of keyword as [Connection Manager] writes them, joined by "|".
    std::string InSection(const std::string& keyword) const
    {
        const std::string bytes = Doc()->BuildSaveBytes();
        return Keyword(bytes.substr(bytes.find("[Connection Manager]")), keyword);
    }
};

}  // namespace

TEST_F(ConnSectionFormTest, ListsTheConnectionsAndShowingChangesNothing)
{
    ASSERT_NE(OpenConnections(SafetyManager({2, 1, 3}, "3", kProxy + "SafetyFormat = 2;\n")), nullptr);
    Form* form = ShowManager();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Column(form, Form::kListId, 0),
              (std::vector<std::string>{"Connection1", "Connection2", "Connection3", "ProxyConnect1"}));
    EXPECT_EQ(Column(form, Form::kListId, 2), (std::vector<std::string>{"x", "x", "x", ""}));
    EXPECT_EQ(Column(form, Form::kListId, 3), (std::vector<std::string>{"", "", "x", ""}));
    EXPECT_EQ(Text(form, Form::kMaxSafetyId), "20");
    EXPECT_EQ(Text(form, Form::kDefaultSafetyId), "3");
    EXPECT_EQ(Text(form, Form::kSafetyFormatId), "Extended Only");
    EXPECT_TRUE(Enabled(form, Form::kSafetyGroupId));
    EXPECT_FALSE(Checked(form, Form::kExcludeId));
    EXPECT_FALSE(Enabled(form, Form::kExcludeListId));
    Doc()->SetModifiedFlag(false);
    ExpectShowingChangesNothing(m_frame, {Manager()});

    // Safety cleared: the safety keys stay as they are, and so does the file.
    Doc()->SetSafety(false);
    const std::string before = Doc()->BuildSaveBytes();
    form = ShowManager(false);
    EXPECT_FALSE(Enabled(form, Form::kSafetyGroupId));
    m_frame->ShowItemForm(Doc()->FindSection(kSectionKindFile, 0), true);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Doc()->BuildSaveBytes(), before);
    EXPECT_EQ(InSection("MaxSafetyConnections"), "MaxSafetyConnections = 20;");
}

TEST_F(ConnSectionFormTest, ADraggedConnectionTakesItsPlaceAndTheNumbersFollow)
{
    ASSERT_NE(OpenConnections(SafetyManager({1, 2, 3, 4}, "1,4", kProxy + "Exclude_Aggregation4 = Yes;\n")), nullptr);
    Form* form = ShowManager();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Column(form, Form::kExcludeListId, 0),
              (std::vector<std::string>{"Exclude_Aggregation1", "Exclude_Aggregation2", "Exclude_Aggregation3",
                                        "Exclude_Aggregation4"}));
    // ProxyConnect1 cannot be dragged.
    form->DropConnection(4, 0);
    EXPECT_FALSE(Doc()->IsModified());

    form->DropConnection(3, 0);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Manager()->m_strDefaultSafetyConnections, "2,1");
    EXPECT_EQ(Text(form, Form::kDefaultSafetyId), "2,1");
    EXPECT_EQ(Column(form, Form::kListId, 1), (std::vector<std::string>{"C4", "C1", "C2", "C3", "P"}));
    EXPECT_EQ(Column(form, Form::kListId, 0),
              (std::vector<std::string>{"Connection1", "Connection2", "Connection3", "Connection4", "ProxyConnect1"}));
    // The Yes of old Connection4 went with it.
    SelectRow(form, Form::kExcludeListId, 0);
    EXPECT_TRUE(Checked(form, Form::kExcludeYesId));
    EXPECT_EQ(InSection("Exclude_Aggregation1"), "Exclude_Aggregation1 = Yes;");
    EXPECT_EQ(InSection("DefaultSafetyConnections"), "DefaultSafetyConnections = 2,1;");

    // Dropped below the last row: after the last ConnectionN.
    form->DropConnection(0, -1);
    EXPECT_EQ(Column(form, Form::kListId, 1), (std::vector<std::string>{"C1", "C2", "C3", "C4", "P"}));
    EXPECT_EQ(Manager()->m_strDefaultSafetyConnections, "1,4");
}

TEST_F(ConnSectionFormTest, DeleteAsksAndRenumbers)
{
    ASSERT_NE(OpenConnections(SafetyManager({1, 2, 3, 4}, "2,4")), nullptr);
    Form* form = ShowManager();
    ASSERT_NE(form, nullptr);
    SelectRow(form, Form::kListId, 1);
    const size_t seen = script.seen.size();
    ClickAnswering(script, form, Form::kDeleteId, QMessageBox::No);
    EXPECT_EQ(script.seen.size(), seen + 1);
    EXPECT_FALSE(Doc()->IsModified());
    SelectRow(form, Form::kListId, 1);
    ClickAnswering(script, form, Form::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(Manager()->m_strDefaultSafetyConnections, "3");
    EXPECT_EQ(Column(form, Form::kListId, 1), (std::vector<std::string>{"C1", "C3", "C4"}));
    EXPECT_EQ(Column(form, Form::kListId, 0), (std::vector<std::string>{"Connection1", "Connection2", "Connection3"}));
    EXPECT_EQ(Text(form, Form::kDefaultSafetyId), "3");
    EXPECT_EQ(InSection("Connection4"), "<absent>");
}

TEST_F(ConnSectionFormTest, TheSafetyKeysAndExcludeAggregationAreEdits)
{
    ASSERT_NE(OpenConnections(SafetyManager({1, 2, 3}, "", "SafetyFormat = 2; $ two\n")), nullptr);
    Form* form = ShowManager();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Enabled(form, Form::kSafetyFormatCommentId));
    Choose(form, Form::kSafetyFormatId, "<Not Specified> (= Base Only)");
    EXPECT_EQ(Manager()->m_strSafetyFormat, "");
    EXPECT_EQ(Manager()->m_safetyComments[SK_SafetyFormat].behind, "");
    EXPECT_FALSE(Enabled(form, Form::kSafetyFormatCommentId));
    Choose(form, Form::kSafetyFormatId, "Base and Extended");
    EXPECT_EQ(InSection("SafetyFormat"), "SafetyFormat = 3;");

    Type(form, Form::kMaxSafetyId, "");
    EXPECT_FALSE(Enabled(form, Form::kMaxSafetyCommentId));
    // The bytes are read as a save reads them, after the typing became a step: writing them
    // puts the safety CRC into [File].
    form->CommitForm();
    EXPECT_EQ(InSection("MaxSafetyConnections"), "<absent>");

    Doc()->SetModifiedFlag(false);
    Click(form, Form::kExcludeId);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Column(form, Form::kExcludeListId, 0),
              (std::vector<std::string>{"Exclude_Aggregation1", "Exclude_Aggregation2", "Exclude_Aggregation3"}));
    SelectRow(form, Form::kExcludeListId, 1);
    Doc()->SetModifiedFlag(false);
    Click(form, Form::kExcludeYesId);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(InSection("Exclude_Aggregation2"), "Exclude_Aggregation2 = Yes;");
    EXPECT_EQ(InSection("Exclude_Aggregation1"), "Exclude_Aggregation1 = No;");

    // The answer is the connection's own: undone, it and the file say No again.
    EXPECT_EQ(Doc()->History().UndoLabel(), "Yes");
    Doc()->History().Undo();
    EXPECT_EQ(InSection("Exclude_Aggregation2"), "Exclude_Aggregation2 = No;");
    EXPECT_TRUE(Checked(form, Form::kExcludeNoId));
    Doc()->History().Redo();
    EXPECT_EQ(InSection("Exclude_Aggregation2"), "Exclude_Aggregation2 = Yes;");
    EXPECT_TRUE(Checked(form, Form::kExcludeYesId));
}
