#include "model/QuestionDefault.h"
#include "document/ItemCommands.h"

#include "app/ShellFixtures.h"
#include "sections/ethernetip/TCPIPInterfaceEntry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Expected when the entry that occupies the wanted number is itself linked: even a Yes to deleting
// it ends in this refusal.
const std::string kRemoveReferences = "The Entry Properties may not be changed. Remove the references first!";

}  // namespace

// ---- Add Section, Add Entry, Add Vendor Entry ----

TEST(ItemCommandsTest, AddSectionMakesItsOwnKeywordEntry)
{
    // The kind that the section dialog hands back; the section made from it is then found under
    // kSectionKindPort.
    ShellWindow window;
    window.ui.newSectionKind = 15;
    Section* port = window.commands.OnAddSection();
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(window.doc->FindSection(kSectionKindPort), port);
    EXPECT_EQ(window.host->formCommits, 1);
    // The whole list is compared, so the order counts too: the section is inserted before it is
    // shown, and the window is activated last.
    EXPECT_EQ(window.ui.calls, (std::vector<std::string>{"insert Port", "show Port", "activate"}));
    EXPECT_EQ(window.host->titles, (std::vector<std::string>{"test.eds - Test"}));
    EXPECT_TRUE(window.doc->IsModified());

    // A second [Port] is an existing section.
    EXPECT_EQ(window.commands.OnAddSection(), nullptr);
    // The list holds just this text, which also proves that the first, successful add raised no
    // box.
    EXPECT_EQ(window.host->BoxTexts(), (std::vector<std::string>{"OnAddSection: Error or Existing section"}));
    // Cancelling the dialog does nothing.
    window.ui.newSectionKind = 0;
    EXPECT_EQ(window.commands.OnAddSection(), nullptr);
    // The one box is still the refusal from the second add, as the list was not cleared;
    // cancelling added none.
    EXPECT_EQ(window.host->boxes.size(), 1u);
}

