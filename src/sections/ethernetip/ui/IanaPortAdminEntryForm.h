#pragma once
// The form of an IANA_Port_AdminN of [TCP/IP Interface Class]: its ports in a list (Port Name,
// Port Number, Port Protocol, Admin State, Admin Capability), a port added or edited in its
// dialog, the selected one deleted after a question, and the comments of the keyword line.

#include "app/forms/TypedForm.h"
#include "sections/ethernetip/IANAPORTADMIN.h"

class QLabel;
class QTableWidget;

class IanaPortAdminEntryForm : public TypedForm<IANAPORTADMIN> {
    Q_OBJECT
public:
    static constexpr int kTitleId = 2379;
    static constexpr int kKeywordCommentId = 2390;
    static constexpr int kListId = 2391;
    static constexpr int kAddId = 2392;
    static constexpr int kDeleteId = 2393;
    static constexpr int kEditId = 2394;

    IanaPortAdminEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    void OnAdd();
    void OnDelete();
    void OnEdit();

protected:
    void LoadControls() override;

private:
    int SelectedRow() const;
    void FillList();

    QLabel* m_title = nullptr;
    QTableWidget* m_list = nullptr;
};
