#pragma once
// Base of every form shown in the right pane of a document window. A form shows one item of
// its document (the hint item) and edits one (the item, usually the same; a section whose
// values live in its own keyword entry edits that entry). Forms are built on the form kit
// (app/forms/): TypedForm names the classes and kinds of the items a form shows, its rows come
// from a table, and the form asks its window for anything through FormServices.
//
// The contract of a form:
// - The window alone decides which item a form shows: ShowItem hands it the item selected in
//   the tree, every time, whether the form was just made or shows another item of its class.
//   A form that cannot show that item shows none. The document's view updates (OnUpdate) only
//   make it show its own item again after that item changed.
// - Loading fills the rows and the form's own controls from the item with the signals of the
//   form and of its controls held, so showing an item never changes the document.
// - An edit of the user goes through NoteEdit (the document is marked modified). A row is
//   written into the item at once; what the form keeps in controls of its own it stores at
//   once or in StoreControls, which CommitForm calls before the window shows another item or
//   the document is saved. CommitForm stores nothing when nothing was edited.
// - The window tells the form when an item is destroyed; when it is the form's item the form
//   drops it, shows nothing of it and never reads or writes it again.
// Controls carry their control id as objectName; forms are built from layouts.

#include "app/GuardedCall.h"
#include "app/TarnoDialog.h"
#include "app/forms/FieldRowSet.h"
#include "sections/forms/FormServices.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CTARNODoc;
class EDSItem;
class EDSSTRINGIData;
class Entry;
class Host;
class QGridLayout;

class CGenericForm : public QWidget {
    Q_OBJECT
public:
    // The tool tip of every control while the ToolTips setting is on.
    static constexpr const char* kNoHelpText = "No help for this item";

