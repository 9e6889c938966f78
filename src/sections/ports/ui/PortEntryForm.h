#pragma once
// The form of a PortN of [Port]: the port type (a vendor's type, one that begins with a digit,
// opens the Vendor Specific Port Information), the port name, the Port Object path with the
// path editor, the port number, the seven routing capability bits, the associated
// communication objects and the vendor's information as lists of fields, and every comment.
//
// Every edit reaches the entry at once. The routing capabilities are written again, as two
// lower-case hexadecimal digits, only when the user clicks one of their boxes; until then the
// entry keeps what it had, so that the check still sees a value it would refuse. A type that
// stops being a vendor's while vendor fields exist asks before they go; No puts the old type
// back.
//
// Each list of fields is a list of values of the form kit: the box above it types a new field
// (Enter or Add), or edits the selected one in place; Insert puts an empty field before the
// selected one; Move Up and Move Down set the order the fields are written in.

#include "ui/forms/TypedForm.h"
#include "sections/ports/PortEntry.h"

#include <memory>
#include <string>
#include <vector>

class FieldList;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PortEntryForm : public TypedForm<PortEntry> {
    Q_OBJECT
public:
    static constexpr int kTitleId = 1162;
    static constexpr int kKeywordCommentId = 1163;
    static constexpr int kPortTypeId = 1202;
    static constexpr int kPortTypeCommentId = 1164;
    static constexpr int kPortNameId = 1204;
    static constexpr int kPortNameCommentId = 1165;
    static constexpr int kPortObjectId = 1201;
    static constexpr int kPortObjectPathId = 1657;
    static constexpr int kPortObjectCommentId = 1166;
    static constexpr int kPortNumberId = 1203;
    static constexpr int kPortNumberCommentId = 1167;
    static constexpr int kRoutingCommentId = 2182;
    static constexpr int kFirstRoutingBitId = 2333;  // bits 0 to 6: 2333 to 2339
    static constexpr int kReservedBitsId = 2340;
    static constexpr int kAssocEditId = 1538;
    static constexpr int kAssocPathId = 1658;
    static constexpr int kAssocAddId = 1534;
    static constexpr int kAssocListId = 1011;
    static constexpr int kAssocDeleteId = 1074;
    static constexpr int kAssocInsertId = 1539;
    static constexpr int kAssocCommentId = 1540;
    static constexpr int kAssocMoveUpId = 2412;
    static constexpr int kAssocMoveDownId = 2413;
    static constexpr int kVendorEditId = 1537;
    static constexpr int kVendorAddId = 1533;
    static constexpr int kVendorListId = 1010;
    static constexpr int kVendorDeleteId = 1073;
    static constexpr int kVendorInsertId = 1535;
    static constexpr int kVendorCommentId = 1536;
    static constexpr int kVendorMoveUpId = 2414;
    static constexpr int kVendorMoveDownId = 2415;

    PortEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);
    ~PortEntryForm() override;

    // The commands of the controls, as the user runs them.
    void OnPortTypeEdit(const std::string& text);
    void OnPortTypeChosen(int index);
    void OnEditPortObjectPath();
    void OnEditAssocObjectPath();

    // The associated objects are their list; a field of the vendor's ("Vendor Specific Port
    // Information 7") is its row of the vendor's list.
    FieldPlace PlaceOfField(std::string_view name) const override;

    // Whether a Port Type is a vendor's: it begins with a digit.
    static bool IsVendorType(const std::string& type);
    // The routing capabilities after bit (0 to 6) was set or cleared: the bits 0 to 6 of stored
    // (none when it does not read), written "0x%02x".
    static std::string RoutingWithBit(const std::string& stored, int bit, bool on);

protected:
    void LoadControls() override;
    void OnRowEdited(int id) override;

private:
    // One of the two lists of fields: its controls, the triples of the entry it shows and the
    // number of its first field.
    struct RowList;

    RowList& Assoc() { return *m_lists[0]; }
    RowList& Vendor() { return *m_lists[1]; }
    QWidget* MakePortTypeBox(QWidget* parent);
    QLayout* MakeRowList(RowList& list, QWidget* parent, const char* label, const char* numberTitle,
                         QWidget* pathButton, QPushButton* fieldComment);
    void FillRows(RowList& list);
    void ShowRowSelection(RowList& list);
    void OnRowSelected(RowList& list);
    void OnRowTextEdited(RowList& list);
    void OnInsertRow(RowList& list);
    void OnRowComment(RowList& list);
    // The hooks of a list's list of values.
    int AddTypedRow(RowList& list);
    void DeleteRow(RowList& list, int row);
    void MoveRow(RowList& list, int from, int to);
    // The vendor's controls follow the type: enabled for a vendor's type.
    void EnableVendorControls(bool on);
    // The type changed from old to the text the entry holds now: the vendor's controls follow,
    // after the question when vendor fields would go. False when the user kept the old type.
    bool ApplyPortType(const std::string& old);
    // The combo shows the entry's type.
    void ShowPortType();

    QLabel* m_title = nullptr;
    QCheckBox* m_reservedBits = nullptr;
    QComboBox* m_portType = nullptr;
    std::unique_ptr<RowList> m_lists[2];
};
