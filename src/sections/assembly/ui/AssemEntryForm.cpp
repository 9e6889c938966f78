/*
 * Shows and edits one assembly entry: name, path and size, the descriptor, the members and, for
 * the normal kind, nested member references. The constructor builds these groups from top to
 * bottom and connects the signals last; LoadControls fills them from the edited item. Handlers
 * write to the entry, bring dependent controls up to date and report the edit. The member boxes
 * have two roles, told apart by m_editingMember: with a row selected they change that member at
 * once, otherwise they collect a new one for Add. Rows of the member table match the entry's
 * members by index.
 */
#include "sections/assembly/ui/AssemEntryForm.h"

#include "ui/Cp1252Text.h"
#include "ui/EntryChoiceList.h"
#include "ui/forms/RowDrop.h"
#include "ui/forms/ListPlace.h"
#include "ui/forms/ValueList.h"
#include "ui/WrapLabel.h"
#include "document/CTARNODoc.h"
#include "editors/EPathValues.h"
#include "editors/ui/AuxMInAssemDlg.h"
#include "editors/ui/AuxPathDlg.h"
#include "model/ChoiceText.h"
#include "model/DropPlace.h"
#include "model/KeywordLines.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "model/SectionKindHooks.h"
#include "sections/assembly/AssemEntryEditing.h"

#include <QCheckBox>
#include "ui/WholeItemsComboBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <span>
#include <vector>

using namespace AssemEntryEditing;

