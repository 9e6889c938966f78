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

#include "app/forms/TypedForm.h"

#include <QObject>

#include <functional>
#include <string>

class QTableWidget;
class Section;

// The list of a list-section form: its controls, its texts and what its commands do.
struct EntryListSpec {
    int listId = 0;
    int addId = 0;
    int deleteId = 0;
    // The label above the list, and the line below it (null: none).
    const char* label = "Entries";
    const char* note = nullptr;
    // The two columns: the entry's keyword and the Data text, with their starting widths.
    const char* keywordColumn = "Entry Keyword";
    int keywordWidth = 85;
    const char* dataColumn = "Data";
    int dataWidth = 300;
    // The question before Delete (Host::MessageBox: Yes and No, silenced to Yes in expert
    // mode); null: Delete does not ask.
    const char* deleteQuestion = nullptr;
    const char* deleteCaption = nullptr;
    // After Delete and after a move, the section renumbers its entries (RenumberEntries).
    bool renumber = false;
    // The rows can be dragged to another place in the list.
    bool dragToReorder = false;
};

// The list itself, for any section: what ListSectionForm does with it.
class EntryListPanel : public QObject {
public:
    struct Hooks {
        // The section listed (the form's item), or null.
        std::function<Section*()> section;
        std::function<bool(const Entry&)> lists;
        std::function<std::string(const Entry&)> dataText;
        // The order of the rows; null: the section's own order.
        std::function<bool(const Entry&, const Entry&)> before;
        // The form's own: mark modified, fill again.
        std::function<void()> noteEdit;
        std::function<void()> reload;
    };

    EntryListPanel(CGenericForm& form, const EntryListSpec& spec, Hooks hooks);

    // The label, the list with Add and Delete beside it, and the note, in grid below the rows
    // laid out in laid.
    void Lay(QGridLayout* grid, QWidget* parent, const FieldGrid& laid);
    // The rows of the entries of section (none without).
    void Fill(Section* section);
    // Drops the row of a destroyed entry.
    void Forget(const EDSItem* item);

    QTableWidget* List() const { return m_list; }
    Entry* EntryOfRow(int row) const;
    Entry* SelectedEntry() const;

    // The commands, as the buttons and the list run them.
    void Add();
    void Delete();
    void Open();
    // The entry of row from goes before the entry of row to, or behind the last row with to
    // -1; the section renumbers when the spec says so.
    void Drop(int from, int to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After entries went or moved: numbers, rows and tree labels follow.
    void AfterChange(Section& section);

    CGenericForm& m_form;
    EntryListSpec m_spec;
    Hooks m_hooks;
    QTableWidget* m_list = nullptr;
};

template <class SectionClass, class Edited = SectionClass>
class ListSectionForm : public TypedForm<SectionClass, Edited> {
protected:
    using Base = TypedForm<SectionClass, Edited>;

    ListSectionForm(CTARNODoc& doc, FormServices* services, FormKinds kinds, const EntryListSpec& spec,
                    QWidget* parent = nullptr)
        : Base(doc, services, kinds, parent),
          m_panel(*this, spec,
                  {.section = [this]() -> Section* { return this->ShownItem(); },
                   .lists = [this](const Entry& entry) { return Lists(entry); },
                   .dataText = [this](const Entry& entry) { return DataText(entry); },
                   .before = nullptr,
                   .noteEdit = [this] { this->NoteEdit(); },
                   .reload = [this] { this->ReloadControls(); }})
    {
    }

    // Lays the list out in grid below the section's rows (laid: what AddRows answered).
    void AddEntryList(QGridLayout* grid, QWidget* parent, const FieldGrid& laid) { m_panel.Lay(grid, parent, laid); }

    // Which entries of the section are rows: every entry by default.
    virtual bool Lists(const Entry& entry) const { return true; }
    // The Data column of an entry's row.
    virtual std::string DataText(const Entry& entry) const { return {}; }

    EntryListPanel& Panel() { return m_panel; }

    // The rows are filled before the form's own controls.
    void LoadControls() override { m_panel.Fill(this->ShownItem()); }
    void ForgetItem(EDSItem* item) override { m_panel.Forget(item); }

public:
    // The buttons and the list's double click, as the user runs them.
    void OnAdd() { m_panel.Add(); }
    void OnDelete() { m_panel.Delete(); }
    void OnOpenEntry() { m_panel.Open(); }
    void DropRow(int from, int to) { m_panel.Drop(from, to); }

private:
    EntryListPanel m_panel;
};
