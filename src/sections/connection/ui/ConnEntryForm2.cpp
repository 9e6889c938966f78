/*
 * Builds and runs the form of one entry of the Connection Manager section. Tables describe its
 * rows, each bound to the entry by small functions that read, store and enable a value, and the
 * constructor lays these rows out and then connects the signals. The 32 bits of the two words
 * appear as check boxes and lists that work on the entry's decoded fields. Edits made through the
 * rows, the mode list, the mark dialogs or a chosen property value end in AfterEdit, which stores
 * the entry, shows it again and reapplies the row rules. The property tree shares one value list,
 * and m_nLeaf says which property that list currently edits.
 */
#include "sections/connection/ui/ConnEntryForm2.h"
#include "model/QuestionDefault.h"

#include <QTreeWidgetItemIterator>

#include "ui/CourierFont.h"
#include "ui/Cp1252Text.h"
#include "ui/EntryChoiceList.h"
#include "ui/WholeItemsComboBox.h"
#include "document/CTARNODoc.h"
#include "document/EditStep.h"
#include "editors/ui/AuxConnPathDlg.h"
#include "editors/ui/AuxDecodeConnPathDlg.h"
#include "editors/ui/AuxMInConnCP.h"
#include "editors/ui/AuxMInConnTT.h"
#include "model/DataTypes.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "model/SectionKindHooks.h"
#include "sections/common/MarkedBits.h"
#include "sections/connection/ConnEntryEditing.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <fmt/format.h>

#include <array>
#include <span>

using namespace ConnEntryEditing;