namespace {

using Row = FieldRow<AssemEntry>;

constexpr const char* kModuleCaption = "insert \"Module\"";
constexpr const char* kModuleMemberList = "ModuleMemberList";
// The width of the member reference box, in characters: a longer display name is cut there and
// shown whole in the open list and as the box's tool tip.
constexpr int kReferenceCharacters = 30;
// The width of the size box beside its label, in characters.
constexpr int kSizeCharacters = 12;
// The sentence is left open on purpose: the callers end it with "added." or "changed."
constexpr const char* kFillIn = "Fill in at least a Member Reference or the Member Size!\nOtherwise the Member cannot be ";
// The fixed candidates of a member reference, before the entries.
constexpr std::array<const char*, 8> kFixedReferences = {
    "<None>",          "ExternalID",      "InputSlotMask0",  "InputSlotMask1",
    "OutputSlotMask0", "OutputSlotMask1", "ConfigSlotMask0", "ConfigSlotMask1",
};

bool IsProxy(const AssemEntry& entry, const CTARNODoc&)
{
    return entry.IsProxy();
}

// Tells whether any of the given AMF_ flags is set, which means that "Module" stands in place of
// that field.
bool Module(const AssemEntry& entry, uint32_t field)
{
    return (entry.m_dwModuleFlags & field) != 0;
}

// Changes only the given flag; the marks of the other fields stay as they are.
void SetModule(AssemEntry& entry, uint32_t field, bool on)
{
    entry.m_dwModuleFlags = on ? entry.m_dwModuleFlags | field : entry.m_dwModuleFlags & ~field;
}

// The comments of field slot of the entry's line, labelled label.
CommentBinding<AssemEntry> FieldComments(int slot, const char* label)
{
    // The slot must be a valid index of m_fieldComments. The label is kept as a bare pointer and
    // read later, so it has to be a text that lasts, like the literals passed here.
    return {[slot](AssemEntry& entry) {
                const auto k = static_cast<size_t>(slot);
                return CommentRef{&entry.m_fieldComments[k].before, &entry.m_fieldComments[k].behind};
            },
            [label](const AssemEntry&) { return std::string(label); }};
}

// A descriptor bit that the form shows as a box, and where the entry keeps it.
void SetDescriptorBit(AssemEntry& entry, int bit, bool on)
{
    // Bits 0, 4 and 11 have a field of their own in the entry. The others are kept in
    // m_wReservedBits at their own position, so the box of bit 13 sets or clears 0x2000 there.
    const int value = on ? 1 : 0;
    switch (bit) {
    case 0:
        entry.m_bAllowValueEdit = value;
        break;
    case 4:
        entry.m_bNotAddressable = value;
        break;
    case 11:
        entry.m_bIndirectParamHandling = value;
        break;
    default: {
        const auto mask = static_cast<uint16_t>(1u << bit);
        entry.m_wReservedBits = on ? entry.m_wReservedBits | mask : entry.m_wReservedBits & ~mask;
        break;
    }
    }
}

// A descriptor control takes input while its bits are not marked and the descriptor is no Module.
bool DescriptorBitsFree(const AssemEntry& entry, uint32_t bits)
{
    return !Module(entry, AMF_Descriptor) && (entry.m_dwDescriptorMask & bits) == 0;
}

// One box of the descriptor. The bit serves twice: as the position read from EncodeDescriptor and
// as the case taken in SetDescriptorBit.
struct DescriptorBox {
    const char* label;
    int id;
    int bit;
};

// The order counts: BuildDescriptor puts the first three boxes into the left column and the rest
// into the right one, so a box inserted here can move others across.
constexpr std::array<DescriptorBox, 7> kDescriptorBoxes = {{
    {"Allow Value Edit (Bit 0)", AssemEntryForm::kAllowValueEditId, 0},
    {"Not Addressable (Bit 4)", AssemEntryForm::kNotAddressableId, 4},
    {"Indirect Parameter Handling (Bit 11)", AssemEntryForm::kIndirectId, 11},
    {"reserved (Bit 12)", AssemEntryForm::kReserved12Id, 12},
    {"reserved (Bit 13)", AssemEntryForm::kReserved13Id, 13},
    {"reserved (Bit 14)", AssemEntryForm::kReserved14Id, 14},
    {"reserved (Bit 15)", AssemEntryForm::kReserved15Id, 15},
}};

// One three-bit field of the descriptor, shown as a list. The index of an item is the value of the
// field, so items must hold eight texts in the order of the values; ShowMarkedFields counts on
// that number.
struct DescriptorList {
    const char* label;
    int id;
    DescriptorField field;
    int AssemEntry::*value;
    std::vector<const char*> items;
};

// Built on the first call and shared from then on, so the references handed out stay valid.
const std::array<DescriptorList, 3>& DescriptorLists()
{
    static const std::array<DescriptorList, 3> lists = {{
        {"Assem Type (Bit 1-3)",
         AssemEntryForm::kAssemTypeId,
         DF_AssemType,
         &AssemEntry::m_nAssemType,
         {"not modular", "fixed slot size, expanded, adapter not included",
          "fixed slot size, compressed, adapter not included", "variable sized, compressed, adapter not included",
          "reserved (4)", "fixed slot size, expanded, adapter included", "fixed slot size, compressed, adapter included",
          "variable sized, compressed, adapter included"}},
        {"NULL Indirect Parameter Handling (Bit 5-7)",
         AssemEntryForm::kNullIndirectId,
         DF_NullIndirectHandling,
         &AssemEntry::m_nNullIndirectHandling,
         {"member size/reference pair ignored", "member size/reference and any following pairs ignored",
          "number of bits in member size shall be used as a pad", "reserved (3)", "reserved (4)", "reserved (5)",
          "reserved (6)", "reserved (7)"}},
        {"Write Allowed (Bit 8-10)",
         AssemEntryForm::kWriteAllowedId,
         DF_WriteAllowed,
         &AssemEntry::m_nWriteAllowed,
         {"<not specified> (0)", "can be written when any I/O connections are open (1)",
          "can not be written when the associated I/O connection is open (2)",
          "can not be written when any I/O connections are open (3)", "reserved (4)", "reserved (5)", "reserved (6)",
          "reserved (7)"}},
    }};
    return lists;
}

// Name, addressing and path, and the size of the data block.
const Row kEntryRows[] = {
        {.label = "Name", .id = AssemEntryForm::kNameId, .commentId = AssemEntryForm::kNameCommentId,
         .mark = {kModuleCaption, AssemEntryForm::kNameModuleId},
         .text = Bind::String<AssemEntry>(&AssemEntry::m_strName),
         .marked = {[](const AssemEntry& entry) { return Module(entry, AMF_Name); },
                    [](AssemEntry& entry, bool on) {
                        // Marking the name as Module drops the stored text. Clearing the mark
                        // touches only the flag in this setter.
                        SetModule(entry, AMF_Name, on);
                        if (on)
                            entry.m_strName.clear();
                    }},
         .comments = FieldComments(AFS_Name, "...,"), .markShown = IsProxy},
        {.label = "Attribute directly addressable from the network:", .kind = FieldKind::Check,
         .id = AssemEntryForm::kAddressableId,
         .flag = {[](const AssemEntry& entry) { return !entry.m_strPath.empty(); },
                  [](AssemEntry& entry, bool on) { SetAddressable(entry, on, std::string()); }},
         .enabled = [](const AssemEntry& entry, const CTARNODoc&) { return !Module(entry, AMF_Path); }},
        {.label = "Path", .kind = FieldKind::Custom, .id = AssemEntryForm::kPathId,
         .commentId = AssemEntryForm::kPathCommentId, .button = {"Create/Decode Path", AssemEntryForm::kPathEditorId},
         .comments = FieldComments(AFS_Path, "...,"), .make = [](QWidget* parent) { return new QLineEdit(parent); }},
        {.label = "Size of the Data Block", .kind = FieldKind::Custom, .id = AssemEntryForm::kSizeId,
         .commentId = AssemEntryForm::kSizeCommentId, .comments = FieldComments(AFS_Size, "...,"),
         .make = [](QWidget* parent) {
             // Text typed into the box must not become an item of its own, because the handlers
             // look up entries by item index. NoInsert prevents that.
             auto* list = new QComboBox(parent);
             list->setEditable(true);
             list->setInsertPolicy(QComboBox::NoInsert);
             // Sizes are short; the names of the parameters an Exa entry offers are cut there.
             AskForWholeItems(list, kSizeCharacters);
             return list;
         }},
};

// The descriptor: its text with Module and "Insert M" (a ProxyAssem's), its lists and the
// reserved fields after it; the boxes of its single bits are DescriptorBoxRows.
std::vector<Row> DescriptorRows()
{
    std::vector<Row> rows;
    // The heading and the descriptor text have to stay the first two rows: BuildDescriptor cuts
    // the list there and lays the boxes out in between.
    rows.push_back(Row{.label = "Descriptor", .kind = FieldKind::Heading, .commentId = AssemEntryForm::kDescriptorCommentId,
                       .comments = FieldComments(AFS_Descriptor, "...,")});
    // The text is computed from the entry and has no setter. It is shown for proxy entries only,
    // as is the Module mark beside it.
    rows.push_back(Row{.label = "Bits 15 to 0", .kind = FieldKind::ReadOnly, .id = AssemEntryForm::kDescriptorId,
         .mark = {kModuleCaption, AssemEntryForm::kDescriptorModuleId},
         .button = {"Insert M", AssemEntryForm::kInsertMId},
         .text = {[](const AssemEntry& entry) { return DescriptorText(entry); }, nullptr},
         .marked = {[](const AssemEntry& entry) { return Module(entry, AMF_Descriptor); },
                    [](AssemEntry& entry, bool on) { SetDescriptorModule(entry, on); }},
         .shown = IsProxy, .markShown = IsProxy});
    for (const DescriptorList& list : DescriptorLists()) {
        const auto value = list.value;
        // The field's own value is the position of its lowest bit, so the mask covers three bits
        // from there. A field with the value 8 gives 0x700.
        const uint32_t bits = 0x7u << list.field;
        Row row;
        row.label = list.label;
        row.kind = FieldKind::Choice;
        row.id = list.id;
        row.choice = {[value](const AssemEntry& entry) { return entry.*value; },
                      [value](AssemEntry& entry, int index) {
                          // ShowMarkedFields may add an item at index 8, and -1 means no choice.
                          // Neither is a value of a three-bit field, so both are ignored.
                          if (index >= 0 && index <= 7)
                              entry.*value = index;
                      }};
        row.items = list.items;
        row.enabled = [bits](const AssemEntry& entry, const CTARNODoc&) { return DescriptorBitsFree(entry, bits); };
        rows.push_back(std::move(row));
    }
    rows.push_back(Row{.label = "Reserved", .kind = FieldKind::Custom, .commentId = AssemEntryForm::kReservedCommentId,
                    .comments = FieldComments(AFS_Reserved, "...,...,"), .make = [](QWidget* parent) {
                        auto* pair = new QWidget(parent);
                        auto* layout = new QHBoxLayout(pair);
                        layout->setContentsMargins(0, 0, 0, 0);
                        // Both boxes share one row and one comment button, and they are disabled,
                        // so they take no input.
                        for (int id : {AssemEntryForm::kReserved1Id, AssemEntryForm::kReserved2Id}) {
                            auto* edit = Named(new QLineEdit(pair), id);
                            edit->setEnabled(false);
                            layout->addWidget(edit);
                        }
                        return pair;
                    }});
    return rows;
}

// The single bits of the descriptor as boxes, from first to last of kDescriptorBoxes.
std::vector<Row> DescriptorBoxRows(size_t first, size_t last)
{
    std::vector<Row> rows;
    // The range leaves out last, which may be at most the size of kDescriptorBoxes. The lambdas
    // take a copy of the bit, since they are called long after the loop has ended.
    for (size_t i = first; i < last; ++i) {
        const DescriptorBox& box = kDescriptorBoxes[i];
        const int bit = box.bit;
        rows.push_back(Row{.label = box.label, .kind = FieldKind::Check, .id = box.id,
                           .flag = {[bit](const AssemEntry& entry) { return (entry.EncodeDescriptor() >> bit & 1) != 0; },
                                    [bit](AssemEntry& entry, bool on) { SetDescriptorBit(entry, bit, on); }},
                           .enabled = [bit](const AssemEntry& entry, const CTARNODoc&) {
                               return DescriptorBitsFree(entry, 1u << bit);
                           }});
    }
    return rows;
}

// Names the controls whose change affects others: the descriptor text and what is enabled depend
// on them, so OnRowEdited reloads the form for these ids. Insert M is not among them, because
// OnInsertM reloads by itself.
bool IsDescriptorControl(int id)
{
    for (const DescriptorBox& box : kDescriptorBoxes)
        if (box.id == id)
            return true;
    for (const DescriptorList& list : DescriptorLists())
        if (list.id == id)
            return true;
    return id == AssemEntryForm::kDescriptorModuleId;
}

// A size that is no number, such as an empty one or the keyword of a parameter, counts as 0 bits.
// The totals therefore cover only the sizes given as numbers.
uint32_t SizeBits(std::string_view size)
{
    bool ok = true;
    const uint32_t bits = NumberParsing::ParseUInt32(size, ok);
    return ok ? bits : 0;
}

// The text up to the first '-', without the blanks before it: the keyword of a display name.
std::string KeywordOfRowText(const std::string& text)
{
    // "Param1 - Speed" gives "Param1". Without a '-' find returns npos, and substr then takes the
    // whole text.
    return TrimRight(text.substr(0, text.find('-')));
}

// The caption of the comment button while a member is selected, with the member's keyword in
// brackets on a second line.
QString MemberComment(const std::string& rowText)
{
    return ToUi("Comment\n(" + KeywordOfRowText(rowText) + ")");
}

}  // namespace

