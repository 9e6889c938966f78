#pragma once
// The form of [Device Classification]: its ClassN entries in a list with a summary of their
// fields, Add and Delete (the others are renumbered from 1), a double click that shows a
// ClassN's own form, the section's header comments, and reordering by drag and drop, which
// renumbers too.

#include "app/CGenericForm.h"

#include <string>

class DevClassEntry;
class DevClassSection;
class Entry;
class QTableWidget;

class DevClassForm : public CGenericForm {
    Q_OBJECT
public:
    static constexpr int kCommentId = 1153;
    static constexpr int kListId = 1021;
    static constexpr int kAddId = 1022;
    static constexpr int kDeleteId = 1023;

    DevClassForm(CTARNODoc& doc, CChildFrame* frame, QWidget* parent = nullptr);

    // The Data column of a ClassN: its fields joined by "," and ended by ";", the reserved
    // fields and port instances of a Safety classification after them, or "<no fields>".
    static std::string DevClassDataText(const DevClassEntry& entry);

    void OnAdd();
    void OnDelete();
    void OnDblClkList();
    void OnComment();
    // Drop of the ClassN of row from on row to: it then stands before that row's ClassN, or,
    // with to -1, behind the last ClassN. The ClassN are renumbered from 1.
    void DropRow(int from, int to);

protected:
    bool ShowsItem(const EDSItem& item) const override;
    void LoadControls() override;
    void ForgetItem(EDSItem* item) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DevClassSection* Section() const;
    Entry* EntryOfRow(int row) const;
    // N = 1, 2, ... in list order, then the list and the tree show them.
    void Renumber();

    QTableWidget* m_list = nullptr;
};
