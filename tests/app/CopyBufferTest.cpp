/*
 * Exercises the copy buffer and the paste command together: which items a copy accepts, when the
 * buffer forgets its item, and which texts the user gets when either step is refused. Each test
 * builds its sections by hand in a ShellWindow, or loads them from text in a FileWindow, and
 * reaches the buffer through that window's host. The host also records the message boxes, and
 * these pile up, so a test clears them before the step whose texts it compares. A second window
 * made from the first one's host shares both the buffer and the boxes.
 */
#include "document/CopyBuffer.h"

#include "app/ShellFixtures.h"

#include <gtest/gtest.h>

namespace {

const std::string kNothingToPaste = "There isn't anything to paste.";

}  // namespace

TEST(CopyBufferTest, WhatMayBeCopied)
{
    ShellWindow window;
    ShellSection* device = window.AddSection(kDeviceWord, "Device");
    device->Add(EntryKindValue(EK_KeywordEntry), 0, "Device");
    Entry* deviceVendor = AddVendorEntry(*device, "1_Vendor_Specific");
    ShellSection* params = window.AddSection(kParamsWord, "Params", "Param");
    Entry* param = params->Add(kNormal, 1);
    ShellSection* groups = window.AddSection(kGroupsWord, "Groups", "Group");
    Entry* group = groups->Add(kNormal, 1);
    ShellSection* assembly = window.AddSection(kAssemblyWord, "Assembly", "Assem");
    Entry* assem = assembly->Add(kNormal, 1);
    ShellSection* manager = window.AddSection(kConnectionManagerWord, "Connection Manager", "Connection");
    Entry* connection = manager->Add(kNormal, 1);
    // Same section word as the first manager, but with the number 2. The first is accepted and
    // this one refused, so the section word alone does not decide.
    ShellSection* manager2 = window.AddSection(kConnectionManagerWord, "Connection Manager2", "Connection", 2);
    Entry* connection2 = manager2->Add(kNormal, 3);
    ShellSection* intl = window.AddSection(kIntlWord, "Internationalization", "DescText");
    Entry* translation = intl->Add(kNormal, 1, "Param");
    ShellSection* end = window.AddSection(kEndCommentWord, "End Comment");

    const std::string tooMuch = ". It can't be handled by this version of TARNO.";
    struct Case {
        EDSItem* item;
        // Empty means the copy must be accepted; otherwise this is the exact text of the single
        // box expected.
        std::string refusal;
    };
    const Case cases[] = {
        {device, "[Device] section cannot be copied."},
        {groups, "[Groups] section cannot be copied."},
        {assembly, "Cannot copy/paste [Assembly]" + tooMuch},
        {manager2, "Cannot copy/paste [Connection Manager2]" + tooMuch},
        {end, "Cannot copy/paste End Comments."},
        {group, "GroupN entries cannot be copied."},
        {assem, "Cannot copy/paste AssemN entries" + tooMuch},
        {connection2, "Cannot copy/paste ConnectionN entries from [Connection ManagerN] sections" + tooMuch},
        {translation, "Cannot copy/paste public entries from the [Internationalization] section" + tooMuch},
        {params, ""},
        {manager, ""},
        {param, ""},
        {connection, ""},
        {deviceVendor, ""},
    };
    CopyBuffer& buffer = window.host->buffer;
    for (const Case& c : cases) {
        window.host->boxes.clear();
        // Each copy starts from an accepted one: a refusal forgets it.
        ASSERT_TRUE(buffer.CopyItem(window.doc.get(), param, *window.host));
        bool accepted = buffer.CopyItem(window.doc.get(), c.item, *window.host);
        EXPECT_EQ(accepted, c.refusal.empty()) << c.refusal;
        if (accepted) {
            EXPECT_TRUE(window.host->boxes.empty());
            EXPECT_EQ(buffer.GetItem(), c.item);
            EXPECT_EQ(buffer.GetDocument(), window.doc.get());
        } else {
            // Asserted rather than expected, because the next lines index the first box.
            ASSERT_EQ(window.host->boxes.size(), 1u);
            EXPECT_EQ(window.host->boxes[0].text, c.refusal);
            EXPECT_EQ(window.host->boxes[0].caption, "TARNO");
            // The copy of param at the top of the round had filled the buffer, so being empty here
            // proves that the refusal cleared it.
            EXPECT_TRUE(buffer.IsEmpty());
            EXPECT_EQ(buffer.GetDocument(), nullptr);
        }
    }
}

TEST(CopyBufferTest, NothingSelectedThenPaste)
{
    ShellWindow window;
    EXPECT_FALSE(window.host->buffer.CopyItem(window.doc.get(), nullptr, *window.host));
    // Both steps append to the same box list, so the comparison below also fixes the order of the
    // two messages.
    window.commands.OnPasteItem(nullptr);
    EXPECT_EQ(window.host->BoxTexts(), (std::vector<std::string>{"There isn't anything to copy.", kNothingToPaste}));
}