AssemEntryForm::AssemEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindAssembly, {EK_Normal, EK_Proxy, EK_Proxied}), parent)
{
    setObjectName(QStringLiteral("AssemEntryForm"));
    QWidget* page = MakeScrollPage();
    auto* layout = new QVBoxLayout(page);
    // Made in reading order, which Tab follows.
    BuildEntryRows(layout, page);
    BuildDescriptor(layout, page);
    BuildMembers(layout, page);
    BuildNested(layout, page);
    layout->addStretch();
    // This comes last because it needs the widgets that the steps above have made, down to the
    // line edit inside the reference box.
    ConnectControls();
}

void AssemEntryForm::BuildEntryRows(QVBoxLayout* layout, QWidget* page)
{
    m_header = AddHeaderLine(layout, page, kHeaderId, kKeywordCommentId,
                             {[](AssemEntry& entry) {
                                  return CommentRef{&entry.m_keywordComments.before, &entry.m_keywordComments.behind};
                              },
                              [](const AssemEntry& entry) { return entry.GetKeyword() + " ="; }});

    auto* grid = new QGridLayout;
    const FieldGrid laid = AddRows(grid, page, kEntryRows);
    // Path is the third row of kEntryRows, so its line is 2 when counted from 0. A row put in
    // before it changes this number. The Module box of the path is placed by hand because
    // OnPathModule handles it, not a row binding.
    constexpr int kPathLine = 2;
    m_path = Control<QLineEdit>(kPathId);
    m_pathModule = Named(new QCheckBox(QString::fromLatin1(kModuleCaption), page), kPathModuleId);
    grid->addWidget(m_pathModule, kPathLine, laid.markColumn);
    m_pathNote = Named(new WrapLabel(QStringLiteral("Note: an empty path is written as an empty string (\"\")."), page),
                       kPathNoteId);
    // The note and the line of size labels follow the rows. They start at the column of the
    // controls and end before the comment buttons, so with controls in column 1 and a span of 4
    // they cover 3 columns.
    grid->addWidget(m_pathNote, laid.nextLine, laid.controlColumn, 1, laid.SpanBeforeComments() - laid.controlColumn);
    m_size = Control<QComboBox>(kSizeId);
    auto* sizes = new QHBoxLayout;
    m_bits = Named(new QLabel(page), kBitsId);
    m_bytes = Named(new QLabel(page), kBytesId);
    m_words = Named(new QLabel(page), kWordsId);
    for (QLabel* label : {m_bits, m_bytes, m_words})
        sizes->addWidget(label);
    sizes->addStretch();
    grid->addLayout(sizes, laid.nextLine + 1, laid.controlColumn, 1, laid.SpanBeforeComments() - laid.controlColumn);
    layout->addLayout(grid);
}

void AssemEntryForm::BuildDescriptor(QVBoxLayout* layout, QWidget* page)
{
    auto* descriptor = new QGroupBox(page);
    auto* descriptorLayout = new QVBoxLayout(descriptor);
    // Heading and text, the boxes in two columns, then the lists and the reserved fields.
    auto* descriptorTop = new QGridLayout;
    auto* descriptorGrid = new QGridLayout;
    const std::vector<Row> descriptorRows = DescriptorRows();
    // Made in reading order, which Tab follows.
    AddRows(descriptorTop, descriptor, std::span(descriptorRows).first(2));
    descriptorLayout->addLayout(descriptorTop);
    auto* boxes = new QHBoxLayout;
    // Both ranges leave out their end: 0 to 3 puts bits 0, 4 and 11 on the left, and 3 to the end
    // puts bits 12 to 15 on the right.
    for (auto [first, last] : {std::pair<size_t, size_t>{0, 3}, std::pair<size_t, size_t>{3, kDescriptorBoxes.size()}}) {
        auto* column = new QGridLayout;
        const std::vector<Row> rows = DescriptorBoxRows(first, last);
        AddRows(column, descriptor, rows);
        boxes->addLayout(column);
    }
    descriptorLayout->addLayout(boxes);
    AddRows(descriptorGrid, descriptor, std::span(descriptorRows).subspan(2));
    descriptorLayout->addLayout(descriptorGrid);
    // The long item texts must not set the width of the lists.
    for (const DescriptorList& list : DescriptorLists())
        Control<QComboBox>(list.id)->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    layout->addWidget(descriptor);
}

void AssemEntryForm::BuildMembers(QVBoxLayout* layout, QWidget* page)
{
    // The members: reference, size and bit offset, the list with its commands.
    auto* members = new QGroupBox(QStringLiteral("Members"), page);
    auto* memberGrid = new QGridLayout(members);
    // The inputs and the table have to exist before the list of values is made, which takes
    // pointers to them.
    QPushButton* decode = BuildMemberInputs(memberGrid, members);
    BuildMemberTable(memberGrid, members);
    m_memberValues = new ValueList(GetHost(), m_members, {m_reference, m_memberSize, m_bitOffset},
                                   {.add = kAddMemberId, .remove = kDeleteMemberId, .moveUp = kMoveMemberUpId,
                                    .moveDown = kMoveMemberDownId},
                                   MemberListHooks());
    memberGrid->addWidget(m_memberValues->AddButton(), 3, 2);
    auto* comment = Named(new QPushButton(FieldRowSet::CommentCaption(), members), kMemberCommentId);
    memberGrid->addLayout(m_memberValues->RowButtons({comment}), 5, 2);
    // The decode button is made after the reference box but stands above it. The order is
    // therefore given here, so that Tab follows what the user sees.
    m_memberValues->SetTabOrder({decode, m_reference, m_memberSize, m_bitOffset, m_memberValues->AddButton()});
    memberGrid->setColumnStretch(1, 1);
    layout->addWidget(members);
}

// Makes the input boxes for one member, and returns the decode button so that BuildMembers can put
// it into the Tab order.
QPushButton* AssemEntryForm::BuildMemberInputs(QGridLayout* memberGrid, QWidget* members)
{
    // The reference on a line of its own below its label: the names of parameters are long.
    memberGrid->addWidget(new QLabel(QStringLiteral("Member Reference"), members), 0, 0, 1, 2);
    m_reference = Named(new QComboBox(members), kMemberReferenceId);
    m_reference->setEditable(true);
    // As with the size box, typed text must not be added to the items, since their indexes lead to
    // entries.
    m_reference->setInsertPolicy(QComboBox::NoInsert);
    AskForWholeItems(m_reference, kReferenceCharacters);
    memberGrid->addWidget(m_reference, 1, 0, 1, 3);
    auto* decode = Named(new QPushButton(QStringLiteral("Create/Decode Ref."), members), kDecodeReferenceId);
    memberGrid->addWidget(decode, 0, 2);
    memberGrid->addWidget(new QLabel(QStringLiteral("Member Size (in bits)"), members), 2, 0);
    m_memberSize = Named(new QLineEdit(members), kMemberSizeId);
    memberGrid->addWidget(m_memberSize, 2, 1);
    memberGrid->addWidget(new QLabel(QStringLiteral("bits Offset (Optional)"), members), 3, 0);
    m_bitOffset = Named(new QLineEdit(members), kBitOffsetId);
    memberGrid->addWidget(m_bitOffset, 3, 1);
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("Number of Members:"), members));
    m_memberCount = Named(new QLabel(members), kMemberCountId);
    count->addWidget(m_memberCount);
    count->addStretch();
    memberGrid->addLayout(count, 4, 0, 1, 2);
    return decode;
}