namespace {

using Row = FieldRow<ConnEntry>;

// The cases in which a connection entry shows its controls differently.
enum class Case { Proxy, Safety, Connection, Test, Other };

// The entry kind sits above the low byte of the kind value, hence the shift by 8. Only a normal
// entry is split by its Safety flag, so a proxy stays Case::Proxy whatever m_bSafety holds. Most
// rules in this document branch on this result, so a new case must be considered in BitsOn and
// PropertyOn as well.
Case CaseOf(const ConnEntry& entry)
{
    switch (entry.GetEntryKindValue() >> 8) {
    case EK_Proxy:
        return Case::Proxy;
    case EK_Normal:
        return entry.m_bSafety ? Case::Safety : Case::Connection;
    case EK_Test:
        return Case::Test;
    default:
        return Case::Other;
    }
}

// The field is a bit number and not a mask: field 3 tests 0x8 in m_dwModuleFields. It must
// therefore stay below 32.
bool IsModule(const ConnEntry& entry, int field)
{
    return (entry.m_dwModuleFields & (1u << field)) != 0;
}

bool IsProxy(const ConnEntry& entry, const CTARNODoc&)
{
    return CaseOf(entry) == Case::Proxy;
}

// Which words a control's bits belong to.
enum class Word { Trigger, Parameters };

// The marks are a mask over the same bit positions as the encoded word, so a box or list can be
// tested with its own mask.
uint32_t Marks(const ConnEntry& entry, Word word)
{
    return word == Word::Trigger ? entry.m_dwTriggerAndTransportMarks : entry.m_dwConnectionParametersMarks;
}

// Whether the controls of bits (a mask) of word take input.
bool BitsOn(const ConnEntry& entry, Word word, uint32_t bits)
{
    const bool mode0 = entry.m_nConnectionMode == CM_Normal;
    switch (CaseOf(entry)) {
    case Case::Proxy:
        // A proxy's control is locked when the whole word is given as Module, or when a single bit
        // of its mask is marked. For example the O->T format covers bits 8 to 10 (0x700), and a
        // mark on bit 9 alone (0x200) locks the whole list.
        return !IsModule(entry, word == Word::Trigger ? CEF_TriggerAndTransport : CEF_ConnectionParameters) &&
               (Marks(entry, word) & bits) == 0;
    // The masks are compared for equality, so a list of several bits fails the test. In the
    // trigger word that leaves bit 31, the Direction list, as the one control that takes input.
    case Case::Safety:
        if (word == Word::Trigger)
            return bits == 1u << 31;
        // Only SCHEDULED, and for a client T->O MULTICAST and POINT2POINT.
        return bits == 1u << 26 || bits == 1u << 30 ||
               ((bits == 1u << 21 || bits == 1u << 22) && entry.m_nDirection == 0);
    // Any mode other than Normal Connection locks the controls of both words.
    case Case::Connection:
        if (!mode0)
            return false;
        // The NULL types of a connection exclude each other, and are set with Reconfiguration.
        if (word == Word::Parameters && bits == 1u << 16)
            return !entry.m_bAllowReconfiguration && (entry.m_nTOConnectionTypes & 1) == 0;
        // This is bit 16 mirrored: the T->O NULL box is tested against the O->T types, and the bit
        // 16 box above against the T->O types.
        if (word == Word::Parameters && bits == 1u << 20)
            return !entry.m_bAllowReconfiguration && (entry.m_nOTConnectionTypes & 1) == 0;
        return true;
    // For a test entry the trigger mask covers bits 0 to 15 and 24 to 27, so the class boxes and
    // the Application Type are locked while the trigger boxes and Direction stay open. The
    // parameter mask 0x770F covers bits 0 to 3, 8 to 10 and 12 to 14: the size boxes and both
    // format lists are locked, while the Bytes per Slot, connection types and priorities stay
    // open.
    case Case::Test:
        if (word == Word::Trigger)
            return (bits & 0x0F00FFFFu) == 0;
        return (bits & 0x770Fu) == 0;
    default:
        return true;
    }
}

// Word and mask are captured by value, and the case is worked out anew on each call. The rule
// therefore follows a change of mode, marks or Safety once the row rules are applied again.
std::function<bool(const ConnEntry&, const CTARNODoc&)> BitsRule(Word word, uint32_t bits)
{
    return [word, bits](const ConnEntry& entry, const CTARNODoc&) { return BitsOn(entry, word, bits); };
}

// A bit of a word as a box.
void SetBit(ConnEntry& entry, Word word, int bit, bool on)
{
    const uint32_t mask = 1u << bit;
    if (word == Word::Parameters) {
        // The parameters live in the entry as decoded fields (connection types, formats, bytes per
        // slot). The word is encoded from them first, one bit is changed and the result is decoded
        // again. Changing m_dwConnectionParameters alone would leave those fields, and whatever is
        // encoded from them later, at the old value.
        const uint32_t encoded = entry.EncodeConnectionParameters();
        entry.m_dwConnectionParameters = on ? encoded | mask : encoded & ~mask;
        entry.DecodeConnectionParameters();
        return;
    }
    // The trigger word is kept in two parts split at bit 24. Bit 17 (change of state) changes
    // 0x20000 in m_dwClassesAndTriggers, and bit 28 changes 0x10000000 in the reserved part. Bits
    // 24 to 27 and 31 have no box, because the Application Type and Direction lists set them
    // through fields of their own.
    uint32_t& field = bit < 24 ? entry.m_dwClassesAndTriggers : entry.m_dwTriggerAndTransportReserved;
    field = on ? field | mask : field & ~mask;
}

// Boxes read the freshly encoded word and not a stored copy, so they agree with the 32-bit text of
// a proxy, which is made from the same encoding. The shift binds tighter than the &, so the result
// is the single bit.
bool GetBit(const ConnEntry& entry, Word word, int bit)
{
    const uint32_t encoded = word == Word::Trigger ? entry.EncodeTriggerAndTransport() : entry.EncodeConnectionParameters();
    return (encoded >> bit & 1u) != 0;
}

// One check box over one bit. The bit is a position from 0 to 31, which BoxRows turns into a mask,
// and the id is the control id under which the form finds the box.
struct WordBox {
    Word word;
    int bit;
    int id;
    const char* caption;
};

// The boxes of the words by group, each group laid out in its own grid.
constexpr std::array<WordBox, 16> kClassBoxes = {{
    {Word::Trigger, 0, 1354, "Class 0: null"},
    {Word::Trigger, 1, 1355, "Class 1: duplicate detect"},
    {Word::Trigger, 2, 1356, "Class 2: acknowledged"},
    {Word::Trigger, 3, 1357, "Class 3: verified"},
    {Word::Trigger, 4, 1254, "Class 4: non-blocking"},
    {Word::Trigger, 5, 1255, "Class 5: non-blocking, fragmenting"},
    {Word::Trigger, 6, 1256, "Class 6: multicast, fragmenting"},
    {Word::Trigger, 7, 1257, "Class 7: reserved"},
    {Word::Trigger, 8, 1258, "Class 8: reserved"},
    {Word::Trigger, 9, 1259, "Class 9: reserved"},
    {Word::Trigger, 10, 1260, "Class 10: reserved"},
    {Word::Trigger, 11, 1261, "Class 11: reserved"},
    {Word::Trigger, 12, 1262, "Class 12: reserved"},
    {Word::Trigger, 13, 1263, "Class 13: reserved"},
    {Word::Trigger, 14, 1264, "Class 14: reserved"},
    {Word::Trigger, 15, 1265, "Class 15: reserved"},
}};
// The first eight entries are bits 16 to 23 and the last three are bits 28 to 30. The constructor
// cuts the table at index 8 to place the two parts in different columns, so a box added to the
// first part moves that cut.
constexpr std::array<WordBox, 11> kTriggerBoxes = {{
    {Word::Trigger, 16, 1266, "cyclic"},
    {Word::Trigger, 17, 1267, "change of state"},
    {Word::Trigger, 18, 1268, "application"},
    {Word::Trigger, 19, 1269, "reserved (Bit 19)"},
    {Word::Trigger, 20, 1270, "reserved (Bit 20)"},
    {Word::Trigger, 21, 1271, "reserved (Bit 21)"},
    {Word::Trigger, 22, 1272, "reserved (Bit 22)"},
    {Word::Trigger, 23, 1273, "reserved (Bit 23)"},
    {Word::Trigger, 28, 1302, "Bit 28"},
    {Word::Trigger, 29, 1303, "Bit 29"},
    {Word::Trigger, 30, 1304, "Bit 30"},
}};
// One direction each: size, connection types, priorities; then the reserved bits.
constexpr std::array<WordBox, 10> kOTBoxes = {{
    {Word::Parameters, 0, 1275, "fixed size supported**"},
    {Word::Parameters, 1, 1276, "variable size supported**"},
    {Word::Parameters, 16, 1283, "NULL"},
    {Word::Parameters, 17, 1285, "MULTICAST"},
    {Word::Parameters, 18, 1284, "POINT2POINT"},
    {Word::Parameters, 19, 1286, "reserved (Bit 19)"},
    {Word::Parameters, 24, 1287, "LOW"},
    {Word::Parameters, 25, 1289, "HIGH"},
    {Word::Parameters, 26, 1288, "SCHEDULED"},
    {Word::Parameters, 27, 1290, "URGENT"},
}};
// The same order as for O->T. The size bits lie 2 higher (0 becomes 2) and the types and
// priorities 4 higher (16 becomes 20, 24 becomes 28).
constexpr std::array<WordBox, 10> kTOBoxes = {{
    {Word::Parameters, 2, 1277, "fixed size supported**"},
    {Word::Parameters, 3, 1278, "variable size supported**"},
    {Word::Parameters, 20, 1291, "NULL"},
    {Word::Parameters, 21, 1293, "MULTICAST"},
    {Word::Parameters, 22, 1292, "POINT2POINT"},
    {Word::Parameters, 23, 1294, "reserved (Bit 23)"},
    {Word::Parameters, 28, 1295, "LOW"},
    {Word::Parameters, 29, 1297, "HIGH"},
    {Word::Parameters, 30, 1296, "SCHEDULED"},
    {Word::Parameters, 31, 1298, "URGENT"},
}};
// These are the single bits left over between the format fields, which take bits 8 to 10 and 12 to
// 14.
constexpr std::array<WordBox, 2> kReservedBoxes = {{
    {Word::Parameters, 11, 1305, "reserved (Bit 11)"},
    {Word::Parameters, 15, 1306, "reserved (Bit 15)"},
}};

// A list of a word's field: its bits and the entry's value of it.
struct WordList {
    Word word;
    // The field covers width bits from bit low upwards. These two give the mask by which the list
    // is locked and its marks are found.
    int low;
    int width;
    int id;
    const char* label;
    // The decoded member that holds the value, already shifted down, so that it equals the index
    // of the item in the list.
    int ConnEntry::*value;
    std::vector<const char*> items;
};

// The position of an item is the value stored, so the reserved items must stay as place holders.
// Eight items cover all values of the 3-bit field.
const std::vector<const char*> kFormats = {"connection is pure data and is modeless",
                                           "use 0 data length packet to indicate idle mode",
                                           "reserved (2)",
                                           "heartbeat",
                                           "32-bit run/idle header",
                                           "Safety",
                                           "reserved (6)",
                                           "reserved (7)"};
// Again the index is what gets stored: "4 bytes" is index 2, and four items fill the 2-bit field.
const std::vector<const char*> kBytes = {"1 byte", "2 bytes", "4 bytes", "8 bytes"};

// The constructor takes these lists by index: 0 and 1 for the trigger word, then 2 and 4 for O->T
// and 3 and 5 for T->O. PlaceOfField takes the first list of a word. A changed order would put
// lists under the wrong heading without any error. The array is built on the first call and then
// shared.
const std::array<WordList, 6>& WordLists()
{
    static const std::array<WordList, 6> lists = {{
        {Word::Trigger, 24, 4, ConnEntryForm2::kApplicationTypeId, "Application Type", &ConnEntry::m_nApplicationType,
         {"<Not Specified>", "Listen-Only", "Input-Only", "Exclusive-Owner", "Redundant-Owner"}},
        {Word::Trigger, 31, 1, ConnEntryForm2::kDirectionId, "Direction", &ConnEntry::m_nDirection, {"Client", "Server"}},
        {Word::Parameters, 4, 2, ConnEntryForm2::kOTBytesId, "O->T Bytes per Slot", &ConnEntry::m_nOTBytesPerSlot, kBytes},
        {Word::Parameters, 6, 2, ConnEntryForm2::kTOBytesId, "T->O Bytes per Slot", &ConnEntry::m_nTOBytesPerSlot, kBytes},
        {Word::Parameters, 8, 3, ConnEntryForm2::kOTFormatId, "O->T Real Time Format", &ConnEntry::m_nOTRealTimeFormat,
         kFormats},
        {Word::Parameters, 12, 3, ConnEntryForm2::kTOFormatId, "T->O Real Time Format", &ConnEntry::m_nTORealTimeFormat,
         kFormats},
    }};
    return lists;
}

// For the O->T format (low 8, width 3) this gives (8 - 1) << 8 = 0x700, and for Direction (low 31,
// width 1) 0x80000000. The width must stay below 32, or the shift is undefined.
uint32_t FieldBits(const WordList& list)
{
    return ((1u << list.width) - 1u) << list.low;
}

std::vector<Row> BoxRows(std::span<const WordBox> boxes)
{
    std::vector<Row> rows;
    for (const WordBox& box : boxes) {
        // Word and bit are copied out of the box so that the row's functions hold values. A
        // captured reference to the loop variable would dangle as soon as the rows are used after
        // the loop.
        const Word word = box.word;
        const int bit = box.bit;
        rows.push_back(Row{.label = box.caption, .kind = FieldKind::Check, .id = box.id,
                           .flag = {[word, bit](const ConnEntry& entry) { return GetBit(entry, word, bit); },
                                    [word, bit](ConnEntry& entry, bool on) { SetBit(entry, word, bit, on); }},
                           .enabled = BitsRule(word, 1u << bit)});
    }
    return rows;
}

Row ListRow(const WordList& list)
{
    const auto value = list.value;
    const bool direction = list.id == ConnEntryForm2::kDirectionId;
    Row row;
    row.label = list.label;
    row.kind = FieldKind::Choice;
    row.id = list.id;
    // The list shows the field directly, since item index and field value are the same number.
    row.choice = {[value](const ConnEntry& entry) { return entry.*value; },
                  [value, direction, count = static_cast<int>(list.items.size())](ConnEntry& entry, int index) {
                      // ShowMarkItems may append one more item that shows the marked bits. Its
                      // index equals count, so it falls out here and choosing it leaves the field
                      // as it was. An index of -1, for no selection, is dropped too.
                      if (index < 0 || index >= count)
                          return;
                      // A change of direction goes through ApplyDirection and not through the
                      // plain assignment that suffices for the other lists.
                      if (direction)
                          ApplyDirection(entry, index);
                      else
                          entry.*value = index;
                  }};
    row.items = list.items;
    // The mask of the whole field goes into the rule, so for a proxy one marked bit of the field
    // locks the list.
    row.enabled = BitsRule(list.word, FieldBits(list));
    return row;
}

// The comments of a line of the entry (ConnCommentGroup), labelled label.
CommentBinding<ConnEntry> LineComments(int group, const char* label)
{
    // The returned CommentRef points into the entry, so it is good only as long as that entry
    // lives. The label is captured as a pointer, which is why it has to be a string literal or
    // something else that outlives the row.
    return {[group](ConnEntry& entry) {
                const auto k = static_cast<size_t>(group);
                return CommentRef{&entry.m_lineComments[k].before, &entry.m_lineComments[k].behind};
            },
            [label](const ConnEntry&) { return std::string(label); }};
}

// Ties a row's "insert "Module"" box to one bit of m_dwModuleFields. Reading and writing take the
// same field number, one of the CEF_ values.
FlagBinding<ConnEntry> ModuleMark(int field)
{
    return {[field](const ConnEntry& entry) { return IsModule(entry, field); },
            [field](ConnEntry& entry, bool on) { SetModule(entry, field, on); }};
}

bool SafetyFieldsOn(const ConnEntry& entry, const CTARNODoc&)
{
    return CaseOf(entry) == Case::Safety;
}

// The ASYNC list: "<Not Specified>" for an empty text, the value plus one for 0 and 1.
int AsyncItem(const ConnEntry& entry)
{
    // An empty text gives item 0, "0" gives item 1 (synchronous) and "1" gives item 2
    // (asynchronous). Any other number, or a text that does not parse, gives -1, so the list
    // selects nothing and does not pretend a value. The row's setter runs the other way: index 2
    // stores "1", and index 0 stores the empty text.
    if (Trim(entry.m_strAsync).empty())
        return 0;
    bool ok = true;
    const uint32_t value = NumberParsing::ParseUInt32(entry.m_strAsync, ok);
    return ok && value <= 1 ? static_cast<int>(value) + 1 : -1;
}

const Row kEntryRows[] = {
    // The mode is stored once its question is answered (OnModeChosen).
    {.label = "Connection Mode", .kind = FieldKind::Custom, .id = ConnEntryForm2::kModeId,
     .enabled = [](const ConnEntry& entry, const CTARNODoc&) { return CaseOf(entry) == Case::Connection; },
     .make = [](QWidget* parent) {
         auto* list = new WholeItemsComboBox(parent);
         // The index of an item is the connection mode itself: ShowEntry sets the index from
         // m_nConnectionMode and OnModeChosen compares it with the CM_ values. The order must
         // therefore follow those values.
         list->addItems({QStringLiteral("Normal Connection"), QStringLiteral("Ping a device"),
                         QStringLiteral("Configure only")});
         return list;
     },
     // Beside its label the mode would take the width of the columns of the marks and buttons.
     .controlBelow = true},
    {.label = "Safety", .kind = FieldKind::Check, .id = ConnEntryForm2::kSafetyId,
     .flag = {[](const ConnEntry& entry) { return entry.m_bSafety != 0; }, nullptr},
     .enabled = [](const ConnEntry& entry, const CTARNODoc&) {
         // A Safety entry keeps the box open so that it can be switched back. Any other entry has
         // to be in Normal Connection mode.
         return CaseOf(entry) == Case::Safety || entry.m_nConnectionMode == CM_Normal;
     },
     .shown = [](const ConnEntry& entry, const CTARNODoc& doc) {
         // An ordinary connection shows the box only in a document marked as Safety, while an
         // entry that already is Safety shows it in either case.
         return CaseOf(entry) == Case::Safety || (CaseOf(entry) == Case::Connection && doc.m_bSafety);
     }},
    {.label = "Default Safety", .kind = FieldKind::Check, .id = ConnEntryForm2::kDefaultSafetyId,
     .flag = {[](const ConnEntry& entry) { return entry.m_bDefaultSafety != 0; },
              [](ConnEntry& entry, bool on) { entry.m_bDefaultSafety = on ? 1 : 0; }},
     .shown = SafetyFieldsOn},
    {.label = "Connection Name", .id = ConnEntryForm2::kNameId, .commentId = 1250,
     .mark = {"insert \"Module\"", ConnEntryForm2::kNameModuleId}, .text = Bind::String<ConnEntry>(&ConnEntry::m_strName),
     .marked = ModuleMark(CEF_Name), .comments = LineComments(CCG_Name, "...,"),
     .enabled = [](const ConnEntry& entry, const CTARNODoc&) { return CaseOf(entry) != Case::Test; },
     .markShown = IsProxy},
    {.label = "Help String", .id = ConnEntryForm2::kHelpId, .commentId = 1251,
     .mark = {"insert \"Module\"", ConnEntryForm2::kHelpModuleId}, .text = Bind::String(&ConnEntry::m_strHelp),
     .marked = ModuleMark(CEF_Help), .comments = LineComments(CCG_Help, "...,"), .markShown = IsProxy},
    {.label = "Path", .id = ConnEntryForm2::kPathId, .commentId = 1252,
     .mark = {"insert \"Module\"", ConnEntryForm2::kPathModuleId},
     .button = {"Create/Decode Path", ConnEntryForm2::kPathEditorId}, .text = Bind::Text(&ConnEntry::m_strPath),
     .marked = ModuleMark(CEF_Path), .comments = LineComments(CCG_Path, "...,"),
     .enabled = [](const ConnEntry& entry, const CTARNODoc&) {
         // A ping has no path to edit, and for a test entry the path is locked as well. The mode
         // is looked at only for an ordinary connection.
         const Case shown = CaseOf(entry);
         return shown != Case::Test && !(shown == Case::Connection && entry.m_nConnectionMode == CM_PingDevice);
     },
     .markShown = IsProxy},
};

// The heading and the text of each word.
const Row kTriggerRows[] = {
    {.label = "Trigger and Transport", .kind = FieldKind::Heading, .commentId = ConnEntryForm2::kTriggerCommentId,
     .comments = LineComments(CCG_TriggerAndTransport, "...,")},
    {.label = "Bits 31 to 0", .kind = FieldKind::ReadOnly, .id = ConnEntryForm2::kTriggerTextId,
     .labelId = 1762, .mark = {"insert \"Module\"", ConnEntryForm2::kTriggerModuleId},
     .button = {"Insert M", ConnEntryForm2::kTriggerMarksId},
     .text = {[](const ConnEntry& entry) {
                  // The text is made anew from the encoded word, its marks and the Module flag at
                  // each load. There is no setter, because the word changes through the boxes, the
                  // lists and the mark dialog.
                  return WordText(entry.EncodeTriggerAndTransport(), entry.m_dwTriggerAndTransportMarks,
                                  IsModule(entry, CEF_TriggerAndTransport));
              },
              nullptr},
     .marked = ModuleMark(CEF_TriggerAndTransport), .shown = IsProxy, .markShown = IsProxy,
     // The 32 bits are read whole, on a line of their own.
     .controlBelow = true},
};
// As in kTriggerRows, the heading must stay the first row: the constructor puts row 0 in a grid of
// its own and the remaining rows in the next one.
const Row kParametersRows[] = {
    {.label = "Connection Parameters", .kind = FieldKind::Heading, .commentId = ConnEntryForm2::kParametersCommentId,
     .comments = LineComments(CCG_ConnectionParameters, "...,")},
    {.label = "Bits 31 to 0", .kind = FieldKind::ReadOnly, .id = ConnEntryForm2::kParametersTextId,
     .labelId = 1763, .mark = {"insert \"Module\"", ConnEntryForm2::kParametersModuleId},
     .button = {"Insert M", ConnEntryForm2::kParametersMarksId},
     .text = {[](const ConnEntry& entry) {
                  return WordText(entry.EncodeConnectionParameters(), entry.m_dwConnectionParametersMarks,
                                  IsModule(entry, CEF_ConnectionParameters));
              },
              nullptr},
     .marked = ModuleMark(CEF_ConnectionParameters), .shown = IsProxy, .markShown = IsProxy,
     .controlBelow = true},
};
// A Safety entry shows the box but cannot change it. The missing setter is deliberate to the flow:
// OnRowEdited stores the change through ApplyReconfiguration.
const Row kReconfigurationRows[] = {
    {.label = "allow Reconfiguration", .kind = FieldKind::Check, .id = ConnEntryForm2::kReconfigurationId,
     .flag = {[](const ConnEntry& entry) { return entry.m_bAllowReconfiguration != 0; }, nullptr},
     .enabled = [](const ConnEntry& entry, const CTARNODoc&) {
         return CaseOf(entry) == Case::Connection && entry.m_nConnectionMode == CM_Normal;
     },
     .shown = [](const ConnEntry& entry, const CTARNODoc&) {
         return CaseOf(entry) == Case::Connection || CaseOf(entry) == Case::Safety;
     }},
};
// Item 0 of the ASYNC list clears the text, and the two others store their index less one, the
// reverse of AsyncItem.
const Row kSafetyRows[] = {
    {.label = "Safety ASYNC", .kind = FieldKind::Choice, .id = ConnEntryForm2::kAsyncId, .labelId = 1786,
     .commentId = 1788,
     .choice = {AsyncItem,
                [](ConnEntry& entry, int index) { entry.m_strAsync = index > 0 ? fmt::format("{}", index - 1) : ""; }},
     .comments = LineComments(CCG_Async, "...,"), .items = {"<Not Specified>", "synchronous", "asynchronous"},
     .enabled = SafetyFieldsOn},
    {.label = "Max Consumer Number", .id = ConnEntryForm2::kMaxConsumerNumberId, .labelId = 1790, .commentId = 1789,
     .text = Bind::Text(&ConnEntry::m_strMaxConsumerNumber), .comments = LineComments(CCG_MaxConsumerNumber, "...,"),
     .enabled = SafetyFieldsOn},
};

// ---- The property tree ----

struct Property {
    // Entries of one group must stand next to each other, since the constructor opens a new top
    // item in the tree whenever this name changes.
    const char* group;
    const char* leaf;
    // The index of the property's text in the entry's m_strSlotTexts.
    int slot;
    // The index into m_lineComments. Properties on the same line of the entry share it, so RPI,
    // Size and Format of one direction edit one and the same comment.
    int commentGroup;
    const char* caption;
    // Shown while the slot is empty. A null pointer means that the edit simply stays empty and
    // that the list gets no such item.
    const char* placeholder;
    // The data type of the candidates; not specified for every candidate.
    int dataType;
    // The text goes through ToUi, so the micro sign is given as a single byte. The hex escape ends
    // before the "s", which is no hex digit.
    const char* units;
};

// The position in this table is the leaf number that the tree items carry and m_nLeaf holds.
// PlaceOfField has a list of names in the same order, so a property moved here must be moved there
// too.
constexpr std::array<Property, 10> kProperties = {{
    {"O->T", "RPI", CRS_OTRpi, CCG_OTLine, "Comment\n(O->T)", "<No Constraints>", DT_UDINT, "[\xB5s]"},
    {"O->T", "Size", CRS_OTSize, CCG_OTLine, "Comment\n(O->T)", "<Size of O->T format>", DT_UINT, "[bytes]"},
    {"O->T", "Format", CRS_OTFormat, CCG_OTLine, "Comment\n(O->T)", "<Not Specified>", DT_NotSpecified, ""},
    {"T->O", "RPI", CRS_TORpi, CCG_TOLine, "Comment\n(T->O)", "<No Constraints>", DT_UDINT, "[\xB5s]"},
    {"T->O", "Size", CRS_TOSize, CCG_TOLine, "Comment\n(T->O)", "<Size of T->O format>", DT_UINT, "[bytes]"},
    {"T->O", "Format", CRS_TOFormat, CCG_TOLine, "Comment\n(T->O)", "<Not Specified>", DT_NotSpecified, ""},
    {"Configuration", "Proxy Size", CRS_ProxyConfigSize, CCG_ProxyConfigLine, "Comment\n(Proxy Cfg.)", nullptr, DT_UINT,
     "[bytes]"},
    {"Configuration", "Proxy Format", CRS_ProxyConfigFormat, CCG_ProxyConfigLine, "Comment\n(Proxy Cfg.)",
     "<Not Specified>", DT_NotSpecified, ""},
    {"Configuration", "Target Size", CRS_TargetConfigSize, CCG_TargetConfigLine, "Comment\n(Target Cfg.)", nullptr,
     DT_UINT, "[bytes]"},
    {"Configuration", "Target Format", CRS_TargetConfigFormat, CCG_TargetConfigLine, "Comment\n(Target Cfg.)",
     "<Not Specified>", DT_NotSpecified, ""},
}};

// Whether the value of a property takes input: the RPIs and formats of ConnectivityTestConnect1,
// every property of a Normal Connection, none while pinging, the configuration while configuring.
bool PropertyOn(const ConnEntry& entry, int leaf)
{
    // The leaf must be a valid index of kProperties, as there is no check here. EnableValueList
    // tests for -1 before it calls.
    const int slot = kProperties[static_cast<size_t>(leaf)].slot;
    if (CaseOf(entry) == Case::Test)
        return slot == CRS_OTRpi || slot == CRS_OTFormat || slot == CRS_TORpi || slot == CRS_TOFormat;
    switch (entry.m_nConnectionMode) {
    case CM_Normal:
        return true;
    case CM_PingDevice:
        return false;
    default:
        // The comparison is by slot number, so it depends on the configuration slots being
        // numbered up to CRS_TargetConfigFormat and those of the two directions after it. A slot
        // inserted into the CRS_ values can change what is editable here.
        return slot <= CRS_TargetConfigFormat;
    }
}

}  // namespace

