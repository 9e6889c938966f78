#pragma once
// The form of an IANA_Port_AdminN of [TCP/IP Interface Class]: its ports in a list (Port Name,
// Port Number, Port Protocol, Admin State, Admin Capability), a port added or edited in its
// dialog, the selected one deleted after a question or moved (the ports are written in the
// list's order), and the comments of the keyword line. The ports are a list of values of the
// form kit (ui/forms/ValueList.h): its keys, one-line rows and Move Up / Move Down.

#include "ui/forms/TypedForm.h"
#include "sections/ethernetip/IANAPORTADMIN.h"

class QLabel;
class QTableWidget;
class ValueList;

class IanaPortAdminEntryForm : public TypedForm<IANAPORTADMIN> {
    Q_OBJECT
public:
    static constexpr int kTitleId = 2379;
    static constexpr int kKeywordCommentId = 2390;
    static constexpr int kListId = 2391;
    static constexpr int kAddId = 2392;
    static constexpr int kDeleteId = 2393;
    static constexpr int kEditId = 2394;
    static constexpr int kMoveUpId = 2395;
    static constexpr int kMoveDownId = 2396;

    IanaPortAdminEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // A field of a port: the port's row of the list.
    FieldPlace PlaceOfField(std::string_view name) const override;

    void OnAdd();
    void OnEdit();

protected:
    void LoadControls() override;

private:
    void FillList();
    // Takes port row out after the user agreed.
    void DeletePort(int row);
    void MovePort(int from, int to);

    QLabel* m_title = nullptr;
    QTableWidget* m_list = nullptr;
    ValueList* m_values = nullptr;
};