void AssemEntryForm::BuildMemberTable(QGridLayout* memberGrid, QWidget* members)
{
    m_members = Named(new QTableWidget(0, 3, members), kMemberListId);
    m_members->setHorizontalHeaderLabels({QStringLiteral("Reference"), QStringLiteral("Size"), QStringLiteral("BitsOffset")});
    // One line per member: the reference takes the width that size and offset leave, and a
    // long display name is cut at its end, so that its keyword stays in sight.
    m_members->horizontalHeader()->setStretchLastSection(false);
    m_members->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_members->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_members->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_members->verticalHeader()->hide();
    // A member is changed through the boxes above the table, not in its cells.
    m_members->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_members->setMinimumHeight(160);
    memberGrid->addWidget(m_members, 5, 0, 1, 2);
}

ValueListHooks AssemEntryForm::MemberListHooks()
{
    // While a member is selected the member controls edit it in place: nothing waits to be
    // added then. The order of the members is the user's.
    ValueListHooks hooks;
    hooks.noun = "member";
    // Says what waits in the boxes to be added. A reference other than <None>, or a size, makes a
    // complete member. A bit offset alone is incomplete and points the user to the reference box.
    // Blanks count as empty. While a member is being edited nothing waits, because its changes are
    // in the entry already.
    hooks.input = [this] {
        if (m_editingMember || !EditedItem())
            return ValueInput{};
        const std::string reference = Trim(FromUi(m_reference->currentText()));
        if ((!reference.empty() && reference != ChoiceText::kNone) || !Trim(FromUi(m_memberSize->text())).empty())
            return ValueInput::Complete();
        if (!Trim(FromUi(m_bitOffset->text())).empty())
            return ValueInput::Incomplete("Member Reference", m_reference);
        return ValueInput{};
    };
    hooks.canAdd = [this] { return EditedItem() && !m_editingMember; };
    // Reached when Add has nothing it could add; the message says what is needed.
    hooks.notAdded = [this](const ValueInput&) { GetHost().ShowMessage(std::string(kFillIn) + "added."); };
    hooks.add = [this](int) { return AddTypedMember(); };
    hooks.clearInput = [this] { ClearTypedMember(); };
    hooks.remove = [this](int row) { DeleteMember(row); };
    hooks.move = [this](int from, int to) { MoveMember(from, to); };
    hooks.refill = [this] {
        if (const AssemEntry* entry = EditedItem())
            FillMembers(*entry);
    };
    return hooks;
}

void AssemEntryForm::BuildNested(QVBoxLayout* layout, QWidget* page)
{
    // The nested member references of an AssemN: a set of texts, in the order they were added.
    m_nested = new QGroupBox(page);
    auto* nestedGrid = new QGridLayout(m_nested);
    nestedGrid->addWidget(Named(new QLabel(QStringLiteral("Nested Member Reference"), m_nested), kNestedLabelId), 0, 0);
    m_nestedEdit = Named(new QLineEdit(m_nested), kNestedEditId);
    nestedGrid->addWidget(m_nestedEdit, 0, 1);
    m_nestedList = Named(new QListWidget(m_nested), kNestedListId);
    m_nestedList->setMaximumHeight(90);
    nestedGrid->addWidget(m_nestedList, 1, 0, 1, 2);
    ValueListHooks hooks;
    hooks.noun = "nested member";
    // Only an entry of the normal kind takes nested references. The text is not trimmed, so blanks
    // alone count as input too.
    hooks.input = [this] {
        const AssemEntry* entry = EditedItem();
        if (!entry || entry->GetEntryKindValue() != EntryKindValue(EK_Normal) || m_nestedEdit->text().isEmpty())
            return ValueInput{};
        return ValueInput::Complete();
    };
    hooks.add = [this](int) { return AddTypedNested(); };
    hooks.clearInput = [this] { m_nestedEdit->clear(); };
    hooks.remove = [this](int row) { DeleteNested(row); };
    hooks.refill = [this] { RefillNested(); };
    m_nestedValues = new ValueList(GetHost(), m_nestedList, {m_nestedEdit},
                                   {.add = kNestedAddId, .remove = kNestedDeleteId}, std::move(hooks));
    nestedGrid->addWidget(m_nestedValues->AddButton(), 0, 2);
    auto* nestedComment = Named(new QPushButton(FieldRowSet::CommentCaption(), m_nested), kNestedCommentId);
    nestedGrid->addLayout(m_nestedValues->RowButtons({nestedComment}), 1, 2);
    nestedGrid->setColumnStretch(1, 1);
    layout->addWidget(m_nested);
}

void AssemEntryForm::ConnectControls()
{
    // The textEdited signal comes only from typing, not from setText. LoadControls can therefore
    // fill the boxes without writing to the entry.
    connect(m_path, &QLineEdit::textEdited, this, AsAct<const QString&>("AssemEntryForm::OnChangePath", [this](const QString& text) {
                OnPathEdited(text);
            }));
    connect(m_pathModule, &QCheckBox::clicked, this,
            AsAct<bool>("AssemEntryForm::OnPathModule", [this](bool on) { OnPathModule(on); }));
    ActOnClick(kPathEditorId, "AssemEntryForm::OnCreateDecodePath", [this] { OnPathEditor(); });
    ActOnClick(kInsertMId, "AssemEntryForm::OnInsertM", [this] { OnInsertM(); });
    // An editable box reports in two ways, typing through its line edit and a choice through
    // activated, so both are connected. The reference box below needs the same pair.
    connect(m_size->lineEdit(), &QLineEdit::textEdited, this,
            AsAct<const QString&>("AssemEntryForm::OnEditChangeSize", [this](const QString& text) { OnSizeEdited(text); }));
    connect(m_size, &QComboBox::activated, this,
            AsAct<int>("AssemEntryForm::OnSelChangeSize", [this](int index) { OnSizeChosen(index); }));
    connect(m_reference, &QComboBox::activated, this, AsAct<int>("AssemEntryForm::OnSelChangeReference", [this](int index) {
                OnReferenceChanged(FromUi(m_reference->itemText(index)));
            }));
    connect(m_reference->lineEdit(), &QLineEdit::textEdited, this,
            AsAct<const QString&>("AssemEntryForm::OnEditChangeReference",
                                    [this](const QString& text) { OnReferenceChanged(FromUi(text)); }));
    connect(m_memberSize, &QLineEdit::textEdited, this,
            AsAct("AssemEntryForm::OnChangeMemberSize", [this] { OnMemberSizeEdited(); }));
    connect(m_bitOffset, &QLineEdit::textEdited, this,
            AsAct("AssemEntryForm::OnChangeBitOffset", [this] { OnBitOffsetEdited(); }));
    // Unlike the signals above, this one also comes when code changes the selection, which is why
    // SelectMemberRow blocks it.
    connect(m_members, &QTableWidget::itemSelectionChanged, this,
            AsAct("AssemEntryForm::OnSelectMember", [this] { OnMemberSelection(); }));
    ActOnClick(kDecodeReferenceId, "AssemEntryForm::OnCreateDecodeRef", [this] { OnDecodeReference(); });
    ActOnClick(kMemberCommentId, "AssemEntryForm::OnMemberComment", [this] { OnMemberComment(); });
    ActOnClick(kNestedCommentId, "AssemEntryForm::OnNestedComment", [this] { OnNestedComment(); });
    new RowDrop(*this, m_members, "AssemEntryForm::OnDrop", [this](int from, int to) { DropMember(from, to); });
}


