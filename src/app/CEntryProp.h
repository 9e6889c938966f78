#pragma once
// "Entry Properties": the number and the type of one entry. Only the number can be changed
// (and not for every kind); the type list shows the entry's kind and stays disabled. What it
// shows and how the answer is applied are the entry-properties rules.

#include "ui/TarnoDialog.h"
#include "document/EntryPropRules.h"

class QGroupBox;
class QLineEdit;
class QListWidget;

class CEntryProp : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "items.md#entry-properties")
public:
    static constexpr int kNumberId = 1369;
    static constexpr int kGroupId = 1370;
    static constexpr int kKindListId = 1407;

    explicit CEntryProp(Host& host, QWidget* parent = nullptr);

    // In: what to show; out after OK: the number (and kind) confirmed.
    EntryPropLayout m_layout;

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    Host& m_host;
    QGroupBox* m_groupEntry = nullptr;
    QLineEdit* m_number = nullptr;
    QListWidget* m_listKinds = nullptr;
};
