// The connection entry form: what it shows of each kind of connection and which controls take
// input, Safety and the direction of a safety connection, the connection modes with their
// questions, allow Reconfiguration and the NULL types, the marks of a ProxyConnectN, the
// property values and their references, Default Safety, and that showing changes nothing.

#include "sections/connection/ui/ConnectionFormFixture.h"

#include "sections/connection/ui/ConnEntryForm2.h"

#include <QComboBox>
#include <QTreeWidget>

using namespace FormDriver;

namespace {

using Form = ConnEntryForm2;

// A non-safety server ConnectionN of a Safety EDS, a ProxyConnectN with marks and Module fields,
// and ConnectivityTestConnect1.
const std::string kSafetyEds = "[Connection Manager]\n"
                               "        MaxSafetyConnections = 4;\n"
                               "        Connection1 = 0x84010002, 0x44640405, Param1,2,Assem5,,4,,,,,, \"One\", \"\", \"20 04\";\n"
                               "        ProxyConnect1 = 0b100000MM000000000000000000000010, Module, ,,,,,,,,,, Module, "
                               "\"h\", Module;\n";

// The leaf of a property in the tree: group ("O->T", "T->O", "Configuration") and leaf text.
void SelectLeaf(Form* form, const char* group, const char* leaf)
{
    // Leaf texts are looked up within the named group only. Making the leaf current is what lets
    // the form load its value, so the value controls are to be read after this call. A name that
    // is not found fails the test without ending it, and the lines after it then run with the old
    // selection.
    auto* tree = Find<QTreeWidget>(form, Form::kPropertiesId);
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* parent = tree->topLevelItem(g);
        if (parent->text(0) != QString::fromLatin1(group))
            continue;
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->child(i)->text(0) == QString::fromLatin1(leaf))
                return tree->setCurrentItem(parent->child(i));
    }
    ADD_FAILURE() << group << " " << leaf;
}

class ConnEntryFormTest : public ConnectionFormFixture {
protected:
    // The number n picks the manager section: 0 is [Connection Manager], 1 is [Connection
    // Manager1].
    Form* ShowConnection(const char* keyword, int n = 0) { return Show<Form>(m_frame, Connection(keyword, n)); }
};

}  // namespace

TEST_F(ConnEntryFormTest, ShowsEachKindAndShowingChangesNothing)
{
    ASSERT_NE(OpenConnections(kSafetyEds), nullptr);
    Form* form = ShowConnection("Connection1");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, Form::kHeaderId), "[Connection Manager] Entry - Connection1");
    // The Safety box is offered because this is a Safety EDS, but it is not ticked for this
    // connection. Default Safety therefore stays hidden, and the asynchronous choice is disabled.
    EXPECT_TRUE(Shown(form, Form::kSafetyId));
    EXPECT_FALSE(Checked(form, Form::kSafetyId));
    EXPECT_FALSE(Shown(form, Form::kDefaultSafetyId));
    EXPECT_FALSE(Enabled(form, Form::kAsyncId));
    EXPECT_EQ(Text(form, Form::kDirectionId), "Server");
    EXPECT_FALSE(Shown(form, Form::kTriggerTextId));

    form = ShowConnection("ProxyConnect1");
    // A word with M marks cannot be shown as a plain number, so the form shows it as text with a
    // space after each 16 digits. The trigger text is hidden for Connection1, which has no marks.
    EXPECT_EQ(Text(form, Form::kTriggerTextId), "0b100000MM00000000 0000000000000010 ");
    // These are digits five to eight of the word: 1000 00MM gives "00MM". The marks make the
    // application type fixed, while the direction lies in digits without marks and can still be
    // chosen.
    EXPECT_EQ(Text(form, Form::kApplicationTypeId), "00MM");
    EXPECT_FALSE(Enabled(form, Form::kApplicationTypeId));
    EXPECT_TRUE(Enabled(form, Form::kDirectionId));
    // Here the whole parameters word is replaced by "Module", so there are no single bits to edit,
    // and controls such as O->T NULL are locked.
    EXPECT_EQ(Text(form, Form::kParametersTextId), "Module");
    EXPECT_FALSE(Enabled(form, Form::kParametersMarksId));
    EXPECT_FALSE(Enabled(form, Form::kOTNullId));
    // A name given as Module appears as a ticked box with the name field locked, not as the text
    // "Module" in that field.
    EXPECT_TRUE(Checked(form, Form::kNameModuleId));
    EXPECT_FALSE(Enabled(form, Form::kNameId));
    EXPECT_FALSE(Shown(form, Form::kSafetyId));
    SelectLeaf(form, "Configuration", "Proxy Size");
    // Where "Module" stands in the list depends on the property: it comes first for Proxy Size and
    // second for Proxy Format.
    EXPECT_EQ(Items(form, Form::kValueId), (std::vector<std::string>{"Module", "Param2 - Length", "Param3 - Speed"}));
    SelectLeaf(form, "Configuration", "Proxy Format");
    EXPECT_EQ(Items(form, Form::kValueId)[1], "Module");

    ExpectShowingChangesNothing(m_frame, {Connection("Connection1"), Connection("ProxyConnect1")});
}