Section* AssemEntryForm::Params() const
{
    return GetDocument()->FindSection(kSectionKindParams, 0);
}

Section* AssemEntryForm::Assembly() const
{
    return GetDocument()->FindSection(kSectionKindAssembly, 0);
}

// ---- Loading ----

void AssemEntryForm::LoadControls()
{
    // The controls filled by code are emptied first, because most of the methods below append to
    // them, and because nothing of the entry shown before may stay when there is none.
    const AssemEntry* entry = EditedItem();
    m_header->setText(ToUi("[Assembly] Entry - " + (entry ? entry->GetKeyword() : std::string())));
    m_size->clear();
    m_reference->clear();
    m_members->setRowCount(0);
    m_nestedList->clear();
    if (!entry) {
        m_path->clear();
        return;
    }
    ShowPath(*entry);
    FillSizeChoice(*entry);
    ShowMarkedFields(*entry);
    FillReferenceChoice(*entry);
    FillMembers(*entry);
    FillNested(*entry);
    // This comes last: it selects the first item of the reference list just filled, and it ends
    // the editing of a member of the entry shown before.
    ResetMemberControls();
}

void AssemEntryForm::ShowPath(const AssemEntry& entry)
{
    const bool module = Module(entry, AMF_Path);
    // A stored path of two quotes is not empty. Such an entry counts as addressable while the box,
    // which shows the path without its quotes, is blank; the note below the box tells the user so.
    const bool addressable = !entry.m_strPath.empty();
    m_path->setText(ToUi(KeywordLines::StripEnclosingQuotes(entry.m_strPath)));
    m_path->setEnabled(addressable && !module);
    Control<QWidget>(kPathEditorId)->setEnabled(addressable && !module);
    m_pathNote->setVisible(addressable);
    m_pathModule->setChecked(module);
    m_pathModule->setVisible(entry.IsProxy());
}

// Offers the sizes the entry may take and shows the stored one. The first item has to be <None>,
// since OnSizeChosen turns index 0 back into an empty size.
void AssemEntryForm::FillSizeChoice(const AssemEntry& entry)
{
    EntryChoiceList::Append(m_size, ChoiceText::kNone.data());
    if (entry.IsProxy())
        EntryChoiceList::Append(m_size, "Module");
    // An Exa entry may take its size from a USINT or UINT parameter.
    if (entry.IsExa())
        if (Section* params = Params())
            for (const auto& param : params->m_entries) {
                if (param->IsVendorSpecific())
                    break;
                const std::string& stem = param->m_strKeywordStem;
                // The stem is compared whole, so a ConstructedParam is not offered, and the data
                // type has to be one of the two codes.
                const std::string type = HooksOf(*param).dataTypeText(*param);
                if ((stem == "Param" || stem == "ProxyParam") && (type == "6" || type == "7"))
                    EntryChoiceList::Append(m_size, param->GetDisplayName(), param.get());
            }
    // The item the size names, else the size as it stands.
    std::vector<std::string> items;
    for (int i = 0; i < m_size->count(); ++i)
        items.push_back(FromUi(m_size->itemText(i)));
    const std::string& size = entry.m_strSize;
    // An empty size is shown as the first item. Take then looks for the item that a given size
    // names, and a negative result means that there is none, as may be so for a plain number.
    const int item = size.empty() ? 0 : ChoiceText::Take(items, size).item;
    if (item >= 0)
        m_size->setCurrentIndex(item);
    else
        m_size->setEditText(ToUi(size));
    ShowSizeLabels(entry);
}

void AssemEntryForm::ShowSizeLabels(const AssemEntry& entry)
{
    // The labels show the sum of the member sizes, not the Size field of the entry, so editing
    // that field does not change them.
    uint32_t bits = 0;
    for (const auto& member : entry.m_members)
        bits += SizeBits(member.m_strSize);
    m_bits->setText(QStringLiteral("Bits: %1").arg(bits));
    // Both divisions round up: 17 bits give (17 + 7) / 8 = 3 bytes and (17 + 15) / 16 = 2 words.
    // The sum is widened to 64 bits so that the addition cannot wrap near the top of the range.
    m_bytes->setText(QStringLiteral("Bytes: %1").arg((static_cast<uint64_t>(bits) + 7) / 8));
    m_words->setText(QStringLiteral("Words: %1").arg((static_cast<uint64_t>(bits) + 15) / 16));
}

void AssemEntryForm::ShowMarkedFields(const AssemEntry& entry)
{
    for (const DescriptorList& field : DescriptorLists()) {
        auto* list = Control<QComboBox>(field.id);
        // The first eight items are the values 0 to 7. Anything behind them is a mark added by an
        // earlier load, and it has to go before a new one is added.
        while (list->count() > 8)
            list->removeItem(8);
        const std::string marked = MarkedFieldItem(entry, field.field);
        if (marked.empty())
            continue;
        // The mark becomes item 8 and is only shown: the setter of the row ignores that index, so
        // the value of the field is not touched.
        list->addItem(ToUi(marked));
        list->setCurrentIndex(8);
    }
}

void AssemEntryForm::FillReferenceChoice(const AssemEntry& entry)
{
    for (const char* text : kFixedReferences)
        EntryChoiceList::Append(m_reference, text);
    // Goes directly behind <None>. The zero as its data says that no entry stands behind the item,
    // so its text is what a choice stores.
    if (entry.IsProxy())
        m_reference->insertItem(1, QString::fromLatin1(kModuleMemberList), QVariant::fromValue(quintptr(0)));
    const bool exa = entry.IsExa();
    // Constructed parameters are offered to Exa entries only.
    EntryChoiceList::AppendEntries(m_reference, Params(), [exa](const Entry& param) {
        const std::string keyword = param.GetKeyword();
        return StartsWith(keyword, "Param") || StartsWith(keyword, "ProxyParam") ||
               (exa && StartsWith(keyword, "ConstructedParam"));
    });
    EntryChoiceList::AppendEntries(m_reference, Assembly(), [exa](const Entry& assem) {
        const std::string keyword = assem.GetKeyword();
        // The search for "AssemExa" finds ProxyAssemExa1 as well, so an entry that is no Exa is
        // offered neither of the two kinds.
        if (StartsWith(keyword, "Assem") || StartsWith(keyword, "ProxyAssem"))
            return exa || keyword.find("AssemExa") == std::string::npos;
        // Arrays and variants can be members of an Exa entry only.
        return exa && (StartsWith(keyword, "Array") || StartsWith(keyword, "Variant"));
    });
}