// Covers both halves of the rule: AddEntryActsOn and AddEntryNotice, which answer before the
// command runs, and OnAddEntry, which has to reach the same verdict when it is called anyway.
TEST(ItemCommandsTest, AddEntryOnlyOnSectionsThatTakeEntries)
{
    // The program's own sections: each kind says why it takes no entry.
    FileWindow window("[TCP/IP Interface Class]\n        Revision = 1;\n");
    ASSERT_TRUE(window.loaded);
    ShellSection* params = window.AddSection(kParamsWord, "Params", "Param");
    Entry* param = params->Add(kNormal, 1);
    // Neither a selected entry nor an empty selection opens the add dialog, although the section
    // of this entry does take entries.
    window.commands.OnAddEntry(param);
    window.commands.OnAddEntry(nullptr);
    EXPECT_TRUE(window.ui.addRequests.empty());

    Section* file = window.Find(kSectionKindFile);
    Section* intl = window.doc->CreateSection(kSectionKindInternationalization);
    Section* tcpip = window.Find(kSectionKindTCPIPInterface);
    ASSERT_TRUE(file && intl && tcpip);
    auto* classEntry = dynamic_cast<TCPIPInterfaceEntry*>(tcpip->m_pClassEntry);
    ASSERT_NE(classEntry, nullptr);
    // The refusal for this section depends on the revision, so the value read from the text must
    // be 1 before the checks start.
    ASSERT_EQ(classEntry->GetClassRevision(), 1u);
    // Add Entry is disabled where it would only say why, and the reason is its tip.
    EXPECT_FALSE(ItemCommands::AddEntryActsOn(intl));
    EXPECT_EQ(ItemCommands::AddEntryNotice(intl),
              "You may only add entries to this section via the [Internationalization] Section form.");
    EXPECT_FALSE(ItemCommands::AddEntryActsOn(tcpip));
    EXPECT_TRUE(ItemCommands::AddEntryActsOn(params));
    EXPECT_EQ(ItemCommands::AddEntryNotice(params), "");
    for (Section* section : {static_cast<Section*>(file), static_cast<Section*>(intl), static_cast<Section*>(tcpip)})
        window.commands.OnAddEntry(section);
    // Three boxes for three sections, in loop order. The earlier calls with an entry and with
    // nullptr are in this count as well, so they passed without a message.
    ASSERT_EQ(window.host->boxes.size(), 3u);
    EXPECT_EQ(window.host->boxes[0].text, "You may only add vendor specific entries to this section.");
    EXPECT_EQ(window.host->boxes[0].type, MB_OK);
    EXPECT_EQ(window.host->boxes[1].text,
              "You may only add entries to this section via the [Internationalization] Section form.");
    EXPECT_EQ(window.host->boxes[1].type, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(window.host->boxes[2].text, "You may only add entries to this section if its revision is 2 or higher.");
    EXPECT_TRUE(window.ui.addRequests.empty());

    // Changing the string on the live class entry is enough: the revision is looked up at the time
    // of the question, and the same section now takes entries.
    classEntry->m_strRevision = "2";
    EXPECT_TRUE(ItemCommands::AddEntryActsOn(tcpip));
    // The dialog is cancelled, so the request it was opened with is recorded and can be checked
    // without an entry being added.
    window.ui.addOk = false;
    window.commands.OnAddEntry(tcpip);
    ASSERT_EQ(window.ui.addRequests.size(), 1u);
    EXPECT_EQ(window.ui.addRequests[0].section, tcpip);
    EXPECT_EQ(window.ui.addRequests[0].sectionKind, kTCPIPWord);
    // Zero tells a plain add from a paste, where this field carries the kind of the copied entry,
    // as in PasteParametersIntoAnotherDocument.
    EXPECT_EQ(window.ui.addRequests[0].pasteKind, 0u);
}

// Numbers that must not have gaps are added all or up to the first clash; going on after a refusal
// would leave a hole in the sequence. The [Params] part at the end shows the other behaviour.
TEST(ItemCommandsTest, AddConnectionsStopAtTheFirstRefusal)
{
    ShellWindow window;
    ShellSection* manager = window.AddSection(kConnectionManagerWord, "Connection Manager", "Connection");
    // Set for this section but not for [Params] below; the two react differently to a number that
    // is taken.
    manager->m_nWithoutGapsKind = kNormal;
    manager->Add(EntryKindValue(EK_KeywordEntry), 0, "Connection Manager");
    manager->Add(kNormal, 2);
    // Asks for numbers 2, 3 and 4. Connection2 exists, so the command stops there and 3 and 4 are
    // not tried.
    window.ui.addCount = 3;
    window.ui.addStart = 2;
    window.commands.OnAddEntry(manager);
    EXPECT_EQ(window.host->BoxTexts(), (std::vector<std::string>{"Connection2 already exists. It can't be added."}));
    // The two are the keyword entry and Connection2, the same as before the command.
    EXPECT_EQ(manager->GetEntryListSize(), 2);

    window.ui.addStart = 3;
    window.ui.calls.clear();
    window.commands.OnAddEntry(manager);
    EXPECT_EQ(Keywords(*manager), (std::vector<std::string>{"Connection Manager0", "Connection2", "Connection3",
                                                            "Connection4", "Connection5"}));
    // Each new entry is inserted on its own, but the section is updated once after the last of
    // them, and only Connection5 is shown.
    EXPECT_EQ(window.ui.calls,
              (std::vector<std::string>{"insert Connection3", "insert Connection4", "insert Connection5",
                                        "update+ Connection Manager", "show Connection5", "activate"}));
    EXPECT_EQ(window.host->viewUpdates.back(), manager);

    // Elsewhere a refusal goes on with the next number.
    ShellSection* params = window.AddSection(kParamsWord, "Params", "Param");
    params->Add(kNormal, 2);
    // The count is still 3, so numbers 1 to 3 are tried: Param1 goes in, Param2 is refused, Param3
    // goes in. Param1 is also sorted ahead of the older Param2.
    window.ui.addStart = 1;
    Entry* last = window.commands.AddEntries(*params, "");
    EXPECT_EQ(Keywords(*params), (std::vector<std::string>{"Param1", "Param2", "Param3"}));
    // The result is the last entry that was really added, here Param3 at index 2.
    EXPECT_EQ(last, params->GetEntry(2));
}

TEST(ItemCommandsTest, AddVendorEntry)
{
    ShellWindow window;
    ShellSection* params = window.AddSection(kParamsWord, "Params", "Param");
    Entry* param = params->Add(kNormal, 1);
    Section* end = window.doc->CreateSection(kSectionKindEndComment);
    ASSERT_NE(end, nullptr);
    // The vendor code of [Device] becomes the front part of the new keyword: 7 gives
    // 7_Vendor_Specific.
    window.AddSection(kDeviceWord, "Device")->m_nVendorCode = 7;
    // Clears whatever the setup did to the flag, so that the check after the two refusals speaks
    // for those commands alone.
    window.doc->SetModifiedFlag(false);

    window.commands.OnAddVendorEntry(nullptr);
    window.commands.OnAddVendorEntry(end);
    EXPECT_EQ(window.host->BoxTexts(), (std::vector<std::string>{"Couldn't add an entry, as no section or entry is "
                                                                 "selected.",
                                                                 "Couldn't add any entry to the End Comment."}));
    EXPECT_FALSE(window.doc->IsModified());

    // A selected entry stands for its section: the vendor entry lands in [Params], behind Param1.
    window.commands.OnAddVendorEntry(param);
    ASSERT_EQ(params->GetEntryListSize(), 2);
    auto* added = dynamic_cast<NewVendSpecEntry*>(params->GetEntry(1));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetKeyword(), "7_Vendor_Specific");
    EXPECT_EQ(added->m_fields, (std::vector<std::string>{"", ""}));
    // The kind goes with the section that holds the entry; PasteVendorEntries expects the same
    // value after a paste from [Device] into [Params].
    EXPECT_EQ(added->m_dwKind, 0x190Au);
    EXPECT_EQ(window.ui.calls, (std::vector<std::string>{"insert 7_Vendor_Specific", "update+ Params",
                                                         "show 7_Vendor_Specific", "activate"}));
    EXPECT_TRUE(window.doc->IsModified());

    // Each further one takes the first number after the name that the section does not have:
    // the vendor id stays in front, and the check can tell them apart.
    window.commands.OnAddVendorEntry(added);
    window.commands.OnAddVendorEntry(param);
    ASSERT_EQ(params->GetEntryListSize(), 4);
    EXPECT_EQ(params->GetEntry(2)->GetKeyword(), "7_Vendor_Specific2");
    EXPECT_EQ(params->GetEntry(3)->GetKeyword(), "7_Vendor_Specific3");
}

