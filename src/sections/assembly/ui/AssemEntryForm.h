#pragma once
// The form of one Assem entry of [Assembly] (AssemN, ProxyAssemN, ProxiedAssemN and their Exa
// forms): name, path with the path editor, data block size, the descriptor with its boxes and
// lists and, for a ProxyAssem, its text with the 'M' marks and "Insert M"; the fields written
// as Module; the member list with its candidates, the size a reference suggests, Move Up and
// Down (and drag) to reorder and the comments of each member; the nested member references of
// an AssemN. The members and the nested references are lists of values of the form kit
// (ui/forms/ValueList.h): Enter in the input row adds, and a value typed and not added is
// asked about when the form is left. Every edit goes into the entry at once; what it stores
// follows the rules of AssemEntryEditing.

#include "ui/forms/TypedForm.h"
#include "sections/assembly/AssemEntry.h"

#include <string>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class ValueList;
struct ValueListHooks;

class AssemEntryForm : public TypedForm<AssemEntry> {
    Q_OBJECT
public:
    static constexpr int kHeaderId = 1221;
    static constexpr int kKeywordCommentId = 1222;
    static constexpr int kNameId = 1097;
    static constexpr int kNameCommentId = 1216;
    static constexpr int kNameModuleId = 1355;
    static constexpr int kAddressableId = 1354;
    static constexpr int kPathId = 1096;
    static constexpr int kPathCommentId = 1217;
    static constexpr int kPathModuleId = 1356;
    static constexpr int kPathEditorId = 1651;
    static constexpr int kPathNoteId = 1213;
    static constexpr int kSizeId = 1214;
    static constexpr int kSizeCommentId = 1218;
    static constexpr int kBitsId = 1261;
    static constexpr int kBytesId = 1263;
    static constexpr int kWordsId = 1262;
    static constexpr int kDescriptorId = 1215;
    static constexpr int kDescriptorCommentId = 1219;
    static constexpr int kDescriptorModuleId = 1357;
    static constexpr int kInsertMId = 1757;
    static constexpr int kAllowValueEditId = 1575;
    static constexpr int kAssemTypeId = 1576;
    static constexpr int kNotAddressableId = 1577;
    static constexpr int kNullIndirectId = 1835;
    static constexpr int kWriteAllowedId = 1836;
    static constexpr int kIndirectId = 1587;
    static constexpr int kReserved12Id = 1579;
    static constexpr int kReserved13Id = 1582;
    static constexpr int kReserved14Id = 1585;
    static constexpr int kReserved15Id = 1588;
    static constexpr int kReserved1Id = 1235;
    static constexpr int kReserved2Id = 1236;
    static constexpr int kReservedCommentId = 1220;
    static constexpr int kMemberReferenceId = 1223;
    static constexpr int kDecodeReferenceId = 1652;
    static constexpr int kMemberSizeId = 1224;
    static constexpr int kBitOffsetId = 1228;
    static constexpr int kAddMemberId = 1117;
    static constexpr int kMemberCountId = 1382;
    static constexpr int kMemberListId = 1093;
    static constexpr int kDeleteMemberId = 1119;
    static constexpr int kMoveMemberUpId = 1120;
    static constexpr int kMoveMemberDownId = 1121;
    static constexpr int kMemberCommentId = 1225;
    static constexpr int kNestedLabelId = 2375;
    static constexpr int kNestedEditId = 2373;
    static constexpr int kNestedAddId = 2371;
    static constexpr int kNestedDeleteId = 2372;
    static constexpr int kNestedListId = 2374;
    static constexpr int kNestedCommentId = 1227;

    AssemEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The rows of the form; the Descriptor is the boxes of its bits.
    FieldPlace PlaceOfField(std::string_view name) const override;