void AssemEntryForm::ShowMemberRow(int row, const AssemMember& member)
{
    std::string reference = member.m_strReference.Str();
    // The display name is used only while the stored text is still the keyword of the linked
    // entry; otherwise the text is shown as it stands. A member with neither a link nor a text is
    // shown as <None>.
    if (member.m_pEntry && reference == member.m_pEntry->GetKeyword())
        reference = member.m_pEntry->GetDisplayName();
    else if (!member.m_pEntry && reference.empty())
        reference = ChoiceText::kNone;
    const std::string texts[] = {reference, member.m_strSize.Str(), member.BitOffset()};
    for (int column = 0; column < 3; ++column) {
        auto* cell = new QTableWidgetItem(ToUi(texts[column]));
        // The column cuts long names, so the whole text goes into the tool tip.
        if (column == 0)
            cell->setToolTip(cell->text());
        m_members->setItem(row, column, cell);
    }
}

void AssemEntryForm::FillMembers(const AssemEntry& entry)
{
    // Painting is held back until the rows are complete, so that a long list is not redrawn cell
    // by cell.
    m_members->setUpdatesEnabled(false);
    m_members->setRowCount(static_cast<int>(entry.m_members.size()));
    for (size_t i = 0; i < entry.m_members.size(); ++i)
        ShowMemberRow(static_cast<int>(i), entry.m_members[i]);
    m_members->setUpdatesEnabled(true);
    m_memberCount->setText(QString::number(entry.m_members.size()));
}

void AssemEntryForm::FillNested(const AssemEntry& entry)
{
    // The whole group is hidden for proxy and proxied entries. The references are only appended
    // here, so LoadControls and RefillNested clear the list beforehand.
    const bool normal = entry.GetEntryKindValue() == EntryKindValue(EK_Normal);
    m_nested->setVisible(normal);
    for (int id : {kNestedLabelId, kNestedEditId, kNestedAddId, kNestedDeleteId, kNestedListId, kNestedCommentId})
        Control<QWidget>(id)->setVisible(normal);
    for (const auto& nested : entry.m_nestedRefs)
        m_nestedList->addItem(ToUi(nested->m_strReference));
}

// Puts the member boxes back to collecting a new member. Size and offset are enabled again, as a
// selected row may have disabled them, and the comment button is turned off because it needs a
// selected member. The buttons are updated last, since the hooks they depend on read
// m_editingMember and the boxes.
void AssemEntryForm::ResetMemberControls()
{
    m_editingMember = false;
    m_reference->setCurrentIndex(m_reference->count() > 0 ? 0 : -1);
    m_reference->setEditText(m_reference->itemText(0));
    m_memberSize->clear();
    m_bitOffset->clear();
    m_memberSize->setEnabled(true);
    m_bitOffset->setEnabled(true);
    auto* comment = Control<QPushButton>(kMemberCommentId);
    comment->setText(FieldRowSet::CommentCaption());
    comment->setEnabled(false);
    m_memberValues->UpdateButtons();
}

// The size and reference lists both hold entries by pointer, so an entry that goes away has to
// leave both.
void AssemEntryForm::ForgetItem(EDSItem* item)
{
    EntryChoiceList::Drop(m_size, item);
    EntryChoiceList::Drop(m_reference, item);
}

// ---- The entry's fields ----

void AssemEntryForm::OnRowEdited(int id)
{
    AssemEntry* entry = EditedItem();
    if (!entry)
        return;
    // Typing a name only updates the tree. The Module mark also clears the name, so its row has to
    // be loaded again before that.
    if (id == kNameId || id == kNameModuleId) {
        if (id == kNameModuleId)
            ReloadControls();
        UpdateItemInTree();
        return;
    }
    // The box itself has stored only the flag. SetNotAddressable is then given the same value for
    // both checking and unchecking, and it has to run before the reload shows the result.
    if (id == kNotAddressableId)
        SetNotAddressable(*entry, entry->m_bNotAddressable != 0);
    if (id == kAddressableId || id == kNotAddressableId || IsDescriptorControl(id))
        ReloadControls();
}

bool AssemEntryForm::RowEditableOnItem(const EDSItem&, int id) const
{
    // The name changes the entry and the name of its translation (the tree's label follows the
    // step); the lists of this form that name it are filled again when it shows an entry.
    return id == kNameId;
}

void AssemEntryForm::ItemAfterRowEdit(EDSItem& item, int id)
{
    // The cast is not checked at run time, so the item passed in has to be an AssemEntry.
    if (id == kNameId)
        NameToTranslation(static_cast<AssemEntry&>(item));
}

void AssemEntryForm::OnPathEdited(const QString& text)
{
    if (AssemEntry* entry = EditedItem()) {
        // The flag stays true even when the box has been emptied, because addressing is turned off
        // by the check box and not by erasing the text. There is no reload, which would write into
        // the box while the user types.
        SetAddressable(*entry, true, FromUi(text));
        NoteEdit();
    }
}

void AssemEntryForm::OnPathModule(bool module)
{
    if (AssemEntry* entry = EditedItem()) {
        // Handed over are a function that sets the mark, one that reads the path and one that
        // writes a path. An empty path is not written, since SetAddressable with true would
        // otherwise be called for an entry that had no path.
        ChangeModuleMark(
            kPathModuleId, module, [&] { SetPathModule(*entry, module); }, [&] { return entry->m_strPath; },
            [&](const std::string& path) {
                if (!path.empty())
                    SetAddressable(*entry, true, path);
            });
        NoteEdit();
        ReloadControls();
    }
}

void AssemEntryForm::OnPathEditor()
{
    AssemEntry* entry = EditedItem();
    if (!entry)
        return;
    // The editor starts from the text in the box, which stands there without its enclosing quotes.
    // If it gives no result, neither the entry nor the box changes.
    std::string path = FromUi(m_path->text());
    if (!AuxPathDlg::EditPathField(GetHost(), "Path", EPathOptions::kLogical | EPathOptions::kPadded |
                                                          EPathOptions::kAttribute,
                                   Params(), path, nullptr, false, this))
        return;
    SetAddressable(*entry, true, path);
    NoteEdit();
    // The box was not changed by the editor, so the reload brings the new path into it.
    ReloadControls();
}

void AssemEntryForm::OnInsertM()
{
    AssemEntry* entry = EditedItem();
    if (!entry)
        return;
    AuxMInAssemDlg dialog(this);
    // The dialog works on copies, and all four values go back in one call after OK. Cancel, or
    // another entry being shown by then, leaves the descriptor as it was.
    dialog.m_nMask = entry->m_dwDescriptorMask;
    dialog.m_nAssemType = entry->m_nAssemType;
    dialog.m_nNullIndirect = entry->m_nNullIndirectHandling;
    dialog.m_nWriteAllowed = entry->m_nWriteAllowed;
    if (dialog.DoModal() != IDOK || EditedItem() != entry)
        return;
    ApplyDescriptorMarks(*entry, dialog.m_nMask, dialog.m_nAssemType, dialog.m_nNullIndirect, dialog.m_nWriteAllowed);
    NoteEdit();
    ReloadControls();
}