// ---- Entry Properties ----

TEST(ItemCommandsTest, EntryPropertiesRenumbersAfterTheWarning)
{
    ShellWindow window;
    ShellSection* params = window.AddSection(kParamsWord, "Params", "Param");
    // Makes a renumbering ask the "might be referenced" question first. The [Groups] section in
    // EntryPropertiesClashInTheSection leaves it unset and is renumbered without that warning.
    params->m_bKeywordsNamedInTexts = true;
    params->Add(kNormal, 1);
    Entry* proxy4 = params->Add(kProxy, 4, "ProxyParam");
    params->Add(kProxy, 5, "ProxyParam");
    window.ui.propNumber = 7;

    // One No is queued and the first call uses it up. The second call finds no queued reply, and
    // what the host then returns lets the renumbering go ahead.
    window.host->answers = {IDNO};
    window.commands.OnEntryProperties(proxy4);
    EXPECT_EQ(proxy4->m_nNumber, 4u);
    ASSERT_EQ(window.ui.propLayouts.size(), 1u);
    EXPECT_EQ(window.ui.propLayouts[0].groupText, "Entry: ProxyParam4");

    window.host->boxes.clear();
    window.ui.calls.clear();
    window.commands.OnEntryProperties(proxy4);
    EXPECT_EQ(window.host->BoxTexts(),
              (std::vector<std::string>{"WARNING: ProxyParam4 might be referenced.\n\nDo you really want to continue?"}));
    EXPECT_EQ(window.host->boxes[0].type, MB_YESNO | MB_DEFBUTTON2);
    // Going from 4 to 7 moves the entry behind ProxyParam5, so the section has to be sorted again
    // after the change.
    EXPECT_EQ(Keywords(*params), (std::vector<std::string>{"Param1", "ProxyParam5", "ProxyParam7"}));
    // Only the number changes; the stem must survive, or the entry would turn into a plain Param7.
    EXPECT_EQ(proxy4->m_strKeywordStem, "ProxyParam");
    EXPECT_EQ(window.ui.calls,
              (std::vector<std::string>{"show ProxyParam4", "text ProxyParam7", "sort Params"}));
    EXPECT_EQ(window.host->viewUpdates.back(), proxy4);
    EXPECT_TRUE(window.doc->IsModified());
}

