/*
 * Drives two dialogs: one asks for the type, count and first number of entries to add, the other
 * picks a port by its entry. The entry types offered depend on the section kind and, when pasting,
 * on the kind of the pasted entry. The start number also depends on the entries the section
 * already has. Input goes in through members set before DoModal, the WhenModal callback works the
 * controls while the dialog is open, and the members are read again after OK.
 */
#include "editors/ui/AuxAddEntryDlg.h"
#include "editors/ui/AuxAddConnManagerNDlg.h"

#include "app/ModalDriver.h"
#include "support/FormDriver.h"
#include "support/ModelFixtures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using ModalDriver::WhenModal;

using FormDriver::Find;

namespace {

// A copy of what the dialog shows at one moment, so that states from before and after a change of
// type can be compared once the dialog is gone.
struct EntryDialogState {
    QStringList labels;
    QString count;
    QString start;
    bool countEnabled = false;
    bool startEnabled = false;
};

// Can be called repeatedly on the open dialog, as it only reads the controls.
EntryDialogState ReadState(QWidget* modal)
{
    EntryDialogState state;
    auto* list = Find<QListWidget>(modal, AuxAddEntryDlg::kTypeListId);
    for (int i = 0; i < list->count(); ++i)
        state.labels << list->item(i)->text();
    state.count = Find<QLineEdit>(modal, AuxAddEntryDlg::kCountId)->text();
    state.start = Find<QLineEdit>(modal, AuxAddEntryDlg::kStartId)->text();
    state.countEnabled = Find<QLineEdit>(modal, AuxAddEntryDlg::kCountId)->isEnabled();
    state.startEnabled = Find<QLineEdit>(modal, AuxAddEntryDlg::kStartId)->isEnabled();
    return state;
}

}  // namespace