TEST_F(ConnEntryFormTest, SafetyGivesTheWordsOfASafetyConnectionOfItsDirection)
{
    ASSERT_NE(OpenConnections(kSafetyEds), nullptr);
    Form* form = ShowConnection("Connection1");
    ASSERT_NE(form, nullptr);
    // The connection starts as a server with the words 0x84010002 and 0x44640405. One click
    // rewrites both to those of a safety connection, which the next lines read back through the
    // controls.
    Click(form, Form::kSafetyId);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Text(form, Form::kApplicationTypeId), "Exclusive-Owner");
    EXPECT_EQ(Text(form, Form::kOTFormatId), "Safety");
    EXPECT_EQ(Text(form, Form::kTOFormatId), "Safety");
    EXPECT_TRUE(Checked(form, Form::kOTPointToPointId));
    EXPECT_FALSE(Checked(form, Form::kOTMulticastId));
    EXPECT_TRUE(Checked(form, Form::kTOPointToPointId));
    EXPECT_FALSE(Checked(form, Form::kTOMulticastId));
    // For a server the T->O type is fixed to point-to-point, so both T->O boxes are locked.
    EXPECT_FALSE(Enabled(form, Form::kTOMulticastId));
    EXPECT_FALSE(Enabled(form, Form::kTOPointToPointId));
    EXPECT_TRUE(Shown(form, Form::kDefaultSafetyId));
    EXPECT_TRUE(Enabled(form, Form::kAsyncId));
    EXPECT_FALSE(Enabled(form, Form::kModeId));

    // As a client: Input-Only, and T->O MULTICAST may be chosen; the check judges what was set.
    Choose(form, Form::kDirectionId, "Client");
    EXPECT_EQ(Text(form, Form::kApplicationTypeId), "Input-Only");
    EXPECT_TRUE(Enabled(form, Form::kTOMulticastId));
    Click(form, Form::kTOMulticastId);
    ConnEntry* entry = Connection("Connection1");
    // The top bit, set in 0x84010002 for the server, is now clear for the client, and the low
    // digit of the top byte went from 4, Exclusive-Owner, to 2, Input-Only.
    EXPECT_EQ(entry->m_dwTriggerAndTransport, 0x02040001u);
    // T->O multicast is added to point-to-point and does not replace it: 4 plus 2 gives the third
    // digit, 6. The two digits 5 in 0x5505 are the Safety formats of both directions.
    EXPECT_EQ(entry->m_dwConnectionParameters, 0x22645505u);
    CErrorLog log;
    entry->Validate(&log, Doc());
    // The log is read until GetAt returns null. Other messages are allowed; just the complaint
    // about values in a safety connection must be missing, and its text is printed if it turns up.
    for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i)
        EXPECT_EQ(message->m_strText.find("is valid value in safety"), std::string::npos) << message->m_strText;
}

