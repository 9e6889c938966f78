#pragma once
// The form of a section that lists its entries: on top the section's own rows (the header
// comment, and Revision or keyword rows where the section has them), then its entries in a
// list with Add and Delete, a double click that opens an entry's form, and, where the section
// allows it, reordering by drag and drop. Moving goes through Section::MoveEntry, numbering
// through the section's own RenumberEntries, adding and removing through the form services.
//
//     class DevClassForm : public ListSectionForm<DevClassSection> {
//         DevClassForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr)
//             : ListSectionForm(doc, services, FormKinds::Sections({kSectionKindDeviceClassification}),
//                               kListSpec, parent)
//         {
//             auto* grid = new QGridLayout;
//             AddEntryList(grid, this, AddRows(grid, this, kSectionRows));
//             ...
//         }
//         bool Lists(const Entry& entry) const override;          // which entries are rows
//         std::string DataText(const Entry& entry) const override;  // the Data column
//     };

#include "ui/forms/TypedForm.h"
#include "model/Entry.h"

#include <QObject>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QTableWidget;
class Section;

// The list of a list-section form: its controls, its texts and what its commands do.
struct EntryListLayout {
    int listId = 0;
    int addId = 0;
    int deleteId = 0;
    // An "Edit" button between Add and Delete that opens the selected entry as the double
    // click does; 0: none.
    int editId = 0;
    // The label above the list, and the line below it (null: none).
    const char* label = "Entries";
    const char* note = nullptr;
    // The two columns: the entry's keyword and the Data text, with their starting widths.
    const char* keywordColumn = "Entry Keyword";
    int keywordWidth = 85;
    const char* dataColumn = "Data";
    int dataWidth = 300;
    // Columns after the Data column, as (title, starting width), filled by MoreTexts.
    std::vector<std::pair<const char*, int>> moreColumns{};
    // The column that takes the width the others leave: the Data column, the text of a row.
    int stretchColumn = 1;
    // The question before Delete (Host::MessageBox: Yes and No, silenced to Yes in expert
    // mode); null: Delete does not ask. A form that asks otherwise overrides ConfirmDelete.
    const char* deleteQuestion = nullptr;
    const char* deleteCaption = nullptr;
    // What Delete without a selected row shows (Host::ShowError); null: nothing.
    const char* noSelectionError = nullptr;
    // After Delete and after a move, the section renumbers its entries (RenumberEntries).
    bool renumber = false;
    // After Delete and after a move, [Internationalization] drops the translations of the entry
    // deleted and follows the new numbers.
    bool syncTranslations = false;
    // The rows can be dragged to another place in the list.
    bool dragToReorder = false;
    // Move Up and Move Down below Delete (and Alt+Up / Alt+Down on the list), for a list shown
    // in the section's order whose order the user sets; 0: none.
    int moveUpId = 0;
    int moveDownId = 0;
    // The name under which the widths the user gives the columns are kept across runs (null:
    // the columns start at their widths each time).
    const char* columnsName = nullptr;
};

// The list itself, for any section: what ListSectionForm does with it.
class EntryListPanel : public QObject {
public:
    struct Hooks {
        // The section listed (the form's item), or null.
        std::function<Section*()> section{};
        std::function<bool(const Entry&)> lists{};
        std::function<std::string(const Entry&)> dataText{};
        // The texts of the columns after the Data column, where the list has them.
        std::function<std::vector<std::string>(const Entry&)> moreTexts{};
        // The order of the rows; null: the section's own order.
        std::function<bool(const Entry&, const Entry&)> before{};
        // Whether the entry is deleted: the user's answers, and what the section keeps count
        // of; null: the EntryListLayout's question.
        std::function<bool(Section&, Entry&)> confirmDelete{};
        // The form's own: mark modified, fill again.
        std::function<void()> noteEdit{};
        std::function<void()> reload{};
        // After entries were added, and after an entry was removed (before the section
        // renumbers): what the form's section needs besides; null: nothing.
        std::function<void()> added{};
        std::function<void(Section&)> removed{};
        // The drop of the row dragged on the row to (-1 below the last); null: Drop.
        std::function<void(int from, int to)> drop{};
        // What the commands do where a list does it its own way; null: the usual. Add: the
        // add-entry dialog of the form services. Open (double click, Edit): the entry's form.
        // Remove: the form services' removal.
        std::function<void()> add{};
        std::function<void(Entry&)> open{};
        std::function<bool(Section&, Entry&)> remove{};
        // The keyword column's text of an entry; null: its keyword.
        std::function<std::string(const Entry&)> keywordText{};
    };

    EntryListPanel(CGenericForm& form, const EntryListLayout& shape, Hooks hooks);

    // The label, the list with Add and Delete beside it, and the note, in grid below the rows
    // laid out in laid.
    void Lay(QGridLayout* grid, QWidget* parent, const FieldGrid& laid);
    // The rows of the entries of section (none without), in one batch.
    void Fill(Section* section);
    // Drops the row of a destroyed entry.
    void Forget(const EDSItem* item);

    QTableWidget* List() const { return m_list; }
    Entry* EntryOfRow(int row) const;
    Entry* SelectedEntry() const;
    // The place of a field of an entry that the list shows by its row alone: the row of the entry
    // of keyword (without regard to case); no place when no row is that entry's.
    FieldPlace PlaceOfEntryRow(std::string_view keyword) const;
    // The place of the row of entry; no place when the list does not show it.
    FieldPlace PlaceOfRow(const Entry& entry) const;