    // The member commands the form runs itself (Add, Delete and Move are its lists').
    void OnMemberComment();
    // The member reference changed to text (chosen, typed or decoded).
    void OnReferenceChanged(const std::string& text);
    // The member dragged from row from dropped on row to (-1: below the last).
    void DropMember(int from, int to);

protected:
    void LoadControls() override;
    void OnRowEdited(int id) override;
    bool RowEditableOnItem(const EDSItem& item, int id) const override;
    void ItemAfterRowEdit(EDSItem& item, int id) override;
    void ForgetItem(EDSItem* item) override;

private:
    // The steps of making the form, in reading order: the header and the rows of the entry's
    // fields, the descriptor's group, the members' group (its inputs, which answer the Create/
    // Decode button, its table and the hooks of its list of values), the nested references'
    // group; then the handlers of the form's own controls.
    void BuildEntryRows(QVBoxLayout* layout, QWidget* page);
    void BuildDescriptor(QVBoxLayout* layout, QWidget* page);
    void BuildMembers(QVBoxLayout* layout, QWidget* page);
    QPushButton* BuildMemberInputs(QGridLayout* memberGrid, QWidget* members);
    void BuildMemberTable(QGridLayout* memberGrid, QWidget* members);
    ValueListHooks MemberListHooks();
    void BuildNested(QVBoxLayout* layout, QWidget* page);
    void ConnectControls();

    Section* Params() const;
    Section* Assembly() const;
    void FillSizeChoice(const AssemEntry& entry);
    void FillReferenceChoice(const AssemEntry& entry);
    void FillMembers(const AssemEntry& entry);
    void FillNested(const AssemEntry& entry);
    void ShowPath(const AssemEntry& entry);
    void ShowSizeLabels(const AssemEntry& entry);
    void ShowMarkedFields(const AssemEntry& entry);
    // The member controls with no row taken over: "<None>", empty, enabled.
    void ResetMemberControls();
    AssemMember* SelectedMember() const;
    int SelectedMemberRow() const;
    // The texts of a member's row: its reference (the display name of the entry it names) and
    // its size and bit offset.
    void ShowMemberRow(int row, const AssemMember& member);
    // What the member controls make of the selected member's reference as its row shows it:
    // the Comment caption names it, and the bit offset takes input for a parameter.
    void ShowMemberReference(const std::string& rowText);
    // Selects the member of row and takes it into the member controls.
    void SelectMemberRow(int row);
    // "Fill in at least a Member Reference or the Member Size!\n..." ends with what: true when
    // the member controls hold neither.
    bool RefuseEmptyMember(const char* what);
    // The member sizes added up, and the entry's running total set from them.
    void MembersChanged(AssemEntry& entry);

    void OnPathEdited(const QString& text);
    void OnPathModule(bool module);
    void OnPathEditor();
    void OnInsertM();
    void OnSizeEdited(const QString& text);
    void OnSizeChosen(int index);
    void OnMemberSelection();
    void OnMemberSizeEdited();
    void OnBitOffsetEdited();
    void OnDecodeReference();
    // The typed member appended: its row, or -1 when there is no entry.
    int AddTypedMember();
    void ClearTypedMember();
    void DeleteMember(int row);
    void MoveMember(int from, int to);
    // The typed nested reference added (or the one that is there already): its row.
    int AddTypedNested();
    void DeleteNested(int row);
    void RefillNested();
    void OnNestedComment();

    QLabel* m_header = nullptr;
    QLineEdit* m_path = nullptr;
    QCheckBox* m_pathModule = nullptr;
    QLabel* m_pathNote = nullptr;
    QComboBox* m_size = nullptr;
    QLabel* m_bits = nullptr;
    QLabel* m_bytes = nullptr;
    QLabel* m_words = nullptr;
    QComboBox* m_reference = nullptr;
    QLineEdit* m_memberSize = nullptr;
    QLineEdit* m_bitOffset = nullptr;
    QLabel* m_memberCount = nullptr;
    QTableWidget* m_members = nullptr;
    QWidget* m_nested = nullptr;
    QLineEdit* m_nestedEdit = nullptr;
    QListWidget* m_nestedList = nullptr;
    ValueList* m_memberValues = nullptr;
    ValueList* m_nestedValues = nullptr;
    // A row of the member list is taken over: the member controls edit that member.
    bool m_editingMember = false;
};