TEST_F(ConnEntryFormTest, TheModesAskBeforeTheyClearAndAllowReconfigurationSetsNull)
{
    ASSERT_NE(OpenConnections(kSafetyEds), nullptr);
    Form* form = ShowConnection("Connection1");
    ASSERT_NE(form, nullptr);
    ConnEntry* entry = Connection("Connection1");
    const std::string ping = "TARNO|WARNING: Most of the field values might get lost, if you select 'Ping a "
                             "device'.\n\nDo you want to continue?";
    script.ThenBox(QMessageBox::No);
    Choose(form, Form::kModeId, "Ping a device");
    EXPECT_EQ(script.seen.back(), ping);
    // No puts the mode back in the combo box as well. Otherwise the form would show a mode that
    // the entry does not have.
    EXPECT_EQ(Text(form, Form::kModeId), "Normal Connection");
    EXPECT_EQ(entry->m_strPath, "20 04");
    EXPECT_FALSE(Doc()->IsModified());

    script.ThenBox(QMessageBox::Yes);
    Choose(form, Form::kModeId, "Ping a device");
    // Ping a device replaces the path and locks it, together with the NULL types and Safety,
    // because the mode itself decides these values.
    EXPECT_EQ(Text(form, Form::kPathId), "20 01 24 01");
    EXPECT_TRUE(Checked(form, Form::kOTNullId));
    EXPECT_TRUE(Checked(form, Form::kTONullId));
    EXPECT_FALSE(Enabled(form, Form::kOTNullId));
    EXPECT_FALSE(Enabled(form, Form::kPathId));
    EXPECT_FALSE(Enabled(form, Form::kSafetyId));
    // In 0x00110000 the two digits 1 are the NULL types of O->T and T->O. The sizes 2 and 4 become
    // 0, and the references to Param1 and Assem5 are gone, while the name "One" is kept.
    EXPECT_EQ(Written("Connection1"),
              "Connection1 =|0x00000000,|0x00110000,|,0,,|,0,,|,,|,,|\"One\",|\"\",|\"20 01 24 01\";");
    // From Ping a device to Configure only nothing is asked and the path stays.
    const size_t seen = script.seen.size();
    Choose(form, Form::kModeId, "Configure only");
    EXPECT_EQ(script.seen.size(), seen);
    EXPECT_EQ(Text(form, Form::kPathId), "20 01 24 01");
    // Unlike Ping a device, this mode leaves the path to the user, so it can be edited again.
    EXPECT_TRUE(Enabled(form, Form::kPathId));

    // Back to normal: the NULL types go; O->T NULL switches T->O NULL off.
    Choose(form, Form::kModeId, "Normal Connection");
    EXPECT_FALSE(Checked(form, Form::kOTNullId));
    Click(form, Form::kOTNullId);
    EXPECT_FALSE(Enabled(form, Form::kTONullId));
    // Unticking O->T NULL frees T->O NULL again and leaves the O->T box clear, so the ticks
    // checked after the next click come from allow Reconfiguration.
    Click(form, Form::kOTNullId);
    EXPECT_TRUE(Enabled(form, Form::kTONullId));
    Click(form, Form::kReconfigurationId);
    EXPECT_TRUE(Checked(form, Form::kOTNullId));
    EXPECT_TRUE(Checked(form, Form::kTONullId));
    // Both types are forced to NULL here, so neither box may be changed by hand while allow
    // Reconfiguration is on.
    EXPECT_FALSE(Enabled(form, Form::kOTNullId));
    EXPECT_FALSE(Enabled(form, Form::kTONullId));
}

TEST_F(ConnEntryFormTest, PropertyValuesNameEntriesOrHoldLiterals)
{
    ASSERT_NE(OpenConnections(kSafetyEds), nullptr);
    Form* form = ShowConnection("Connection1");
    ASSERT_NE(form, nullptr);
    ConnEntry* entry = Connection("Connection1");
    Section* params = Doc()->FindSection(kSectionKindParams, 0);
    Entry* assem5 = Doc()->FindSection(kSectionKindAssembly, 0)->FindEntryByKeyword("Assem5");
    // The value combo box serves whichever leaf is selected in the tree, and none is selected yet.
    EXPECT_FALSE(Enabled(form, Form::kValueId));
    SelectLeaf(form, "O->T", "RPI");
    // The list shows keyword and name, "Param1 - Interval", but the field itself shows the keyword
    // alone.
    EXPECT_EQ(Items(form, Form::kValueId), (std::vector<std::string>{"<No Constraints>", "Param1 - Interval"}));
    EXPECT_EQ(Text(form, Form::kUnitsId), "[\xB5s]");
    EXPECT_EQ(Text(form, Form::kValueId), "Param1");
    EXPECT_EQ(Text(form, Form::kPropertyCommentId), "Comment\n(O->T)");
    SelectLeaf(form, "O->T", "Format");
    EXPECT_EQ(Text(form, Form::kValueId), "Assem5");
    Choose(form, Form::kValueId, "<Not Specified>");
    EXPECT_EQ(entry->m_strSlotTexts[CRS_OTFormat], "");
    // A reference is kept on both sides: the slot names Assem5, and Assem5 links back. Clearing
    // the slot has to drop the back link too, or Assem5 would still count as used.
    EXPECT_TRUE(assem5->m_links.empty());
    // The keyword is matched without regard to case, so "param3" is resolved to the entry Param3.
    Type(form, Form::kValueId, "param3");
    EXPECT_EQ(entry->m_pReferences[CRS_OTFormat], params->FindEntryByKeyword("Param3"));
    // This is not the offered label, which ends in "Speed". The part in front of the dash decides,
    // so the slot still gets "Param3".
    Type(form, Form::kValueId, "Param3 - Speeds");
    EXPECT_EQ(entry->m_strSlotTexts[CRS_OTFormat], "Param3");
    // The bytes are read as a save reads them, after the typing became a step: writing them
    // puts the safety CRC into [File].
    form->CommitForm();
    // Only the O->T format changed, from Assem5 to Param3; the RPI Param1, the size 2 and the T->O
    // size 4 are as they were opened.
    EXPECT_EQ(Written("Connection1"), "Connection1 =|0x84010002,|0x44640405,|Param1,2,Param3,|,4,,|,,|,,|"
                                      "\"One\",|\"\",|\"20 04\";");

    // Only the configuration while configuring; no value while pinging.
    script.ThenBox(QMessageBox::Yes);
    Choose(form, Form::kModeId, "Configure only");
    // The leaf still selected is O->T Format, and in this mode the connection has no use for O->T
    // values. A leaf of the Configuration group is editable again.
    EXPECT_FALSE(Enabled(form, Form::kValueId));
    SelectLeaf(form, "Configuration", "Target Size");
    EXPECT_TRUE(Enabled(form, Form::kValueId));
}

