#pragma once
// "Connection Information and Entries", the part that the [IO_Info] form and the selection
// block form share: the "Standard" and "Exa" boxes that choose the set shown, the line grid of
// that set, and the list of its Input/Output entries with Add, Edit, Delete and reordering by
// drag and drop. The set is the form's own choice: it starts as "Standard" and stays while the
// form shows other items. Switching it changes nothing in the document.
//
// A drop moves the entry within its kind's group of the set and renumbers all four kinds of
// the body; Delete asks, lists the entries that refer to the entry, removes it and renumbers.

#include "ui/forms/ListSectionForm.h"
#include "sections/dnet_io/ui/IOLineGrid.h"

#include <QGroupBox>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CGenericForm;
class EDSItem;
class Entry;
class IOInfoSection;
class QCheckBox;
class Section;

class IOEntriesGroup : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kStandardId = 1335;
    static constexpr int kExaId = 1336;

    // The control ids of a form's part.
    struct Ids {
        std::array<IOLineRowIds, 5> rows;
        int listId;
        int addId;
        int editId;
        int deleteId;
    };

    struct Hooks {
        // The body shown, or null.
        std::function<IOInfoSection*()> body{};
        // The form's: the user edited, the controls show the item again, the comment editor.
        std::function<void()> noteEdit{};
        std::function<void()> reload{};
        IOLineGrid::Hooks::EditComments editComments{};
        // Add in the set shown (exa).
        std::function<void(bool exa)> add{};
        // Edit or double click; null: the entry's own form.
        std::function<void(Entry&)> open{};
        // Delete after the questions; null: through the form services.
        std::function<bool(Section&, Entry&)> remove{};
        // After entries went or took other numbers: [Internationalization] follows.
        std::function<void()> changed{};
    };

    IOEntriesGroup(CGenericForm& form, QWidget* parent, const Ids& ids, Hooks hooks);

    // The grid and the list show the set chosen of the body (null: nothing).
    void Show(IOInfoSection* body);
    // An item is destroyed: its row goes.
    void Forget(const EDSItem* item);
    bool Exa() const { return m_bExa; }
    // The place of the field named name ("Poll (Exa): Default Producing") of the info line of
    // keyword (PollInfo, CyclicInfoExa, ...): its control in the grid, whose Show chooses the
    // line's set as a click on "Standard" or "Exa" does; no place for any other keyword.
    FieldPlace PlaceOfLine(std::string_view keyword, std::string_view name);
    // The entry of list row from is dropped on row to (-1: below the last row), as a drag
    // does: it moves within its kind's group, the four kinds are renumbered.
    void DropRow(int from, int to);

private:
    void ChooseSet(bool exa);
    // After entries went or took other numbers.
    void Changed();

    CGenericForm& m_form;
    Hooks m_hooks;
    bool m_bExa = false;
    QCheckBox* m_standard = nullptr;
    QCheckBox* m_exa = nullptr;
    IOLineGrid* m_grid = nullptr;
    std::unique_ptr<EntryListPanel> m_pPanel;
};