    // services: the window's; null for a form shown alone, which then records what it asks.
    CGenericForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);
    ~CGenericForm() override;

    // The item shown and the item edited; null while the form shows none.
    EDSItem* GetHintItem() const { return m_pHintItem; }
    EDSItem* GetItem() const { return m_pItem; }

    CTARNODoc* GetDocument() const { return m_pDocument; }
    // What the form may ask of its window.
    FormServices& Services() const { return *m_pServices; }
    Host& GetHost() const;
    void SetDocumentModified();
    // The window title of the document again: its name, " - " and its description.
    void UpdateDocumentTitle();

    // Once, after the form was made: its own set-up, then the tool tips when they are on. The
    // mouse wheel over a list or spin box that the user is not working in scrolls the form
    // instead of changing the value.
    virtual void OnInitialUpdate();
    // item becomes the item shown (and the edited one follows from it) and the controls show
    // it. Null, or an item the form does not show, leaves the form without item and its
    // controls empty. False when the form shows no item.
    bool ShowItem(EDSItem* item);
    // The view update: hint changed. When it is the item shown the controls show it again;
    // every other hint leaves the form as it is.
    void OnUpdate(EDSItem* hint);
    // Stores what the user edited into the item (the framework's UpdateData with TRUE).
    void CommitForm();
    // An item of the document is about to be destroyed: the form forgets what it keeps of it,
    // and when it is the item shown or edited the form is left without item.
    void OnItemDestroyed(EDSItem* item);
    // The form is going away (its window put another form in its place, or the document
    // closes): it lets go of its item without touching its controls.
    void ReleaseItem();

    // ---- Services of the forms ----

    // The edited entry's name changed: its tree label, and the name of the
    // [Internationalization] entry that translates it.
    void UpdateItemInTree();
    // After entries were removed or renumbered: [Internationalization] drops what it
    // translated of the removed ones and follows the new numbers. selection is the
    // SelectionN block of [Variant_IO_Info] that lost entries, or null.
    void SyncInternationalizationSection(Entry* selection);
    // Edits a copy of value in the STRINGI editor captioned "Edit " + fieldName; OK copies it
    // back and marks the document modified. False when nothing changed.
    bool EditSTRINGI(EDSSTRINGIData* value, const std::string& fieldName, const std::string& corresponding,
                     int showCorresponding);

    // The control that shows the field named name (as compare/EntryFields.h names the fields of
    // the form's items: the labels of its rows), or null when the form has none. A form whose
    // controls of its own show fields may answer for them.
    virtual QWidget* FieldControl(std::string_view name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether the form shows item (the kind words it was made for). Every item by default.
    virtual bool ShowsItem(const EDSItem& item) const { return true; }
    // The item the form edits when it shows item.
    virtual EDSItem* EditedItemOf(EDSItem& item) { return &item; }
    // Item to the form's own controls (the rows are filled before); runs with the signals of
    // every control blocked.
    virtual void LoadControls() {}
    // The form's own controls to item (only called with an item). Rows are written when edited.
    virtual void StoreControls() {}
    // The user edited the row of control id (or switched the row of switch id, or marked the
    // row of mark id); the row is written into the item already, the document is marked
    // modified after this returns.
    virtual void OnRowEdited(int id) {}
    // The form forgets what it keeps of a destroyed item beyond the two pointers.
    virtual void ForgetItem(EDSItem* item) {}
    // An edit notification of a control: remembered for CommitForm, document modified.
    void NoteEdit();
    // Fills the controls again from the item, signals held.
    void ReloadControls();
    // Writes every row into the item as the controls show it: for a form whose every edit stores
    // the whole form (its normalisations), in StoreControls.
    void StoreAllRows();
    // Enables and shows the rows by their rules again, after the form changed the item itself.
    void ApplyRowRules();
    // Puts text into the edit of row id and writes it into the item as if the user typed it.
    void EditRowText(int id, const std::string& text);
    // A tall form: a scroll area fills the form, and the page answered, which it scrolls, takes
    // the form's layout and controls.
    QWidget* MakeScrollPage();
    // The rows of the form (TypedForm::AddRows lays them out).
    FieldRowSet& Rows() { return *m_rows; }
    // Whether widget is one of the form's controls: it is named after its control id.
    static bool IsControl(const QObject& widget);
    // A form that shows no item disables every control (hasItem false); once it shows one again
    // (hasItem true) the controls disabled so are enabled again before the form's rules run, so
    // that a control no rule reaches does not stay disabled, and one disabled for good stays so.
    void EnableControlsForItem(bool hasItem);
    // The tool tip of a control that a rule disables for a reason the user cannot see: the
    // reason, whatever the ToolTips setting; null gives the control its usual tool tip back.
    void SetToolTipReason(QWidget* control, const char* reason);
    // The slot of a control: runs work through GuardedCall, so that nothing it throws reaches
    // the event loop. Args are the signal's arguments that work takes (none by default).
    template <class... Args, class Work>
    auto Guarded(const char* operation, Work work)
    {
        return [host = &GetHost(), operation, work = std::move(work)](Args... args) {
            GuardedCall(*host, operation, [&] { work(args...); });
        };
    }
    // Edits one pair of comments of the edited item in the comment editor, whose label names
    // the item. On OK the controls are stored first, then the comments are taken back and the
    // document is marked modified. False on Cancel, or when the item went away meanwhile.
    bool EditComments(std::string& before, std::string& behind, const std::string& label);

public:
    // The child control of that id, or null.
    template <class T>
    T* Control(int id) const
    {
        return findChild<T*>(QString::number(id));
    }

private:
    friend class FieldRowSet;
    void RowEdited(const FieldRowSet::Row& row);
    void RowSwitched(const FieldRowSet::Row& row);
    void RowMarked(const FieldRowSet::Row& row);
    // The end of every edit of a row: the form's consequences, the modified mark, the rules.
    void AfterRowEdit(int id);
    void EditRowComments(const FieldRowSet::Row& row);

    CTARNODoc* m_pDocument;
    // The services a form made without a window records its requests in.
    std::unique_ptr<FormServices> m_pOwnServices;
    FormServices* m_pServices;
    std::unique_ptr<FieldRowSet> m_rows;
    EDSItem* m_pHintItem = nullptr;  // the item shown
    EDSItem* m_pItem = nullptr;      // the item edited; never owned
    bool m_bEdited = false;
    // The controls disabled while the form shows no item.
    std::vector<QPointer<QWidget>> m_disabledWithoutItem;
};

// The sort of list rows by their 1-based row number kept as item data: -1, 0 or 1.
int CompareListItemData(int a, int b);
