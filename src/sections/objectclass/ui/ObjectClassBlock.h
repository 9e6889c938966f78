#pragma once
// The controls that every form of a class keyword entry shows alike, with the same control
// ids and the same behaviour: the panels of the four lists Class_Attributes,
// Instance_Attributes, Class_Services and Instance_Services (an attribute id edit or a service
// code box with its 256 codes, "associate Attribute IDs", Add, the list of fields, Delete,
// Move Up, Move Down, Insert and the field's Comment button), and the Service_DescriptionN
// group (the list of records with Add, Delete and a double click that edits one). The fields
// of a list are a list of values of the form kit (ui/forms/ValueList.h): Enter in the id edit
// or the code box adds, the user orders the fields, and a value typed and not added is asked
// about when the form is left. A selected field is edited in place in the edit or the code
// box; Insert puts an empty field (a service 0x00) before it.
//
// The block works on the entry the form edits, through the hooks the form gives it: the four
// lists (ClassList) and the records of the entry, whatever class it is. Every change goes into
// the entry at once and through the form's edit note. A form lays the panels out as the
// controls of its list rows (CObjectClassGenericForm makes the rows) and the service
// description group where it likes.

#include "sections/objectclass/ClassLists.h"
#include "ui/FieldPlace.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CGenericForm;
class Entry;
class QTableWidget;
class QVBoxLayout;
class QWidget;
struct ServiceDescription;

class ObjectClassBlock : public QObject {
public:
    // The control ids of one list group. value is the attribute id edit or the service code box;
    // associate is 0 for an attribute list.
    struct ListIds {
        int check;
        int keywordComment;
        int value;
        int associate;
        int add;
        int list;
        int remove;
        int insert;
        int rowComment;
        int moveUp;
        int moveDown;
    };
    using ListIdTable = std::array<ListIds, CLK_Count>;
    // The ids of the groups as the object class form has them; forms whose list check boxes
    // have other ids take them with WithCheckIds.
    static const ListIdTable kListIds;
    static ListIdTable WithCheckIds(const std::array<int, CLK_Count>& checkIds);
    // The caption of a list's check box ("Class Attributes" ...) and its keyword comment's label
    // ("Class_Attributes =" ...).
    static const char* ListCaption(ClassListKind kind);
    static std::string ListCommentLabel(ClassListKind kind);
    // Switches a list on or off; a list switched off is gone, with its fields: switched on
    // again it starts empty.
    static void SwitchList(ClassList list, bool on);

    static constexpr int kServiceListId = 2183;
    static constexpr int kServiceAddId = 2184;
    static constexpr int kServiceDeleteId = 2187;

    struct Hooks {
        // The entry edited, or null; its Service_DescriptionN records.
        std::function<Entry*()> entry;
        // A list of the entry edited; nothing without one.
        std::function<std::optional<ClassList>(ClassListKind)> list;
        // The user changed the entry: the document is marked modified.
        std::function<void()> noteEdit;
        // The form stores what its own controls hold, before a dialog changes the entry.
        std::function<void()> storeControls;
        // The comment editor on a pair of comments of the entry with a label; true on OK.
        std::function<bool(std::string&, std::string&, const std::string&)> editComments;
    };

    ObjectClassBlock(CGenericForm& form, Hooks hooks);
    ~ObjectClassBlock() override;

    // The panel of one list, made under parent.
    QWidget* MakeListPanel(ClassListKind kind, const ListIds& ids, QWidget* parent);
    // The service description group: its label, list, Add and Delete, made under parent.
    QWidget* MakeServiceDescriptionGroup(QWidget* parent);

    // Every panel and the service description list show the entry; no row is selected.
    void Load();
    // The panel of kind shows its list again, after its check box switched it.
    void LoadList(ClassListKind kind);
    // The place of the field of that name in the list of kind: its row ("Class Attribute ID 2" is
    // the second row of the class attributes); no place when the name is none of its fields.
    FieldPlace PlaceOfField(ClassListKind kind, std::string_view name) const;
    // The place of a field of the Service_DescriptionN keyword: its row of the service
    // description list (the named field's column current where the list shows it); no place when
    // keyword is no such record of the entry.
    FieldPlace PlaceOfServiceDescription(std::string_view keyword, std::string_view name) const;

    // Edits record in the service description dialog. The document is marked modified before
    // the dialog opens. On OK the edit is judged (names: those of every record of the entry)
    // and stored; a refusal is shown and answered false, as is Cancel.
    bool EditServiceDescription(ServiceDescription& record, const std::vector<std::string>& names);

private:
    struct Group;

    Group* GroupOf(ClassListKind kind) const { return m_groups[static_cast<size_t>(kind)].get(); }
    // Runs work with nothing it throws reaching the event loop.
    void Guard(const char* operation, std::function<void()> work);
    // A click beside the rows of a list chooses none.
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::vector<QTableWidget*> Lists() const;
    // The list of the group's kind in the entry edited.
    std::optional<ClassList> ListOf(const Group& group) const;
    void FillRows(Group& group);
    // The group without a selected row: buttons, edit or code box and prepared service.
    void ShowNoRow(Group& group);
    void OnSelectionChanged(Group& group);
    void OnAttributeEdited(Group& group);
    void OnCodeChosen(Group& group, int index);
    // What the edit or the code box holds for Add, while no field is selected.
    bool Typed(const Group& group) const;
    // Adds the typed field at the end: its row, or -1.
    int AddTyped(Group& group);
    void ClearTyped(Group& group);
    void OnAssociate(Group& group);
    void DeleteRow(Group& group, int row);
    void MoveRow(Group& group, int from, int to);
    void OnInsert(Group& group);
    void OnRowComment(Group& group);

    void FillServiceDescriptions();
    void OnAddServiceDescription();
    void OnEditServiceDescription();
    void OnDeleteServiceDescription();
    int SelectedServiceDescription() const;

    CGenericForm& m_form;
    Hooks m_hooks;
    std::array<std::unique_ptr<Group>, CLK_Count> m_groups;
    QTableWidget* m_serviceDescriptions = nullptr;
};

// Tab through a class page in reading order: what column lays out from top to bottom, a grid
// by line and then column, a group's controls in the order they have; then anything else of
// the page. The forms add rows to the top grid after they made the lists, so the order in
// which the controls were made is not the order the user reads.
void ChainClassPageTabs(QVBoxLayout* column, QWidget* page);