void AssemEntryForm::OnSizeEdited(const QString& text)
{
    AssemEntry* entry = EditedItem();
    if (!entry)
        return;
    std::vector<std::string> items;
    for (int i = 0; i < m_size->count(); ++i)
        items.push_back(FromUi(m_size->itemText(i)));
    // Typing the name of an offered parameter stores the parameter's keyword, just as choosing it
    // from the list would. Anything else is stored as the text that Take returns.
    const ChoiceText::Choice choice = ChoiceText::Take(items, FromUi(text));
    const Entry* named = EntryChoiceList::EntryAt(m_size, choice.item);
    entry->m_strSize = named ? named->GetKeyword() : choice.text;
    NoteEdit();
}

void AssemEntryForm::OnSizeChosen(int index)
{
    AssemEntry* entry = EditedItem();
    if (!entry || index < 0)
        return;
    const Entry* named = EntryChoiceList::EntryAt(m_size, index);
    // There are three cases: an item with an entry stores its keyword, <None> at index 0 stores an
    // empty size, and an item without an entry, such as "Module", stores its own text.
    entry->m_strSize = named ? named->GetKeyword() : index == 0 ? std::string() : FromUi(m_size->itemText(index));
    NoteEdit();
}

// ---- Members ----

AssemMember* AssemEntryForm::SelectedMember() const
{
    // The rows show the members of the entry one to one, in their order.
    AssemEntry* entry = EditedItem();
    return entry ? entry->MemberAt(SelectedMemberRow()) : nullptr;
}

