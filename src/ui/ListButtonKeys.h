#pragma once
// The keys of a list with buttons beside it: Delete, Insert and F2 on the list do what its
// Delete, Add (or Insert) and Edit buttons do, while the button is enabled; a disabled button's
// key does nothing. Each key clicks its button, so the key and the button are one path (the
// act, the questions, the focus afterwards). A key whose button the list lacks is left to the
// list (F2 edits a cell in place where the list allows it).

class QAbstractButton;
class QAbstractItemView;

struct ListKeyButtons {
    QAbstractButton* remove = nullptr;
    QAbstractButton* add = nullptr;
    QAbstractButton* edit = nullptr;
};

void GiveListButtonKeys(QAbstractItemView* list, ListKeyButtons buttons);