// Each call is stopped for a different reason: no number to edit, a section tied to the number, or
// a No from the user. The last call shows that an unchanged number is not a refusal at all.
TEST(ItemCommandsTest, EntryPropertiesRefusals)
{
    // Port2 and [Connection Manager2] belong together by their number, so renumbering the port
    // alone would separate them.
    FileWindow window("[Port]\nPort2 = TCP, \"B\", \"20 F5 24 02\", 2;\n[Connection Manager2]\n");
    ASSERT_TRUE(window.loaded);
    ShellSection* groups = window.AddSection(kGroupsWord, "Groups", "Group");
    Entry* group = groups->Add(kNormal, 1);
    Section* port = window.Find(kSectionKindPort);
    ASSERT_TRUE(port && window.Find(kSectionKindConnectionManager, 2));
    Entry* port2 = port->FindEntry(kNormal, 2);
    ASSERT_NE(port2, nullptr);
    ShellSection* params = window.AddSection(kParamsWord, "Params", "Param");
    Entry* param = params->Add(kNormal, 1);
    // The link is put on the entry that is named and leads to the one naming it, which is why the
    // question lists Group1 as following Param1.
    param->AddLink(group);
    Entry* vendor = AddVendorEntry(*params, "1_Vendor_Specific");

    window.ui.propNumber = 3;
    window.commands.OnEntryProperties(groups);
    window.commands.OnEntryProperties(vendor);
    window.commands.OnEntryProperties(port2);
    // A referenced entry asks first whether its references follow it; No keeps it.
    window.host->answers = {IDNO};
    window.commands.OnEntryProperties(param);
    EXPECT_EQ(window.host->BoxTexts(),
              (std::vector<std::string>{
                  "Entry Properties are not available for Sections or Vendor Specific Entries.",
                  "Entry Properties are not available for Sections or Vendor Specific Entries.",
                  "The Entry Properties may not be changed because of the corresponding [Connection Manager2] "
                  "section.\n\nIt can't be handled by this version of TARNO.",
                  "These entries name Param1 and will follow it as Param3:\n[Groups] - Group1\n\n"
                  "Do you want to continue?",
              }));
    EXPECT_EQ(port2->m_nNumber, 2u);
    EXPECT_EQ(param->m_nNumber, 1u);

    // The same number changes nothing and asks nothing.
    window.host->boxes.clear();
    window.ui.propNumber = 1;
    window.commands.OnEntryProperties(group);
    EXPECT_TRUE(window.host->boxes.empty());
    // The flag is not reset anywhere in this test, so this also proves that the refused calls
    // above left the document unmodified.
    EXPECT_FALSE(window.doc->IsModified());
}