int AssemEntryForm::SelectedMemberRow() const
{
    // The selection is given cell by cell, so a selected row comes up several times; the first
    // cell is enough to know the row.
    const QList<QTableWidgetItem*> selected = m_members->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

// Has to follow each change to the size or the number of members. It brings m_nMemberBits, the
// size labels and the count in line with the members and then notes the edit. Sizes of "8", "16"
// and "Param3" give 24 bits. Moving a member or changing its bit offset leaves the sum alone, so
// those paths only note the edit.
void AssemEntryForm::MembersChanged(AssemEntry& entry)
{
    uint32_t bits = 0;
    for (const auto& member : entry.m_members)
        bits += SizeBits(member.m_strSize);
    entry.m_nMemberBits = static_cast<int>(bits);
    ShowSizeLabels(entry);
    m_memberCount->setText(QString::number(entry.m_members.size()));
    NoteEdit();
}

// Returns true when the boxes hold neither a reference nor a size, after telling the user and
// moving the focus to the reference. The callers then stop, so the member keeps its last values
// although the boxes are empty.
bool AssemEntryForm::RefuseEmptyMember(const char* what)
{
    const std::string reference = Trim(FromUi(m_reference->currentText()));
    if ((reference.empty() || reference == ChoiceText::kNone) && Trim(FromUi(m_memberSize->text())).empty()) {
        GetHost().ShowMessage(std::string(kFillIn) + what);
        m_reference->setFocus();
        return true;
    }
    return false;
}

void AssemEntryForm::OnReferenceChanged(const std::string& text)
{
    AssemEntry* entry = EditedItem();
    if (!entry)
        return;
    // Tested before any box or the member is touched. For a member not yet added, empty boxes are
    // no fault.
    if (m_editingMember && RefuseEmptyMember("changed."))
        return;
    std::vector<std::string> items;
    for (int i = 0; i < m_reference->count(); ++i)
        items.push_back(FromUi(m_reference->itemText(i)));
    // Typed and chosen text take the same way: the text is matched with the items, and the item
    // leads to the entry. A fixed reference or free text has no entry, and its text is then used
    // as the keyword.
    const int item = ChoiceText::FindNamedItem(items, Trim(text));
    Entry* candidate = EntryChoiceList::EntryAt(m_reference, item);
    const std::string keyword = candidate ? candidate->GetKeyword() : text;
    if (candidate)
        if (std::optional<std::string> size = SuggestedMemberSize(*candidate)) {
            // The suggested size replaces what the box held. It is left selected, so that typing
            // at once overwrites it.
            m_memberSize->setText(ToUi(*size));
            m_memberSize->selectAll();
        }
    const bool moduleList = EqualsNoCase(Trim(keyword), kModuleMemberList);
    if (moduleList)
        m_memberSize->clear();
    // A ModuleMemberList takes no size: its box has just been emptied and now takes no input. Any
    // other reference opens the box again.
    m_memberSize->setEnabled(!moduleList);

    // Without a selected member only the boxes have been prepared; the entry changes when the user
    // presses Add.
    AssemMember* member = m_editingMember ? SelectedMember() : nullptr;
    if (!member)
        return;
    // The size is read from the box only now, so that it includes a size suggested above.
    entry->UpdateMember(*member, keyword, FromUi(m_memberSize->text()), candidate, GetDocument());
    const int row = SelectedMemberRow();
    ShowMemberRow(row, *member);
    // The text is read back from the cell because ShowMemberRow may have put the display name in
    // place of the keyword. The button caption and the offset box go by what the row shows.
    ShowMemberReference(FromUi(m_members->item(row, 0)->text()));
    MembersChanged(*entry);
}

int AssemEntryForm::AddTypedMember()
{
    AssemEntry* entry = EditedItem();
    if (!entry)
        return -1;
    const std::string text = FromUi(m_reference->currentText());
    std::vector<std::string> items;
    for (int i = 0; i < m_reference->count(); ++i)
        items.push_back(FromUi(m_reference->itemText(i)));
    // The entry is looked up from the text once more, since nothing is remembered from
    // OnReferenceChanged. A display name is thereby stored as its keyword.
    Entry* candidate = EntryChoiceList::EntryAt(m_reference, ChoiceText::FindNamedItem(items, Trim(text)));
    AssemMember* member = entry->AppendMember(candidate ? candidate->GetKeyword() : text,
                                              FromUi(m_memberSize->text()), candidate, GetDocument());
    // A bit offset typed with a member that names a parameter goes with it (the rule of a
    // selected member's offset).
    const std::string reference = candidate ? candidate->GetKeyword() : Trim(text);
    // The search for "Param" also fits ProxyParam and ConstructedParam. For any other reference a
    // typed offset is dropped.
    if (!EqualsNoCase(reference, kModuleMemberList) && reference.find("Param") != std::string::npos)
        member->SetBitOffset(Trim(FromUi(m_bitOffset->text())));
    MembersChanged(*entry);
    // The member was appended, so its row is the last one.
    return static_cast<int>(entry->m_members.size()) - 1;
}

// Empties the boxes after an addition. The size box is enabled again because a ModuleMemberList
// had disabled it; the offset box keeps its state.
void AssemEntryForm::ClearTypedMember()
{
    m_reference->setCurrentIndex(m_reference->count() > 0 ? 0 : -1);
    m_reference->setEditText(m_reference->itemText(0));
    m_memberSize->clear();
    m_memberSize->setEnabled(true);
    m_bitOffset->clear();
}

void AssemEntryForm::OnMemberSelection()
{
    const int row = SelectedMemberRow();
    // When the selection is gone, the boxes change from editing a member to collecting a new one.
    if (row < 0 || !EditedItem()) {
        ResetMemberControls();
        return;
    }
    // Set before the buttons are updated, because the hooks read it to decide whether Add is
    // possible.
    m_editingMember = true;
    const std::string reference = FromUi(m_members->item(row, 0)->text());
    Control<QWidget>(kMemberCommentId)->setEnabled(true);
    // Filling the boxes by code sends no textEdited, so selecting a member does not change it.
    m_reference->setEditText(ToUi(reference));
    m_memberSize->setText(m_members->item(row, 1)->text());
    m_bitOffset->setText(m_members->item(row, 2)->text());
    m_memberSize->setEnabled(!EqualsNoCase(Trim(reference), kModuleMemberList));
    ShowMemberReference(reference);
    m_memberValues->UpdateButtons();
}

// Adapts the controls that depend on the reference. It expects the text of the row, which may be a
// display name, and the caption shows the part before the '-'.
void AssemEntryForm::ShowMemberReference(const std::string& rowText)
{
    Control<QPushButton>(kMemberCommentId)->setText(MemberComment(rowText));
    // A bit offset is given for a member that names a parameter.
    m_bitOffset->setEnabled(!EqualsNoCase(Trim(rowText), kModuleMemberList) &&
                            rowText.find("Param") != std::string::npos);
}

void AssemEntryForm::SelectMemberRow(int row)
{
    {
        // Without the blocker, selectRow would run OnMemberSelection and the call below would run
        // it again. That call is still needed, as no signal comes when the row was selected
        // already.
        const QSignalBlocker blocker(m_members);
        m_members->selectRow(row);
    }
    OnMemberSelection();
}

void AssemEntryForm::OnMemberSizeEdited()
{
    AssemEntry* entry = EditedItem();
    AssemMember* member = m_editingMember ? SelectedMember() : nullptr;
    if (!entry || !member || RefuseEmptyMember("changed."))
        return;
    // The text is stored as typed, even if it is no number; such a size then adds nothing to the
    // sum.
    member->m_strSize = FromUi(m_memberSize->text());
    m_members->item(SelectedMemberRow(), 1)->setText(m_memberSize->text());
    MembersChanged(*entry);
}

void AssemEntryForm::OnBitOffsetEdited()
{
    AssemEntry* entry = EditedItem();
    AssemMember* member = m_editingMember ? SelectedMember() : nullptr;
    if (!entry || !member || RefuseEmptyMember("changed."))
        return;
    member->SetBitOffset(FromUi(m_bitOffset->text()));
    m_members->item(SelectedMemberRow(), 2)->setText(m_bitOffset->text());
    // A bit offset does not count towards the size, so the totals are not computed again.
    NoteEdit();
}

// Removes the member from the entry and brings the totals in line. The table is not touched here;
// the refill hook builds its rows from the entry.
void AssemEntryForm::DeleteMember(int row)
{
    AssemEntry* entry = EditedItem();
    AssemMember* member = entry ? entry->MemberAt(row) : nullptr;
    if (!member)
        return;
    entry->RemoveMember(member);
    MembersChanged(*entry);
}

// MoveMember of the entry wants the gap to insert at, counted before the member is taken out.
// Moving row 1 down to row 3 therefore passes 4, while moving row 3 up to row 1 passes 1
// unchanged.
void AssemEntryForm::MoveMember(int from, int to)
{
    AssemEntry* entry = EditedItem();
    // A member moved down lands before the member after its new place.
    if (entry && entry->MoveMember(from, to > from ? to + 1 : to))
        NoteEdit();
}

void AssemEntryForm::OnMemberComment()
{
    AssemMember* member = SelectedMember();
    if (member) {
        CommentPair& comments = member->EditComments();
        EditComments(comments.before, comments.behind, "...,...,");
    }
}

void AssemEntryForm::OnDecodeReference()
{
    if (!EditedItem())
        return;
    std::string reference = Trim(FromUi(m_reference->currentText()));
    // <None> is only a caption, so the editor gets an empty reference in its place, and an empty
    // result is turned back into the caption below.
    if (EqualsNoCase(reference, ChoiceText::kNone))
        reference.clear();
    if (!AuxPathDlg::EditPathField(GetHost(), "Member Reference",
                                   EPathOptions::kLogical | EPathOptions::kAttribute, Params(), reference, nullptr,
                                   true, this))
        return;
    if (reference.empty())
        reference = ChoiceText::kNone;
    m_reference->setEditText(ToUi(reference));
    // Setting the text by code sends no signal, so the handler is called directly to look the
    // reference up and change the selected member.
    OnReferenceChanged(reference);
}

void AssemEntryForm::DropMember(int from, int to)
{
    AssemEntry* entry = EditedItem();
    if (!entry)
        return;
    // Here the target is a gap, as MoveMember counts it, and not the final row: a member dragged
    // from row 1 to gap 4 ends up at row 3. The row to select afterwards is worked out from the
    // same numbers.
    const int place = DropPlace(from, to, static_cast<int>(entry->m_members.size()));
    if (!entry->MoveMember(from, to))
        return;
    // The rows must show the new order before one is selected, since OnMemberSelection reads the
    // texts from the cells.
    FillMembers(*entry);
    NoteEdit();
    // The member dropped stays the selected one, and the member controls show it.
    SelectMemberRow(place);
}

// ---- Nested member references ----

int AssemEntryForm::AddTypedNested()
{
    AssemEntry* entry = EditedItem();
    if (!entry)
        return -1;
    const std::string text = FromUi(m_nestedEdit->text());
    // A reference the entry holds already is not added twice: its row shows it.
    const bool had = entry->HasNestedMemberReference(text);
    entry->AddNestedMemberReference(text);
    if (!had)
        NoteEdit();
    // The row is found by its text, which works for a new reference as well as for one that was
    // there before. The result is -1 if the entry holds no such reference after the call.
    for (size_t k = 0; k < entry->m_nestedRefs.size(); ++k)
        if (entry->m_nestedRefs[k]->m_strReference == text)
            return static_cast<int>(k);
    return -1;
}

// The row serves only to get the text; the entry finds the reference by it, which is enough
// because it holds each text once.
void AssemEntryForm::DeleteNested(int row)
{
    AssemEntry* entry = EditedItem();
    const QListWidgetItem* item = m_nestedList->item(row);
    if (!entry || !item)
        return;
    entry->RemoveNestedMemberReference(FromUi(item->text()));
    NoteEdit();
}

void AssemEntryForm::RefillNested()
{
    // FillNested only appends, so without this the references would appear twice.
    m_nestedList->clear();
    if (const AssemEntry* entry = EditedItem())
        FillNested(*entry);
}

void AssemEntryForm::OnNestedComment()
{
    AssemEntry* entry = EditedItem();
    const QListWidgetItem* selected = m_nestedList->currentItem();
    if (!entry || !selected)
        return;
    // The reference is looked up by the text of the selected line, and nothing happens if the
    // entry does not know it. The comments are edited in the reference itself.
    if (NestedMemberReference* nested = entry->FindNestedMemberReference(FromUi(selected->text())))
        EditComments(nested->m_comments.before, nested->m_comments.behind, "...,...,");
}

// Finds the control that stands for a field name. The descriptor box is searched by its object
// name, which is its id written as a number. A name that fits neither the descriptor nor a member
// row goes to the base form.
FieldPlace AssemEntryForm::PlaceOfField(std::string_view name) const
{
    // The row of the bits written out takes no focus: the box of the first bit does.
    if (name == "Descriptor")
        return findChild<QWidget*>(QString::number(kAllowValueEditId));
    // A member's size and reference: its row of the member list.
    if (FieldPlace row = ListPlace::Field(m_members, name, "member"))
        return row;
    return CGenericForm::PlaceOfField(name);
}