TEST(CopyBufferTest, DeletingTheCopiedEntrysSectionEmptiesIt)
{
    ShellWindow source;
    ShellSection* params = source.AddSection(kParamsWord, "Params", "Param");
    Entry* param = params->Add(kNormal, 1);
    ASSERT_TRUE(source.host->buffer.CopyItem(source.doc.get(), param, *source.host));

    // Built on the source's host, so this window pastes from the same buffer and its messages land
    // in source.host.
    ShellWindow target(source.host);
    target.AddSection(kParamsWord, "Params", "Param");
    source.ui.calls.clear();
    // The section is deleted, not the copied entry itself: the entry goes with its section, and
    // the buffer must notice that.
    source.commands.OnDeleteItem(params);
    EXPECT_TRUE(source.host->buffer.IsEmpty());

    source.host->boxes.clear();
    target.commands.OnPasteItem(nullptr);
    EXPECT_EQ(source.host->BoxTexts(), (std::vector<std::string>{kNothingToPaste}));
    // No add request reached the target's ui, so the paste stopped at the message.
    EXPECT_TRUE(target.ui.addRequests.empty());
}

TEST(CopyBufferTest, RemovalsThatDoNotGoThroughTheDeleteCommand)
{
    ShellWindow window;
    ShellSection* params = window.AddSection(kParamsWord, "Params", "Param");
    Entry* param = params->Add(kNormal, 1);
    Entry* other = params->Add(kNormal, 2);
    CopyBuffer& buffer = window.host->buffer;

    ASSERT_TRUE(buffer.CopyItem(window.doc.get(), param, *window.host));
    // Removing a neighbour must leave the copy alone; only the removal of param itself empties the
    // buffer.
    params->RemoveEntry(other);
    EXPECT_EQ(buffer.GetItem(), param);
    params->RemoveEntry(param);
    EXPECT_TRUE(buffer.IsEmpty());

    // A fresh entry is copied, since param is gone. The section is removed next, and after that a
    // new section is copied and the whole document emptied.
    Entry* third = params->Add(kNormal, 3);
    ASSERT_TRUE(buffer.CopyItem(window.doc.get(), third, *window.host));
    window.doc->RemoveSection(params);
    EXPECT_TRUE(buffer.IsEmpty());

    ShellSection* manager = window.AddSection(kConnectionManagerWord, "Connection Manager", "Connection");
    ASSERT_TRUE(buffer.CopyItem(window.doc.get(), manager, *window.host));
    window.doc->DeleteContents();
    EXPECT_TRUE(buffer.IsEmpty());
}

TEST(CopyBufferTest, ClosingTheCopysDocumentEmptiesIt)
{
    auto source = std::make_unique<ShellWindow>();
    ShellSection* params = source->AddSection(kParamsWord, "Params", "Param");
    ASSERT_TRUE(source->host->buffer.CopyItem(source->doc.get(), params->Add(kNormal, 1), *source->host));

    ShellWindow target;
    target.AddSection(kParamsWord, "Params", "Param");
    // The clipboard belongs to the program: the second window shares it.
    CopyBuffer& buffer = source->host->buffer;
    ItemCommands commands(*target.doc, *target.host, target.ui, &buffer);

    // Only the document is destroyed. The source window stays, and with it the host that holds the
    // buffer checked next.
    source->doc.reset();
    EXPECT_TRUE(buffer.IsEmpty());
    commands.OnPasteItem(nullptr);
    // The commands were made with the target's own host, so the message is found there and not in
    // source->host.
    EXPECT_EQ(target.host->BoxTexts(), (std::vector<std::string>{kNothingToPaste}));
}

TEST(CopyBufferTest, PasteRefusedBetweenDifferentDocuments)
{
    FileWindow source("[Params]\n        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n");
    ASSERT_TRUE(source.loaded);
    Section* params = source.Find(kSectionKindParams);
    ASSERT_TRUE(source.host->buffer.CopyItem(source.doc.get(), params, *source.host));

    ShellWindow target(source.host);
    auto paste = [&] {
        source.host->boxes.clear();
        target.commands.OnPasteItem(nullptr);
        return source.host->BoxTexts();
    };
    // Each round makes the target differ in one property and puts it back before the next, so
    // every refusal has a single cause. The third text can only appear once network type and
    // safety match the source again.
    target.doc->m_networkType = NetworkType::ControlNet;
    EXPECT_EQ(paste(), (std::vector<std::string>{"Cannot paste items between two different EDS types"}));
    target.doc->m_networkType = NetworkType::DeviceNet;
    target.doc->m_bSafety = true;
    EXPECT_EQ(paste(), (std::vector<std::string>{"Cannot paste items between two different EDS types"}));
    target.doc->m_bSafety = false;
    target.doc->m_bEnumPar = true;
    EXPECT_EQ(paste(), (std::vector<std::string>{
                           "Cannot paste items between two [Params] sections, if they use different types of "
                           "enumeration."}));
    // None of the three refused pastes left a section behind in the target.
    EXPECT_EQ(target.doc->FindSection(kSectionKindParams), nullptr);
    // The copy stays for another paste.
    EXPECT_EQ(source.host->buffer.GetItem(), params);
}
