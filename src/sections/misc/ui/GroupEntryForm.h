#pragma once
// The form of a GroupN of [Groups]: its name, its members chosen from the entries of [Params]
// and [Assembly] ("=>" and "<="), reordered by Move Up and Down or by drag and drop, and the
// nested member references it keeps as written. The members and the nested references are
// lists of values of the form kit (Enter in the Reference List adds what is selected there).
// Both lists are filled at every show and never keep an entry that is gone.

#include "ui/forms/TypedForm.h"
#include "sections/misc/GroupEntry.h"

class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class ValueList;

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
    static constexpr int kMoveMemberUpId = 2370;
    static constexpr int kMoveMemberDownId = 2371;

    GroupEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // A member: its row of the member list.
    FieldPlace PlaceOfField(std::string_view name) const override;

    // The member of row from goes before the member of row to (-1: behind the last), as the
    // drag drops it.
    void DropMember(int from, int to);

protected:
    void LoadControls() override;
    void OnRowEdited(int id) override;
    bool RowEditableOnItem(const EDSItem& item, int id) const override;
    void ItemAfterRowEdit(EDSItem& item, int id) override;
    void ForgetItem(EDSItem* item) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillCandidates(const GroupEntry& group);
    // The width in which the two lists stand side by side, each as wide as the names need.
    int SideBySideWidth() const;
    // The lists side by side with the arrows between them, or one above the other in a narrow
    // pane.
    void ArrangeLists(bool sideBySide);
    // The entries selected in the Reference List become members, behind the others; they are
    // selected in the members' list then. Answers the row of the last one, or -1.
    int AddSelectedCandidates();
    // The selected members go back to the Reference List.
    void RemoveSelectedMembers();
    int AddTypedNested();
    void DeleteNested(int row);
    // The members changed: the count, the lists, the document.
    void MembersChanged();

    QListWidget* m_candidates = nullptr;
    QTableWidget* m_members = nullptr;
    QListWidget* m_nested = nullptr;
    ValueList* m_memberValues = nullptr;
    ValueList* m_nestedValues = nullptr;
    QGridLayout* m_lists = nullptr;
    QLabel* m_candidatesLabel = nullptr;
    QLabel* m_membersLabel = nullptr;
    QPushButton* m_membersComment = nullptr;
    QWidget* m_arrows = nullptr;
    QWidget* m_moves = nullptr;
    QWidget* m_note = nullptr;
    bool m_bSideBySide = true;
};
