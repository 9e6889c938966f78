#pragma once
// The form of a GroupN of [Groups]: its name, its members chosen from the entries of [Params]
// and [Assembly] ("=>" and "<="), reordered by drag and drop, and the nested member references
// it keeps as written. Both lists are filled at every show and never keep an entry that is gone.

#include "app/forms/TypedForm.h"
#include "sections/misc/GroupEntry.h"

class QListWidget;
class QTableWidget;

class GroupEntryForm : public TypedForm<GroupEntry> {
    Q_OBJECT
public:
    static constexpr int kCaptionId = 1307;
    static constexpr int kKeywordCommentId = 1308;
    static constexpr int kNameId = 1085;
    static constexpr int kCountId = 1310;
    static constexpr int kCandidatesId = 1087;
    static constexpr int kAddMembersId = 1088;
    static constexpr int kRemoveMembersId = 1089;
    static constexpr int kMembersId = 1010;
    static constexpr int kMembersCommentId = 1312;
    static constexpr int kNestedId = 1090;
    static constexpr int kAddNestedId = 2368;
    static constexpr int kDeleteNestedId = 2369;
    static constexpr int kNestedListId = 1091;

    GroupEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The commands, as the buttons, the double clicks and the drag run them.
    void OnAddMembers();
    void OnRemoveMembers();
    void OnAddNested();
    void OnDeleteNested();
    // The member of row from goes before the member of row to (-1: behind the last).
    void DropMember(int from, int to);

protected:
    void LoadControls() override;
    void OnRowEdited(int id) override;
    void ForgetItem(EDSItem* item) override;

private:
    // The members changed: the count, the lists, the document.
    void MembersChanged();

    QListWidget* m_candidates = nullptr;
    QTableWidget* m_members = nullptr;
    QListWidget* m_nested = nullptr;
};