TEST_F(ConnEntryFormTest, DefaultSafetyMakesTheMissingConnectionManager)
{
    // This EDS has a [Connection Manager1] but no [Connection Manager], and Class2 = Safety makes
    // the document a safety one. The assertions that follow secure both conditions before the form
    // is used.
    ASSERT_NE(OpenConnections("[Connection Manager1]\n"
                              "        Connection2 = 0x02040001, 0x22445505, ,,,,,Assem5,,,,, \"S\", \"\", \"20 04\", 1, 1;\n"
                              "[Device Classification]\n        Class1 = EtherNetIP;\n        Class2 = Safety;\n"),
              nullptr);
    ASSERT_TRUE(Doc()->m_bSafety);
    ASSERT_EQ(Manager(), nullptr);
    Form* form = ShowConnection("Connection2", 1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, Form::kHeaderId), "[Connection Manager1] Entry - Connection2");
    EXPECT_EQ(Text(form, Form::kAsyncId), "asynchronous");
    // DefaultSafetyConnections belongs to [Connection Manager], even for a connection of
    // [Connection Manager1]. As that section is missing, the click has to create it with its class
    // entry and its node in the tree before it can store the number 2.
    Click(form, Form::kDefaultSafetyId);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_NE(Manager()->GetConnClassEntry(), nullptr);
    EXPECT_EQ(Manager()->m_strDefaultSafetyConnections, "2");
    EXPECT_NE(Root(*m_frame->GetTreePane(), "[Connection Manager]"), nullptr);
    Choose(form, Form::kAsyncId, "<Not Specified>");
    EXPECT_EQ(Connection("Connection2", 1)->m_strAsync, "");
    // Unticking empties the list of numbers but leaves the new section in the document.
    Click(form, Form::kDefaultSafetyId);
    EXPECT_EQ(Manager()->m_strDefaultSafetyConnections, "");
}

TEST_F(ConnEntryFormTest, ThePathEditorRefusesAConnectionItCannotPrepare)
{
    ASSERT_NE(OpenConnections("[Connection Manager]\n"
                              "        Connection1 = 0x04010002, 0x44640405, ,,,,,,,,,, \"One\", \"\", \"20 04\";\n"),
              nullptr);
    Form* form = ShowConnection("Connection1");
    ASSERT_NE(form, nullptr);
    // Connection1 has no configuration data at all, so allowing reconfiguration puts it in the
    // state that the path editor refuses.
    Click(form, Form::kReconfigurationId);
    Click(form, Form::kPathEditorId);
    EXPECT_EQ(script.seen.back(), "TARNO|Re-Configuration needs a Data Segment. Specify Configuration Data before you "
                                  "may create a Path.");
    // The refusal comes before any editing, so the path is still the one that was opened.
    EXPECT_EQ(Connection("Connection1")->m_strPath, "20 04");
}

TEST_F(ConnEntryFormTest, APathThatCannotBeReadIsRefusedWithTheReadingsOneBox)
{
    ASSERT_NE(OpenConnections("[Connection Manager]\n"
                              "        Connection1 = 0x04010002, 0x44640405, ,,,,,,,,,, \"One\", \"\", \"20 04 ZZ\";\n"),
              nullptr);
    Form* form = ShowConnection("Connection1");
    ASSERT_NE(form, nullptr);
    // Emptied so that the whole list can be compared below: that proves there was exactly one box,
    // where looking at the last entry would miss an earlier one.
    script.seen.clear();
    Click(form, Form::kPathEditorId);
    // "ZZ" is a group of two characters but not hexadecimal. The reading reports it, and the
    // editor must not add a second box of its own.
    EXPECT_EQ(script.seen, std::vector<std::string>{"TARNO|A CIP path (application path 1) shall consist of groups "
                                                    "of two adjacent hexadecimal characters separated by spaces."});
    EXPECT_EQ(Connection("Connection1")->m_strPath, "20 04 ZZ");
}