// The page is built from top to bottom and the signals are connected at the end, so filling the
// tree and the lists does not run the handlers on a form that is half made.
ConnEntryForm2::ConnEntryForm2(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindConnectionManager), parent)
{
    setObjectName(QStringLiteral("ConnEntryForm2"));
    QWidget* page = MakeScrollPage();
    auto* layout = new QVBoxLayout(page);
    m_header = AddHeaderLine(layout, page, kHeaderId, kKeywordCommentId,
                             {[](ConnEntry& entry) {
                                  return CommentRef{&entry.m_keywordComments.before, &entry.m_keywordComments.behind};
                              },
                              [](const ConnEntry& entry) { return entry.GetKeyword() + " ="; }});
    auto* entryGrid = new QGridLayout;
    // Name and Help String take the width beside them that the Path's button leaves.
    AddRows(entryGrid, page, kEntryRows, 0, {.controlsTakeButtonColumn = true});
    layout->addLayout(entryGrid);

    // A grid of rows in a group of the page.
    auto addGrid = [this](QBoxLayout* into, QWidget* parent, std::span<const Row> rows) {
        // The rows are often a temporary vector from BoxRows, which ends with the calling
        // statement, so the span must not be kept. The grid is returned so that the caller can set
        // its stretch.
        auto* grid = new QGridLayout;
        AddRows(grid, parent, rows);
        into->addLayout(grid);
        return grid;
    };
    auto* trigger = new QGroupBox(page);
    auto* triggerLayout = new QVBoxLayout(trigger);
    // The heading with its Comment, then the text in a grid of its own (it needs the width).
    // The heading takes the width; its Comment button keeps its own, as on the other lines.
    addGrid(triggerLayout, trigger, std::span(kTriggerRows).first(1))->setColumnStretch(0, 1);
    addGrid(triggerLayout, trigger, std::span(kTriggerRows).subspan(1));
    auto* triggerBoxes = new QHBoxLayout;
    // Sixteen class boxes in two columns of eight: the first holds classes 0 to 7, the second 8 to
    // 15.
    for (size_t column = 0; column < 2; ++column)
        addGrid(triggerBoxes, trigger, BoxRows(std::span(kClassBoxes).subspan(column * 8, 8)));
    triggerLayout->addLayout(triggerBoxes);
    auto* triggerMore = new QHBoxLayout;
    addGrid(triggerMore, trigger, BoxRows(std::span(kTriggerBoxes).first(8)));
    auto* typeAndDirection = new QVBoxLayout;
    addGrid(typeAndDirection, trigger, std::vector<Row>{ListRow(WordLists()[0]), ListRow(WordLists()[1])});
    addGrid(typeAndDirection, trigger, BoxRows(std::span(kTriggerBoxes).subspan(8)));
    triggerMore->addLayout(typeAndDirection);
    triggerLayout->addLayout(triggerMore);
    layout->addWidget(trigger);

    auto* parameters = new QGroupBox(page);
    auto* parametersLayout = new QVBoxLayout(parameters);
    addGrid(parametersLayout, parameters, std::span(kParametersRows).first(1))->setColumnStretch(0, 1);
    addGrid(parametersLayout, parameters, std::span(kParametersRows).subspan(1));
    auto* directions = new QHBoxLayout;
    // The number is the index in WordLists of the direction's Bytes per Slot list, and its format
    // list lies two further on. O->T takes lists 2 and 4, T->O lists 3 and 5.
    for (auto [label, boxes, first] : {std::tuple{"O->T", std::span<const WordBox>(kOTBoxes), 2},
                                       std::tuple{"T->O", std::span<const WordBox>(kTOBoxes), 3}}) {
        auto* group = new QGroupBox(QString::fromLatin1(label), parameters);
        auto* column = new QVBoxLayout(group);
        addGrid(column, group, BoxRows(boxes));
        addGrid(column, group, std::vector<Row>{ListRow(WordLists()[static_cast<size_t>(first)]),
                                                ListRow(WordLists()[static_cast<size_t>(first + 2)])});
        directions->addWidget(group);
    }
    parametersLayout->addLayout(directions);
    auto* reserved = new QHBoxLayout;
    addGrid(reserved, parameters, BoxRows(kReservedBoxes));
    addGrid(reserved, parameters, kReconfigurationRows);
    parametersLayout->addLayout(reserved);
    for (const char* note : {"*If more than one Class or Trigger Mode is selected, the user may be asked which one to "
                             "use by a tool",
                             "**In the case of several checkmarks, the user may be asked which one to use by a tool"}) {
        auto* label = new QLabel(QString::fromLatin1(note), parameters);
        label->setWordWrap(true);
        parametersLayout->addWidget(label);
    }
    layout->addWidget(parameters);

    // The properties: the tree, the value list with its unit and the comment of the line.
    auto* properties = new QGroupBox(QStringLiteral("Properties"), page);
    auto* propertiesLayout = new QHBoxLayout(properties);
    m_properties = Named(new QTreeWidget(properties), kPropertiesId);
    m_properties->setHeaderHidden(true);
    m_properties->setMinimumHeight(200);
    QTreeWidgetItem* group = nullptr;
    for (size_t leaf = 0; leaf < kProperties.size(); ++leaf) {
        const Property& property = kProperties[leaf];
        if (!group || group->text(0) != QString::fromLatin1(property.group)) {
            group = new QTreeWidgetItem(m_properties, {QString::fromLatin1(property.group)});
            // A group carries -1 instead of a leaf number, so selecting it clears the value list
            // through SelectProperty, and PlaceOfField cannot mistake it for a property.
            group->setData(0, Qt::UserRole, -1);
            group->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(group, {QString::fromLatin1(property.leaf)});
        item->setData(0, Qt::UserRole, static_cast<int>(leaf));
    }
    m_properties->expandAll();
    propertiesLayout->addWidget(m_properties, 1);
    auto* valueColumn = new QVBoxLayout;
    valueColumn->addWidget(new QLabel(QStringLiteral("Value/Reference"), properties));
    m_value = Named(new QComboBox(properties), kValueId);
    m_value->setEditable(true);
    // Without this, Enter in the edit would add the typed text as an item, and the list would then
    // offer a value that no entry stands behind.
    m_value->setInsertPolicy(QComboBox::NoInsert);
    m_value->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    valueColumn->addWidget(m_value);
    m_units = Named(new QLabel(properties), kUnitsId);
    valueColumn->addWidget(m_units);
    m_propertyComment = Named(new QPushButton(FieldRowSet::CommentCaption(), properties), kPropertyCommentId);
    valueColumn->addWidget(m_propertyComment);
    valueColumn->addStretch();
    propertiesLayout->addLayout(valueColumn, 1);
    layout->addWidget(properties);

    auto* safety = Named(new QGroupBox(QStringLiteral("Safety specific"), page), kSafetyGroupId);
    addGrid(new QVBoxLayout(safety), safety, kSafetyRows);
    layout->addWidget(safety);
    layout->addStretch();

    // The lists keep a modest width instead of growing to their longest item, such as the texts of
    // the real time formats.
    for (const WordList& list : WordLists())
        Control<QComboBox>(list.id)->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The word texts are read digit by digit: in a fixed font, whole.
    for (int id : {kTriggerTextId, kParametersTextId}) {
        auto* text = Control<QLineEdit>(id);
        text->setFont(CourierFont());
        // Room for 37 digits, five more than the 32 bits need.
        text->setMinimumWidth(QFontMetrics(text->font()).horizontalAdvance(QString(37, QLatin1Char('0'))));
    }
    // The signal activated comes from the user's choice and not from setCurrentIndex, so ShowEntry
    // can set the mode without the question being asked. For the same reason the value list below
    // uses activated and textEdited.
    connect(Control<QComboBox>(kModeId), &QComboBox::activated, this,
            AsAct("ConnEntryForm2::OnSelChangeMode", [this] { OnModeChosen(); }));
    connect(m_properties, &QTreeWidget::currentItemChanged, this,
            AsAct<QTreeWidgetItem*>("ConnEntryForm2::OnPropertySelChanged", [this](QTreeWidgetItem* item) {
                // The item is null when the selection is cleared, as LoadControls does, and this
                // then counts as no property.
                SelectProperty(item ? item->data(0, Qt::UserRole).toInt() : -1);
            }));
    connect(m_value, &QComboBox::activated, this,
            AsAct<int>("ConnEntryForm2::OnValueSelChange", [this](int index) { OnValueChosen(index); }));
    connect(m_value->lineEdit(), &QLineEdit::textEdited, this,
            AsAct<const QString&>("ConnEntryForm2::OnValueEditChange", [this](const QString& text) { OnValueEdited(text); }));
    ActOnClick(kPropertyCommentId, "ConnEntryForm2::OnPropertyComment", [this] { OnPropertyComment(); });
    ActOnClick(kTriggerMarksId, "ConnEntryForm2::OnInsertMTriggerAndTransport", [this] { OnInsertMTriggerAndTransport(); });
    ActOnClick(kParametersMarksId, "ConnEntryForm2::OnInsertMConnectionParameters",
            [this] { OnInsertMConnectionParameters(); });
    ActOnClick(kPathEditorId, "ConnEntryForm2::OnCreateDecodePath", [this] { OnCreateDecodePath(); });
}

// ---- Showing ----

void ConnEntryForm2::LoadControls()
{
    const ConnEntry* entry = EditedItem();
    std::string header = "[Connection Manager] Entry - ";
    // The instance goes into the section name when it is not 0: instance 2 gives "[Connection
    // Manager2] Entry - " followed by the entry's keyword.
    if (entry && entry->m_nInstance != 0)
        header = fmt::format("[Connection Manager{}] Entry - ", entry->m_nInstance);
    m_header->setText(ToUi(header + (entry ? entry->GetKeyword() : std::string())));
    // Clearing the current item runs SelectProperty(-1) if a property was selected. The lines
    // after it reset the same state for the case that nothing was selected, when no signal comes.
    // A leaf left over from the entry shown before would otherwise edit the new one.
    m_properties->setCurrentItem(nullptr);
    m_properties->clearSelection();
    m_nLeaf = -1;
    m_value->clear();
    m_units->clear();
    m_propertyComment->setText(FieldRowSet::CommentCaption());
    ShowEntry();
}

void ConnEntryForm2::ShowEntry()
{
    const ConnEntry* entry = EditedItem();
    if (!entry)
        return;
    // OnModeChosen needs the mode as last shown, both to notice a real change and to put the list
    // back when the user declines.
    m_nShownMode = entry->m_nConnectionMode;
    // The mode row is a custom control without a binding, so its value is set here.
    Control<QComboBox>(kModeId)->setCurrentIndex(entry->m_nConnectionMode);
    ShowMarkItems(*entry);
    // The group is also open for an ordinary connection of a Safety document, although its rows
    // carry their own rule, SafetyFieldsOn, which asks for a Safety entry.
    Control<QWidget>(kSafetyGroupId)->setEnabled(CaseOf(*entry) == Case::Safety ||
                                                 (CaseOf(*entry) == Case::Connection && GetDocument()->m_bSafety));
    EnableValueList();
}

// A proxy's list whose bits are marked gets an extra item that shows the marks, and that item is
// selected. It replaces the selection the row has loaded, which is why AfterEdit loads the rows
// before it calls ShowEntry.
void ConnEntryForm2::ShowMarkItems(const ConnEntry& entry)
{
    for (const WordList& list : WordLists()) {
        auto* box = Control<QComboBox>(list.id);
        const QSignalBlocker hold(box);
        // The extra item of the previous call goes first. Otherwise each edit would add one more,
        // and the text of old marks would stay in the list.
        while (box->count() > static_cast<int>(list.items.size()))
            box->removeItem(box->count() - 1);
        const uint32_t marks = list.word == Word::Trigger ? entry.m_dwTriggerAndTransportMarks
                                                          : entry.m_dwConnectionParametersMarks;
        // Without marks the list keeps its plain items and the value the row has loaded.
        if ((marks & FieldBits(list)) == 0)
            continue;
        // The application type shows its marked bits and no value, the other fields their bits.
        std::string text = "M";
        if (list.id == kApplicationTypeId)
            text = MarkedFieldText(0, marks, list.low, list.width);
        else if (list.id != kDirectionId)
            text = MarkedFieldText(entry.EncodeConnectionParameters(), marks, list.low, list.width);
        // The new item's index equals the number of plain items, the index that the setter in
        // ListRow refuses. The mark text can thus be shown without ever being stored as a value.
        box->addItem(ToUi(text));
        box->setCurrentIndex(box->count() - 1);
    }
}

// The value list refers to entries, which OnValueChosen reads back through EntryAt. An item that
// goes away has to leave the list, or a later choice would reach a dead entry.
void ConnEntryForm2::ForgetItem(EDSItem* item)
{
    EntryChoiceList::Drop(m_value, item);
}

// ---- Edits ----

void ConnEntryForm2::OnRowEdited(int id)
{
    ConnEntry* entry = EditedItem();
    if (!entry)
        return;
    // Not every row is a button. The pointer is tested before use, and checked is read only by the
    // two rows below.
    const auto* box = Control<QAbstractButton>(id);
    const bool checked = box && box->isChecked();
    // Safety and allow Reconfiguration have no setter in their rows, so this is where their change
    // reaches the entry. It must happen before AfterEdit, which loads the rows from the entry and
    // would show the old state again.
    if (id == kSafetyId)
        ApplySafety(*entry, checked);
    else if (id == kReconfigurationId)
        ApplyReconfiguration(*entry, checked);
    if (id == kNameId || id == kNameModuleId) {
        if (id == kNameModuleId)
            ReloadControls();
        UpdateItemInTree();
    }
    AfterEdit();
}

void ConnEntryForm2::StoreConnection(ConnEntry& entry)
{
    CTARNODoc& doc = *GetDocument();
    // Looked up before StoreEdit runs, since that call may itself add the section and the test
    // below would then find it.
    Section* main = doc.FindSection(kSectionKindConnectionManager, 0);
    // The plain way serves almost every edit. The step below is taken when the section does not
    // exist yet, the entry is a normal one with Default Safety set and the document is marked as
    // Safety: in that case storing may make the section.
    if (main || entry.GetEntryKindValue() != EntryKindValue(EK_Normal) || !doc.m_bSafety || !entry.m_bDefaultSafety) {
        StoreEdit(doc, entry);
        return;
    }
    // The section is made: that is a step, whatever was typed.
    CurrentAct().InStep([&](EditStep& step) {
        // StoreEdit returns the section if it made one, and null otherwise, in which case there is
        // nothing to record or insert.
        if (Section* made = StoreEdit(doc, entry)) {
            step.SectionAdded(*made);
            Services().InsertSection(*made);
        }
    });
}

// The common end of an edit. The entry is stored first and shown afterwards, so the controls
// display what the edit made of the other fields too, for example boxes and word text after a
// change of marks.
void ConnEntryForm2::AfterEdit()
{
    ConnEntry* entry = EditedItem();
    if (!entry)
        return;
    StoreConnection(*entry);
    NoteEdit();
    // The rows show the entry again, the property tree keeps its selection.
    {
        // Loading the rows sets the controls, which would look like edits by the user and lead
        // back here. The blockers stay in the vector until the closing brace, so signals are on
        // again when the row rules are applied.
        std::vector<QSignalBlocker> held;
        for (QWidget* control : findChildren<QWidget*>())
            if (IsControl(*control))
                held.emplace_back(control);
        Rows().Load(entry);
        ShowEntry();
        // Only the text is written again. The list of candidates stays as SelectProperty filled
        // it.
        if (m_nLeaf >= 0)
            ShowPropertyValue(*entry);
    }
    ApplyRowRules();
}

void ConnEntryForm2::OnModeChosen()
{
    ConnEntry* entry = EditedItem();
    auto* list = Control<QComboBox>(kModeId);
    const int mode = list->currentIndex();
    // The list already shows the new choice at this point, so the old mode comes from
    // m_nShownMode.
    const int old = m_nShownMode;
    if (!entry || mode == old || mode < 0)
        return;
    // Choosing the ping asks from either other mode, choosing Configure only asks when coming from
    // a Normal Connection, and going back to Normal does not ask.
    const char* question = nullptr;
    if (mode == CM_PingDevice)
        question = "WARNING: Most of the field values might get lost, if you select 'Ping a device'.\n\nDo you want to "
                   "continue?";
    else if (mode == CM_ConfigureOnly && old == CM_Normal)
        question = "WARNING: Most of the field values might get lost, if you select 'Configure only'.\n\nDo you want "
                   "to continue?";
    // No is the default button, and any answer but Yes puts the old mode back. The entry has not
    // been touched up to here, so nothing else has to be undone.
    if (question && GetHost().ShowMessage(question, MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION) != IDYES) {
        const QSignalBlocker hold(list);
        list->setCurrentIndex(old);
        return;
    }
    ApplyConnectionMode(*GetDocument(), *entry, mode);
    AfterEdit();
}

// ---- The property tree and its values ----

void ConnEntryForm2::SelectProperty(int leaf)
{
    const ConnEntry* entry = EditedItem();
    // Any leaf outside the table, and any leaf without an entry, becomes -1. The methods below
    // rely on this: m_nLeaf >= 0 means that it is a valid index of kProperties.
    m_nLeaf = entry && leaf >= 0 && leaf < static_cast<int>(kProperties.size()) ? leaf : -1;
    m_value->clear();
    m_units->clear();
    m_propertyComment->setText(FieldRowSet::CommentCaption());
    m_propertyComment->setEnabled(m_nLeaf >= 0);
    if (m_nLeaf >= 0) {
        const QSignalBlocker hold(m_value);
        m_propertyComment->setText(QString::fromLatin1(kProperties[static_cast<size_t>(m_nLeaf)].caption));
        // Appending items can change the text of an editable list, so the value of the slot is
        // written after the list has been filled.
        FillValueList(*entry);
        ShowPropertyValue(*entry);
    }
    EnableValueList();
}

void ConnEntryForm2::FillValueList(const ConnEntry& entry)
{
    // Needs m_nLeaf >= 0, which SelectProperty has checked before it calls.
    const Property& property = kProperties[static_cast<size_t>(m_nLeaf)];
    if (property.placeholder)
        EntryChoiceList::Append(m_value, property.placeholder);
    if (CaseOf(entry) == Case::Proxy)
        EntryChoiceList::Append(m_value, "Module");
    // The parameters the field may name by its data type, or for a format every parameter
    // and assembly: ParamN, ProxyParamN and constructed parameters; AssemN, ProxyAssemN, ArrayN.
    auto offers = [&property](const Entry& candidate) {
        // For O->T RPI the data type is DT_UDINT, so only parameters with a keyword starting with
        // Param or ProxyParam and with that stored type pass, and assemblies are refused at the
        // last line. For O->T Format the type is not specified: every parameter of the three kinds
        // passes, and so do normal, proxy and array assemblies.
        const int kind = candidate.GetEntryKindValue() >> 8;
        if (candidate.GetSectionKind() == kSectionKindParams) {
            if (kind != EK_Normal && kind != EK_Proxy && kind != EK_ConstructedParam)
                return false;
            if (IsNotSpecifiedType(property.dataType))
                return true;
            const std::string keyword = candidate.GetKeyword();
            return (StartsWith(keyword, "Param") || StartsWith(keyword, "ProxyParam")) &&
                   IsStoredDataType(HooksOf(candidate).dataTypeText(candidate), property.dataType);
        }
        return IsNotSpecifiedType(property.dataType) && (kind == EK_Normal || kind == EK_Proxy || kind == EK_Array);
    };
    EntryChoiceList::AppendEntries(m_value, GetDocument()->FindSection(kSectionKindParams, 0), offers);
    EntryChoiceList::AppendEntries(m_value, GetDocument()->FindSection(kSectionKindAssembly, 0), offers);
    m_units->setText(ToUi(property.units));
}

void ConnEntryForm2::ShowPropertyValue(const ConnEntry& entry)
{
    // Needs m_nLeaf >= 0. The placeholder is display only: an empty slot stays empty in the entry.
    const Property& property = kProperties[static_cast<size_t>(m_nLeaf)];
    const std::string& text = entry.m_strSlotTexts[static_cast<size_t>(property.slot)];
    const QSignalBlocker hold(m_value);
    m_value->setEditText(ToUi(text.empty() && property.placeholder ? std::string(property.placeholder) : text));
}

void ConnEntryForm2::EnableValueList()
{
    const ConnEntry* entry = EditedItem();
    m_value->setEnabled(entry && m_nLeaf >= 0 && PropertyOn(*entry, m_nLeaf));
}

void ConnEntryForm2::OnValueChosen(int index)
{
    ConnEntry* entry = EditedItem();
    if (!entry || m_nLeaf < 0 || index < 0)
        return;
    const Entry* chosen = EntryChoiceList::EntryAt(m_value, index);
    const std::string item = FromUi(m_value->itemText(index));
    // An entry gives its keyword and "Module" stands for itself. What remains is the placeholder,
    // which clears the slot: choosing "<No Constraints>" stores an empty text and not those words.
    const std::string text = chosen ? chosen->GetKeyword() : item == "Module" ? item : std::string();
    SetSlotText(*GetDocument(), *entry, kProperties[static_cast<size_t>(m_nLeaf)].slot, text);
    AfterEdit();
}

void ConnEntryForm2::OnValueEdited(const QString& text)
{
    // Runs at each keystroke. It does without AfterEdit, whose reload would write the stored slot
    // text over the edit and disturb the typing.
    ConnEntry* entry = EditedItem();
    if (!entry || m_nLeaf < 0)
        return;
    SetSlotText(*GetDocument(), *entry, kProperties[static_cast<size_t>(m_nLeaf)].slot, FromUi(text));
    // The text typed stays in the edit: the slot may hold the keyword it names.
    StoreConnection(*entry);
    NoteEdit();
}

void ConnEntryForm2::OnPropertyComment()
{
    ConnEntry* entry = EditedItem();
    if (!entry || m_nLeaf < 0)
        return;
    const int group = kProperties[static_cast<size_t>(m_nLeaf)].commentGroup;
    const auto k = static_cast<size_t>(group);
    // The pattern has one place for each value on the line: RPI, size and format for a direction,
    // size and format for a configuration.
    EditComments(entry->m_lineComments[k].before, entry->m_lineComments[k].behind,
                 group == CCG_OTLine || group == CCG_TOLine ? "...,...,...," : "...,...,");
}

// ---- Marks and the connection path ----

void ConnEntryForm2::OnInsertMTriggerAndTransport()
{
    ConnEntry* entry = EditedItem();
    if (!entry)
        return;
    AuxMInConnTT dialog(this);
    // The dialog works on copies of the marks and values, so cancelling leaves the entry
    // untouched.
    dialog.m_nMask = entry->m_dwTriggerAndTransportMarks;
    dialog.m_nAppType = entry->m_nApplicationType;
    dialog.m_nDirection = entry->m_nDirection;
    // The dialog runs its own event loop, and the form may show another entry or none when it
    // closes. The pointer is compared and not followed, so this holds even if the old entry is
    // gone.
    if (dialog.DoModal() != IDOK || EditedItem() != entry)
        return;
    ApplyTriggerAndTransportMarks(*entry, dialog.m_nMask, dialog.m_nAppType, dialog.m_nDirection);
    AfterEdit();
}

void ConnEntryForm2::OnInsertMConnectionParameters()
{
    ConnEntry* entry = EditedItem();
    if (!entry)
        return;
    AuxMInConnCP dialog(this);
    dialog.m_nMask = entry->m_dwConnectionParametersMarks;
    dialog.m_nOTBytesPerSlot = entry->m_nOTBytesPerSlot;
    dialog.m_nTOBytesPerSlot = entry->m_nTOBytesPerSlot;
    dialog.m_nOTFormat = entry->m_nOTRealTimeFormat;
    dialog.m_nTOFormat = entry->m_nTORealTimeFormat;
    // The connection types are handed to the dialog but not taken back: the call below passes on
    // the mask, the bytes per slot and the formats.
    dialog.m_nOTConnType = entry->m_nOTConnectionTypes;
    dialog.m_nTOConnType = entry->m_nTOConnectionTypes;
    if (dialog.DoModal() != IDOK || EditedItem() != entry)
        return;
    ApplyConnectionParametersMarks(*entry, dialog.m_nMask, dialog.m_nOTBytesPerSlot, dialog.m_nTOBytesPerSlot,
                                   dialog.m_nOTFormat, dialog.m_nTOFormat);
    AfterEdit();
}

void ConnEntryForm2::OnCreateDecodePath()
{
    ConnEntry* entry = EditedItem();
    if (!entry)
        return;
    // Planning may change the slot texts of the entry, so a copy is kept to see whether it did.
    // That change counts as an edit even if the user cancels the dialogs that follow.
    const auto slotsBefore = entry->m_strSlotTexts;
    PathPlan plan = PlanApplicationPaths(*entry);
    // The configuration texts were trimmed: that is stored.
    if (entry->m_strSlotTexts != slotsBefore)
        NoteEdit();
    // The question comes only if the plan leaves something open and has not been refused already.
    if (plan.ask && plan.refusal.empty()) {
        AuxDecodeConnPathDlg choice(GetHost(), this);
        choice.m_nDataSegment = plan.dataSegment;
        choice.m_bOTKnown = plan.otKnown;
        choice.m_bTOKnown = plan.toKnown;
        choice.m_nOTType = plan.otTypes;
        choice.m_nTOType = plan.toTypes;
        if (choice.DoModal() != IDOK || EditedItem() != entry)
            return;
        plan.dataSegment = choice.m_nDataSegment;
        plan.otTypes = choice.m_nOTType;
        plan.toTypes = choice.m_nTOType;
        // The answers go into the plan before it is completed. Completing may refuse the plan as
        // well, which is why the refusal is tested after this block and not before it.
        CompleteProxyPlan(plan);
    }
    if (!plan.refusal.empty()) {
        GetHost().ShowMessage(plan.refusal);
        return;
    }
    AuxConnPathDlg dialog(GetHost(), this);
    dialog.m_strCaption = "Path";
    dialog.m_strPath = entry->m_strPath;
    dialog.m_bCompression = false;
    dialog.m_wPathOptions = plan.options;
    dialog.m_nMaxPaths = plan.paths;
    dialog.m_bSafety = entry->m_bSafety != 0;
    dialog.m_bReconfiguration = plan.reconfiguration;
    dialog.m_pParamSection = GetDocument()->FindSection(kSectionKindParams, 0);
    // The present path must be read before the dialog opens. If it cannot be, the dialog does not
    // appear and the entry keeps its path.
    if (!dialog.ReadApplicationPaths(dialog.m_nDecodedPaths)) {
        // One box is enough: the reading's, where it told why.
        if (!dialog.m_bFailureShown)
            GetHost().ShowMessage("Path is invalid and/or cannot be decoded by this version of TARNO.");
        return;
    }
    // Works on the rows that the reading produced, so it has to come after it and before the
    // dialog shows them.
    dialog.DefaultUndecidedRows();
    if (dialog.DoModal() != IDOK || EditedItem() != entry)
        return;
    // The new path goes in through its row and not straight into m_strPath.
    EditRowText(kPathId, dialog.m_strPath);
}

FieldPlace ConnEntryForm2::PlaceOfField(std::string_view name) const
{
    // A proxy shows the bits of the two words as a text; a connection shows their lists.
    for (const bool trigger : {true, false}) {
        // The loop runs at most twice, and a name that is neither word goes on to the properties
        // below.
        if (name != (trigger ? "Trigger and Transport" : "Connection Parameters"))
            continue;
        auto* text = Control<QWidget>(trigger ? kTriggerTextId : kParametersTextId);
        // isHidden tells whether the row itself was hidden, as it is for anything but a proxy.
        // isVisible would also be false while the form as a whole is not on screen.
        if (text && !text->isHidden())
            return text;
        const Word word = trigger ? Word::Trigger : Word::Parameters;
        // The first list of the word stands for it: Application Type for the trigger word, O->T
        // Bytes per Slot for the parameters.
        for (const WordList& list : WordLists())
            if (list.word == word)
                return Control<QWidget>(list.id);
        return text;
    }
    // The fields of the properties, in the order of kProperties.
    static constexpr std::string_view kPropertyFields[] = {
        "O->T RPI",          "O->T Size",           "O->T Format",        "T->O RPI",
        "T->O Size",         "T->O Format",         "Proxy Config Size",  "Proxy Config Format",
        "Target Config Size", "Target Config Format",
    };
    // This catches a property added on one side only. It cannot see a different order, which would
    // lead to the wrong property.
    static_assert(std::size(kPropertyFields) == kProperties.size());
    for (size_t leaf = 0; leaf < std::size(kPropertyFields); ++leaf) {
        if (name != kPropertyFields[leaf])
            continue;
        // A local copy of the pointer lets the function capture the tree and the leaf by value,
        // without the form itself.
        QTreeWidget* properties = m_properties;
        return FieldPlace(m_value, [properties, leaf] {
            // The value list is shared, so the property has to be selected before the list shows
            // it. Making the item current runs SelectProperty, which fills the list for that leaf.
            for (QTreeWidgetItemIterator it(properties); *it; ++it)
                if ((*it)->data(0, Qt::UserRole).toInt() == static_cast<int>(leaf)) {
                    properties->setCurrentItem(*it);
                    break;
                }
        });
    }
    // Names that belong neither to the two words nor to the properties are left to the base form.
    return CGenericForm::PlaceOfField(name);
}