TEST(ItemCommandsTest, EntryPropertiesClashInTheSection)
{
    ShellWindow window;
    ShellSection* groups = window.AddSection(kGroupsWord, "Groups", "Group");
    Entry* group1 = groups->Add(kNormal, 1);
    Entry* group2 = groups->Add(kNormal, 2);
    window.ui.propNumber = 2;

    // The question's default is No: expert mode keeps both.
    window.host->settings.expertMode = 1;
    window.commands.OnEntryProperties(group1);
    EXPECT_EQ(Keywords(*groups), (std::vector<std::string>{"Group1", "Group2"}));
    EXPECT_TRUE(window.host->boxes.empty());

    window.host->settings.expertMode = 0;
    window.host->answers = {IDYES};
    window.ui.calls.clear();
    window.commands.OnEntryProperties(group1);
    ASSERT_EQ(window.host->boxes.size(), 1u);
    EXPECT_EQ(window.host->boxes[0].text, "Entry Group2 already exists. \r\n Would you like to delete it?");
    EXPECT_EQ(window.host->boxes[0].caption, "Notice");
    EXPECT_EQ(window.host->boxes[0].type, MB_YESNO | MB_DEFBUTTON2);
    EXPECT_EQ(Keywords(*groups), (std::vector<std::string>{"Group2"}));
    // The keyword alone would not tell which entry survived. The pointer shows that it is the
    // renumbered Group1 and that the old Group2 was deleted, so group2 must not be used from here
    // on.
    EXPECT_EQ(groups->GetEntry(0), group1);
    // The old Group2 is deleted before the text changes, so the section does not hold two entries
    // of the same number in between.
    EXPECT_EQ(window.ui.calls, (std::vector<std::string>{"show Group1", "delete Group2", "update+ Groups",
                                                         "text Group2", "sort Groups"}));
    (void)group2;

    // A clash that is referred to is not removed.
    ShellSection* params = window.AddSection(kParamsWord, "Params", "Param");
    params->m_bKeywordsNamedInTexts = true;
    Entry* param1 = params->Add(kNormal, 1);
    // The link makes Param2 a referenced entry, so it cannot be deleted to make room for Param1.
    params->Add(kNormal, 2)->AddLink(group1);
    window.host->boxes.clear();
    // One Yes for the warning and one for the deletion; the refusal comes third, after both were
    // accepted, and leaves the two parameters as they were.
    window.host->answers = {IDYES, IDYES};
    window.commands.OnEntryProperties(param1);
    EXPECT_EQ(window.host->BoxTexts(),
              (std::vector<std::string>{"WARNING: Param1 might be referenced.\n\nDo you really want to continue?",
                                        "Entry Param2 already exists. \r\n Would you like to delete it?",
                                        kRemoveReferences}));
    EXPECT_EQ(Keywords(*params), (std::vector<std::string>{"Param1", "Param2"}));
}

// Connection managers that share numbers are checked together, so a clash can lie in another
// section than the entry being edited. Whether the user may delete the clashing entry depends on
// its kind.
TEST(ItemCommandsTest, EntryPropertiesClashAcrossConnectionManagers)
{
    ShellWindow window;
    ShellSection* manager = window.AddSection(kConnectionManagerWord, "Connection Manager", "Connection");
    manager->m_bSharesNumbers = true;
    // Covers Connection1 but not ProxyConnect3: deleting the first would open a gap, so it is
    // refused outright, while the second is offered for deletion.
    manager->m_nWithoutGapsKind = kNormal;
    manager->Add(kProxy, 3, "ProxyConnect");
    manager->Add(kNormal, 1);
    ShellSection* manager1 = window.AddSection(kConnectionManagerWord, "Connection Manager1", "Connection", 1);
    manager1->m_bSharesNumbers = true;
    Entry* proxy = manager1->Add(kProxy, 2, "ProxyConnect");
    Entry* connection = manager1->Add(kNormal, 5);

    window.ui.propNumber = 1;
    window.commands.OnEntryProperties(connection);
    EXPECT_EQ(window.host->BoxTexts(),
              (std::vector<std::string>{
                  "Entry Connection1 already exists in [Connection Manager]. \r\n The Entry Properties cannot be "
                  "changed."}));
    EXPECT_EQ(connection->m_nNumber, 5u);

    window.host->boxes.clear();
    window.host->answers = {IDYES};
    window.ui.propNumber = 3;
    window.commands.OnEntryProperties(proxy);
    EXPECT_EQ(window.host->BoxTexts(),
              (std::vector<std::string>{
                  "Entry ProxyConnect3 already exists in [Connection Manager]. \r\n Would you like to delete it?"}));
    EXPECT_EQ(window.host->boxes[0].caption, "Notice");
    EXPECT_EQ(Keywords(*manager), (std::vector<std::string>{"Connection1"}));
    // Connection5 comes first although it was added second and has the higher number: the sort
    // goes by kind before number.
    EXPECT_EQ(Keywords(*manager1), (std::vector<std::string>{"Connection5", "ProxyConnect3"}));
}

// ---- Paste ----