    // The EntryListLayout's question before Delete: true for Yes, or when it asks none.
    bool AskDelete() const;
    // The entries that refer to entry, listed for the user (CLinkListDlg) where there are any:
    // false when the user cancels there.
    bool AgreeToReferences(Entry& entry) const;
    // The references of entry where it has any, else the EntryListLayout's question: true to go on.
    bool AskReferencesOrDelete(Entry& entry) const;
    // Whether any entry refers to entry, by a link or by its keyword in a text field.
    bool IsReferenced(const Entry& entry) const;

    // The commands, as the buttons and the list run them.
    void Add();
    void Delete();
    void Open();
    // Add as a list without a hook of its own does it: the add-entry dialog of the section,
    // then the hook added.
    void AddThroughDialog();
    // The entry of row from goes before the entry of row to, or behind the last row with to
    // -1; the section renumbers when its EntryListLayout says so.
    void Drop(int from, int to);
    // The entry of row from takes the place of the entry of row to, a neighbour (Move Up, Move
    // Down).
    void Move(int from, int to);

private:
    // After entries went or moved: numbers, rows and tree labels follow.
    void AfterChange(Section& section);

    CGenericForm& m_form;
    EntryListLayout m_shape;
    Hooks m_hooks;
    QTableWidget* m_list = nullptr;
};

template <class SectionClass, class Edited = SectionClass>
class ListSectionForm : public TypedForm<SectionClass, Edited> {
protected:
    using Base = TypedForm<SectionClass, Edited>;

    ListSectionForm(CTARNODoc& doc, FormServices* services, FormKinds kinds, const EntryListLayout& shape,
                    QWidget* parent = nullptr)
        : Base(doc, services, kinds, parent),
          m_panel(*this, shape,
                  {.section = [this]() -> Section* { return this->ShownItem(); },
                   .lists = [this](const Entry& entry) { return Lists(entry); },
                   .dataText = [this](const Entry& entry) { return DataText(entry); },
                   .moreTexts = [this](const Entry& entry) { return MoreTexts(entry); },
                   .before = [this](const Entry& a, const Entry& b) { return ListedBefore(a, b); },
                   .confirmDelete = [this](Section& section, Entry& entry) { return ConfirmDelete(section, entry); },
                   .noteEdit = [this] { this->NoteEdit(); },
                   .reload = [this] { this->ReloadControls(); },
                   .added = [this] { EntriesAdded(); },
                   .removed = [this](Section& section) { EntryRemoved(section); },
                   .drop = nullptr,
                   .add = [this] { AddEntry(); },
                   .keywordText = [this](const Entry& entry) { return KeywordText(entry); }})
    {
    }

    // Lays the list out in grid below the section's rows (laid: what AddRows answered).
    void AddEntryList(QGridLayout* grid, QWidget* parent, const FieldGrid& laid) { m_panel.Lay(grid, parent, laid); }

    // Which entries of the section are rows: every entry by default.
    virtual bool Lists(const Entry& entry) const { return true; }
    // The Data column of an entry's row, and the texts of the EntryListLayout's moreColumns.
    virtual std::string DataText(const Entry& entry) const { return {}; }
    virtual std::vector<std::string> MoreTexts(const Entry& entry) const { return {}; }
    // The listed entry whose row shows the lines of keyword, where keyword is none of the
    // section's entries (a translation of an enumeration under its parameter's translation, a
    // line of a selection block's body under the block); none by default. occurrence: which of
    // the section's lines with keyword it is, from 0, where the keyword repeats.
    virtual const Entry* RowHolderOf(std::string_view keyword, int occurrence) const { return nullptr; }
    // The keyword column of an entry's row: its keyword by default.
    virtual std::string KeywordText(const Entry& entry) const { return entry.GetKeyword(); }
    // Add: the add-entry dialog of the section by default, then EntriesAdded.
    virtual void AddEntry() { m_panel.AddThroughDialog(); }
    // The order of the rows, a strict weak order (ties keep the section's order); by default
    // the section's own order.
    virtual bool ListedBefore(const Entry& a, const Entry& b) const { return false; }
    // Whether Delete goes on with entry: the EntryListLayout's question by default.
    virtual bool ConfirmDelete(Section& section, Entry& entry) { return m_panel.AskDelete(); }
    // The upkeep of the form's section after Add, and after Delete removed an entry.
    virtual void EntriesAdded() {}
    virtual void EntryRemoved(Section& section) {}

    EntryListPanel& Panel() { return m_panel; }
    const EntryListPanel& Panel() const { return m_panel; }

    // The rows are filled before the form's own controls.
    void LoadControls() override { m_panel.Fill(this->ShownItem()); }
    void ForgetItem(EDSItem* item) override { m_panel.Forget(item); }

public:
    // A field of a listed entry that no control of the form shows leads to the entry's row; a
    // keyword that the list shows under another entry's row (RowHolderOf), to that row.
    FieldPlace PlaceOfEntryField(std::string_view keyword, int occurrence, std::string_view name) const override
    {
        if (FieldPlace place = Base::PlaceOfEntryField(keyword, occurrence, name))
            return place;
        if (FieldPlace row = m_panel.PlaceOfEntryRow(keyword))
            return row;
        const Entry* holder = RowHolderOf(keyword, occurrence);
        return holder ? m_panel.PlaceOfRow(*holder) : FieldPlace();
    }

    // The buttons and the list's double click, as the user runs them.
    void OnAdd() { m_panel.Add(); }
    void OnDelete() { m_panel.Delete(); }
    void OnOpenEntry() { m_panel.Open(); }
    void DropRow(int from, int to) { m_panel.Drop(from, to); }

private:
    EntryListPanel m_panel;
};
