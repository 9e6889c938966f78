#pragma once
// The Delete of a section form whose entries are renumbered afterwards: the form's question
// first, then, when other items refer to the entry, the list of those references.

class Entry;
class EntryListPanel;
class QWidget;

// True when the user answered Yes and, where the entry has links, went on past their list.
bool ConfirmLinkedDelete(const EntryListPanel& panel, Entry& entry, QWidget* parent);
