#pragma once
// The form of an EventN of [EventEnum]: its Object Reference (as text or through the path
// editor, logical segments only) and its code rows. With no row selected the three edits build
// the next row, which Insert (or Enter in a code) adds; a selected row is edited in place: its
// codes at once (the rows then follow their codes), its Associated String when the row is left,
// the form is left or the document saved. A typed string that does not read keeps the row as it
// was. The rows are a list of values of the form kit (ui/forms/ValueList.h): a row typed and not
// inserted is asked about when the form is left.

#include "ui/forms/TypedForm.h"
#include "sections/misc/EventEntry.h"

class QPlainTextEdit;
class QTableWidget;
class ValueList;

class EventEnumEntryForm : public TypedForm<EventEntry> {
    Q_OBJECT
public:
    static constexpr int kCaptionId = 1596;
    static constexpr int kKeywordCommentId = 1603;
    static constexpr int kObjectReferenceId = 1597;
    static constexpr int kDecodeId = 1649;
    static constexpr int kReservedId = 1598;
    static constexpr int kCodeId = 1599;
    static constexpr int kAdditionalCodeId = 1600;
    static constexpr int kCodeCommentId = 1606;
    static constexpr int kStringId = 1601;
    static constexpr int kStringCommentId = 1607;
    static constexpr int kEditStringId = 1968;
    static constexpr int kInsertId = 1602;
    static constexpr int kListId = 1010;
    static constexpr int kDeleteId = 1608;

    EventEnumEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // A field of a code: the code's row of the code list.
    FieldPlace PlaceOfField(std::string_view name) const override;

    // The commands, as the buttons run them.
    void OnEditString();
    void OnCreateDecodeRef();

protected:
    void LoadControls() override;
    // The Associated String typed into the selected row goes into it.
    void StoreControls() override;

private:
    // The selected row, or null (new-row mode).
    EventCodeRow* SelectedRow() const;
    // Fills the list from the entry in code order, selecting the row whose value is select.
    void FillRows(const EDSSTRINGIData* select = nullptr);
    // The mode follows the selection: a row's values in the edits, or empty edits.
    void OnRowSelected();
    void ShowRow(const EventCodeRow* row);
    // The row the edits build, inserted: its place in the list, or -1 when its string does
    // not read (the reading told why).
    int InsertTypedRow();
    void DeleteRow(int shown);
    void ClearTypedRow();
    void OnCodeEdited(bool additional);
    void OnStringEdited();
    // Reads the typed Associated String into the selected row; false when it does not read.
    bool CommitString();
    void EditCodeComments(bool string);

    QTableWidget* m_list = nullptr;
    ValueList* m_values = nullptr;
    QPlainTextEdit* m_string = nullptr;
    // The row the edits show (its value names it across a sort), and whether its string was typed.
    const EDSSTRINGIData* m_shownRow = nullptr;
    bool m_stringTyped = false;
    // The comments of the row being built.
    CommentPair m_pendingCodeComments;
    CommentPair m_pendingStringComments;
};