TEST(ItemCommandsTest, PasteParametersIntoAnotherDocument)
{
    ShellWindow source;
    ShellSection* params = source.AddSection(kParamsWord, "Params", "Param");
    ShellEntry* speed = params->AddShell(kNormal, 1);
    speed->m_strName = "Speed";
    speed->m_strDataType = "8";
    // Copies into the buffer of the host, which the target window shares, so the entry can be
    // pasted there.
    ASSERT_TRUE(source.host->buffer.CopyItem(source.doc.get(), speed, *source.host));

    ShellWindow target(source.host);
    source.host->formCommits = 0;
    // With nothing selected a parameter looks for [Params] by itself, and this document does not
    // have one yet.
    target.commands.OnPasteItem(nullptr);
    EXPECT_EQ(source.host->BoxTexts(), (std::vector<std::string>{"Could not find the associated section."}));

    ShellSection* targetParams = target.AddSection(kParamsWord, "Params", "Param");
    targetParams->Add(kNormal, 4);
    target.ui.addCount = 3;
    // Numbers 3, 4 and 5 are tried; 4 is taken, is reported once, and the paste goes on with 5.
    target.ui.addStart = 3;
    source.host->boxes.clear();
    target.commands.OnPasteItem(nullptr);
    EXPECT_EQ(source.host->BoxTexts(), (std::vector<std::string>{"Param4 already exists. It can't be added."}));
    EXPECT_EQ(Keywords(*targetParams), (std::vector<std::string>{"Param3", "Param4", "Param5"}));
    ASSERT_EQ(target.ui.addRequests.size(), 1u);
    EXPECT_EQ(target.ui.addRequests[0].pasteKind, speed->m_dwKind);
    // A paste passes the kind of the copied entry here too, while OnAddEntry passes the kind of
    // the section.
    EXPECT_EQ(target.ui.addRequests[0].sectionKind, speed->m_dwKind);
    EXPECT_EQ(target.ui.addRequests[0].section, targetParams);
    // Index 2 is Param5, the entry pasted after the refusal; it must still carry the copied
    // values.
    auto* pasted = static_cast<ShellEntry*>(targetParams->GetEntry(2));
    EXPECT_EQ(pasted->m_strName, "Speed");
    EXPECT_EQ(pasted->m_strDataType, "8");
    // A paste ends by refreshing the form on display, where an add shows the new entry and
    // activates the window.
    EXPECT_EQ(target.ui.calls, (std::vector<std::string>{"insert Param3", "insert Param5", "update+ Params",
                                                         "refresh"}));
    // The paste that found no section counts as well: both forms are committed before the outcome
    // is known.
    EXPECT_EQ(source.host->formCommits, 4);  // source and target, twice
    EXPECT_TRUE(target.doc->IsModified());
}

TEST(ItemCommandsTest, ParametersPasteOnlyBetweenLikeEnumerations)
{
    // Whatever the item of [Params]: the section, a parameter, a vendor-specific entry.
    const std::string params = "[Params]\n        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n";
    const std::string refusal =
        "Cannot paste items between two [Params] sections, if they use different types of enumeration.";
    FileWindow source(params);
    ASSERT_TRUE(source.loaded);
    Section* section = source.Find(kSectionKindParams);
    ASSERT_NE(section, nullptr);
    Entry* vendor = AddVendorEntry(*section, "1_Vendor_Specific");
    FileWindow target(params, source.host);
    ASSERT_TRUE(target.loaded);
    for (EDSItem* item : {static_cast<EDSItem*>(section), static_cast<EDSItem*>(section->GetEntry(0)),
                          static_cast<EDSItem*>(vendor)}) {
        ASSERT_TRUE(source.host->buffer.CopyItem(source.doc.get(), item, *source.host));
        // The second paste of the previous round may have opened the dialog, so its request must
        // not be taken for one of this round.
        target.ui.addRequests.clear();
        source.host->boxes.clear();
        // Forces the two documents apart whatever the loader decided; further down the flag is set
        // equal for the opposite case.
        target.doc->m_bEnumPar = !source.doc->m_bEnumPar;
        target.commands.OnPasteItem(target.Find(kSectionKindParams));
        EXPECT_EQ(source.host->BoxTexts(), (std::vector<std::string>{refusal}));
        EXPECT_TRUE(target.ui.addRequests.empty());

        source.host->boxes.clear();
        target.doc->m_bEnumPar = source.doc->m_bEnumPar;
        target.commands.OnPasteItem(target.Find(kSectionKindParams));
        const std::vector<std::string> boxes = source.host->BoxTexts();
        // Other boxes may come up here, for example because the target already has a [Params]
        // section, so only the absence of this refusal is checked.
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), refusal), 0);
    }
}