TEST(AuxAddEntryDlgTest, MainConnectionManagerFollowsTheChosenType)
{
    RecordingHost host;
    RecordingDocument document(host);
    // The document takes over the section through the unique_ptr; manager only borrows it, so the
    // document has to outlive the dialog.
    auto* manager = static_cast<TestSection*>(
        document.InsertSection(std::make_unique<TestSection>(document, kConnectionManagerWord, "Connection Manager",
                                                             "Connection")));
    // Entries 1 and 2 are taken, which makes 3 the start number the dialog opens with for
    // "Normal".
    manager->Add(0x0200, 1);
    manager->Add(0x0200, 2);

    AuxAddEntryDlg dialog(host);
    dialog.m_pSection = manager;
    dialog.m_nSectionKind = manager->m_dwKind;
    EntryDialogState opened, test, proxy;
    WhenModal([&](QWidget* modal) {
        opened = ReadState(modal);
        auto* list = Find<QListWidget>(modal, AuxAddEntryDlg::kTypeListId);
        // The dialog reacts to the changed row at once, so the state can be read right after it.
        // Row 3 is the connectivity test, which fixes both count and start.
        list->setCurrentRow(3);
        test = ReadState(modal);
        list->setCurrentRow(1);
        proxy = ReadState(modal);
        Find<QLineEdit>(modal, AuxAddEntryDlg::kCountId)->setText(QStringLiteral("3"));
        Find<QPushButton>(modal, IDOK)->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(opened.labels, (QStringList{QStringLiteral("Normal"), QStringLiteral("Proxy"), QStringLiteral("Proxied"),
                                          QStringLiteral("ConnectivityTestConnect")}));
    EXPECT_EQ(opened.count, QStringLiteral("1"));
    EXPECT_EQ(opened.start, QStringLiteral("3"));
    EXPECT_FALSE(opened.startEnabled);
    EXPECT_TRUE(opened.countEnabled);
    EXPECT_FALSE(test.startEnabled);
    EXPECT_FALSE(test.countEnabled);
    // For a proxy the user chooses the number. It starts at 1 although normal connections 1 and 2
    // exist.
    EXPECT_TRUE(proxy.startEnabled);
    EXPECT_TRUE(proxy.countEnabled);
    EXPECT_EQ(proxy.start, QStringLiteral("1"));
    EXPECT_EQ(dialog.m_nEntryKind, 0x0300);
    EXPECT_EQ(dialog.m_nCount, 3);
    EXPECT_EQ(dialog.m_nStart, 1u);
}

TEST(AuxAddEntryDlgTest, RefusesCountAndStartOutOfRange)
{
    RecordingHost host;
    AuxAddEntryDlg dialog(host);
    // No section pointer is set here: the section kind alone is enough to fill the type list.
    dialog.m_nSectionKind = kParamsWord;
    bool stillOpen = false;
    WhenModal([&](QWidget* modal) {
        // Count and start are both wrong, but one OK shows one box and the count comes first. The
        // second OK has a valid count of 10, the upper limit, and so gets to the start number 0.
        // The third OK passes with 7.
        Find<QLineEdit>(modal, AuxAddEntryDlg::kCountId)->setText(QStringLiteral("11"));
        Find<QLineEdit>(modal, AuxAddEntryDlg::kStartId)->setText(QStringLiteral("0"));
        Find<QPushButton>(modal, IDOK)->click();
        Find<QLineEdit>(modal, AuxAddEntryDlg::kCountId)->setText(QStringLiteral("10"));
        Find<QPushButton>(modal, IDOK)->click();
        stillOpen = modal->isVisible();
        Find<QLineEdit>(modal, AuxAddEntryDlg::kStartId)->setText(QStringLiteral("7"));
        Find<QPushButton>(modal, IDOK)->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(host.BoxTexts(), (std::vector<std::string>{"Please enter an integer between 1 and 10 for 'Items to Add'.",
                                                         "Please enter a positive integer for 'Starting with'."}));
    EXPECT_EQ(dialog.m_nCount, 10);
    EXPECT_EQ(dialog.m_nStart, 7u);
    // The type was never touched, so this is the one selected on opening.
    EXPECT_EQ(dialog.m_nEntryKind, 0x0200);
}

TEST(AuxAddEntryDlgTest, PastingAVendorEntryOffersOnlyThatType)
{
    RecordingHost host;
    AuxAddEntryDlg dialog(host);
    // Section and pasted entry have the same vendor specific kind. The type list then shrinks to a
    // single line, and the start number is fixed at 1.
    dialog.m_nSectionKind = 0x00001902;
    dialog.m_nPasteKind = 0x00001902;
    EntryDialogState state;
    WhenModal([&](QWidget* modal) {
        state = ReadState(modal);
        Find<QPushButton>(modal, IDOK)->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(state.labels, QStringList{QStringLiteral("<Vendor Specific>")});
    EXPECT_EQ(state.start, QStringLiteral("1"));
    EXPECT_FALSE(state.startEnabled);
    // The chosen type comes back as 0x1900, which is 0x1902 without its low byte.
    EXPECT_EQ(dialog.m_nEntryKind, 0x1900);
}

TEST(AuxAddEntryDlgTest, ConnectionManagerNListsPortEntriesOnly)
{
    RecordingHost host;
    RecordingDocument document(host);
    auto* port = static_cast<TestSection*>(
        document.InsertSection(std::make_unique<TestSection>(document, kPortWord, "Port", "Port")));
    // Of these four entries only the two of kind 0x0200 belong in the list. The entry of kind
    // 0x0100 and the vendor specific one must be left out.
    port->Add(0x0100, 0, "Port");
    port->Add(0x0200, 1);
    port->Add(0x0200, 2);
    port->AddVendSpecEntry(nullptr);

    AuxAddConnManagerNDlg dialog;
    dialog.m_pPortSection = port;
    QStringList shown;
    WhenModal([&](QWidget* modal) {
        auto* ports = Find<QComboBox>(modal, AuxAddConnManagerNDlg::kPortListId);
        for (int i = 0; i < ports->count(); ++i)
            shown << ports->itemText(i);
        // Positions in the box are not positions in the section: index 1 is Port2, the third entry
        // of the section.
        ports->setCurrentIndex(1);
        Find<QPushButton>(modal, IDOK)->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Entries without a name are shown with a placeholder behind their keyword.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Port1 - <No Name>"), QStringLiteral("Port2 - <No Name>")}));
    EXPECT_EQ(dialog.m_nPortNumber, 2u);
}