TEST(ItemCommandsTest, PasteConnectionsOnlyIntoTheMainConnectionManager)
{
    ShellWindow source;
    ShellSection* manager = source.AddSection(kConnectionManagerWord, "Connection Manager", "Connection");
    ShellEntry* connection = manager->AddShell(kNormal, 1);
    connection->m_bDefaultSafety = true;
    ASSERT_TRUE(source.host->buffer.CopyItem(source.doc.get(), connection, *source.host));

    ShellWindow target(source.host);
    ShellSection* targetManager = target.AddSection(kConnectionManagerWord, "Connection Manager", "Connection");
    targetManager->m_bPastesIntoSelected = true;
    ShellSection* targetManager2 = target.AddSection(kConnectionManagerWord, "Connection Manager2", "Connection", 2);
    ShellSection* params = target.AddSection(kParamsWord, "Params", "Param");
    // Unlike parameters, connections are not pasted without a selection. Each of the three
    // selections gets its own message, in this order.
    for (EDSItem* selected : {static_cast<EDSItem*>(nullptr), static_cast<EDSItem*>(params),
                              static_cast<EDSItem*>(targetManager2)})
        target.commands.OnPasteItem(selected);
    EXPECT_EQ(source.host->BoxTexts(),
              (std::vector<std::string>{"Select a Section to paste the ConnectionN entry into it.",
                                        "Cannot paste ConnectionN entries into [Params].",
                                        "Cannot paste ConnectionN entries into [Connection Manager2]. It can't be "
                                        "handled by this version of TARNO."}));

    source.host->boxes.clear();
    target.ui.addCount = 2;
    target.ui.addStart = 1;
    target.commands.OnPasteItem(targetManager);
    // Two connections are pasted but the note appears once.
    EXPECT_EQ(source.host->BoxTexts(),
              (std::vector<std::string>{"NOTE: The connection is not pasted as default safety connection."}));
    EXPECT_EQ(Keywords(*targetManager), (std::vector<std::string>{"Connection1", "Connection2"}));
}

TEST(ItemCommandsTest, PasteVendorEntries)
{
    ShellWindow window;
    ShellSection* device = window.AddSection(kDeviceWord, "Device");
    auto* vendor = static_cast<NewVendSpecEntry*>(AddVendorEntry(*device, "1_Keyword"));
    vendor->m_fields = {"before", "behind", "", "42", ""};
    ShellSection* params = window.AddSection(kParamsWord, "Params", "Param");
    Entry* param = params->Add(kNormal, 1);
    Section* end = window.doc->CreateSection(kSectionKindEndComment);
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(window.host->buffer.CopyItem(window.doc.get(), vendor, *window.host));

    window.commands.OnPasteItem(nullptr);
    window.commands.OnPasteItem(end);
    EXPECT_EQ(window.host->BoxTexts(),
              (std::vector<std::string>{"Select a Section to paste the Vendor Specific Entry into it.",
                                        "Couldn't paste into End Comments."}));

    // Both copies keep the keyword 1_Keyword. A paste does not number the names, as repeated calls
    // of OnAddVendorEntry do.
    window.ui.addCount = 2;
    window.commands.OnPasteItem(param);
    ASSERT_EQ(params->GetEntryListSize(), 3);
    for (int i = 1; i <= 2; ++i) {
        auto* pasted = dynamic_cast<NewVendSpecEntry*>(params->GetEntry(i));
        ASSERT_NE(pasted, nullptr);
        EXPECT_EQ(pasted->GetKeyword(), "1_Keyword");
        // All five fields have to arrive in place, including the empty ones, since their position
        // is part of the content.
        EXPECT_EQ(pasted->m_fields, vendor->m_fields);
        // It belongs to [Params] now.
        EXPECT_EQ(pasted->m_dwKind, 0x190Au);
    }
}

// A public section exists once in a document, so a paste works only where that kind is not there
// yet. The three windows show the same document, another one that has the section, and an empty
// one.
TEST(ItemCommandsTest, PasteSections)
{
    ShellWindow source;
    ShellSection* params = source.AddSection(kParamsWord, "Params", "Param");
    ASSERT_TRUE(source.host->buffer.CopyItem(source.doc.get(), params, *source.host));
    source.commands.OnPasteItem(nullptr);
    EXPECT_EQ(source.host->BoxTexts(),
              (std::vector<std::string>{"Cannot copy/paste public sections within the same document"}));

    ShellWindow target(source.host);
    target.AddSection(kParamsWord, "Params", "Param");
    source.host->boxes.clear();
    target.commands.OnPasteItem(nullptr);
    EXPECT_EQ(source.host->BoxTexts(),
              (std::vector<std::string>{"Coundn't paste [Params] section, as it already exists."}));

    ShellWindow empty(source.host);
    source.host->boxes.clear();
    empty.commands.OnPasteItem(nullptr);
    EXPECT_TRUE(source.host->boxes.empty());
    Section* pasted = empty.doc->FindSection(kSectionKindParams);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->m_strSectionKeyword, "Params");
    // The form shown learns of the section: it may list its entries.
    EXPECT_EQ(empty.ui.calls, (std::vector<std::string>{"insert Params", "refresh"}));
    EXPECT_TRUE(empty.doc->IsModified());
}

TEST(ItemCommandsTest, PasteVendorSectionIntoAnyFileItsOwnToo)
{
    ShellWindow source;
    Section* vendor = source.doc->CreateSection(kSectionKindVendorSpecific);
    ASSERT_NE(vendor, nullptr);
    source.doc->RenameSection(*vendor, "Vendor_Section");
    ASSERT_TRUE(source.host->buffer.CopyItem(source.doc.get(), vendor, *source.host));

    // Within its own document too, under the same name (the check then reports the name).
    source.commands.OnPasteItem(nullptr);
    EXPECT_TRUE(source.host->boxes.empty()) << testing::PrintToString(source.host->BoxTexts());
    // Index 0 is the copied section and index 1 the pasted one; no renaming takes place.
    ASSERT_EQ(source.doc->SectionsOfKind(kSectionKindVendorSpecific).size(), 2u);
    EXPECT_EQ(source.doc->SectionsOfKind(kSectionKindVendorSpecific)[1]->m_strSectionKeyword, "Vendor_Section");

    ShellWindow target(source.host);
    target.commands.OnPasteItem(nullptr);
    EXPECT_TRUE(source.host->boxes.empty());
    ASSERT_NE(target.doc->FindSection(kSectionKindVendorSpecific), nullptr);
    EXPECT_EQ(target.doc->FindSection(kSectionKindVendorSpecific)->m_strSectionKeyword, "Vendor_Section");
}

// ---- Upkeep ----

TEST(ItemCommandsTest, SortSectionEntriesPutsVendorEntriesLast)
{
    ShellWindow window;
    ShellSection* assembly = window.AddSection(kAssemblyWord, "Assembly", "Assem");
    assembly->Add(kNormal, 1);
    AddVendorEntry(*assembly, "1_Vendor_Specific");
    assembly->Add(EntryKindValue(EK_Array), 1, "Array");
    Entry* renumbered = assembly->Add(kNormal, 2);
    // Written directly, so the list is out of order until the sort runs: Assem1, the vendor entry,
    // Array1, Assem0.
    renumbered->m_nNumber = 0;
    // Any entry of the section will do as the argument; the whole section that holds it is sorted.
    window.commands.SortSectionEntries(*renumbered);
    EXPECT_EQ(Keywords(*assembly), (std::vector<std::string>{"Assem0", "Assem1", "Array1", "1_Vendor_Specific"}));
}

TEST(ItemCommandsTest, RemoveItemFindsTheSection)
{
    ShellWindow window;
    ShellSection* manager = window.AddSection(kConnectionManagerWord, "Connection Manager", "Connection");
    ShellSection* manager2 = window.AddSection(kConnectionManagerWord, "Connection Manager2", "Connection", 2);
    manager->Add(kNormal, 1);
    Entry* entry = manager2->Add(kNormal, 2);
    // The entry belongs to the other manager. A wrong section makes the call fail instead of
    // searching on, whereas nullptr makes it look up the owner.
    EXPECT_FALSE(window.commands.RemoveItem(manager, entry));
    EXPECT_TRUE(window.commands.RemoveItem(nullptr, entry));
    EXPECT_EQ(manager2->GetEntryListSize(), 0);
    EXPECT_EQ(manager->GetEntryListSize(), 1);
    // A single delete for two calls: the failed one did not touch the UI.
    EXPECT_EQ(window.ui.calls, (std::vector<std::string>{"delete Connection2"}));
    EXPECT_TRUE(window.doc->IsModified());
}
