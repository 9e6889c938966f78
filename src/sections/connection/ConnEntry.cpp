/*
 * Packs and unpacks the bit fields of a connection's two 32-bit words, keeps its references to
 * other entries in step with their texts, and writes the entry field by field. Slot k has its
 * pointer in m_pReferences and its text in m_strSlotTexts, so code that changes one has to
 * consider the other. A referenced entry is told of this one through AddLink and RemoveLink, which
 * is why Copy gives up the old links before it takes new ones. Both words are composed anew from
 * their parts on each write.
 */
#include "sections/connection/ConnEntry.h"

#include "model/EDSDocument.h"
#include "model/ComplexValues.h"
#include "model/KeywordLines.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/connection/ConnReferences.h"

#include <fmt/compile.h>
#include <fmt/printf.h>

#include <initializer_list>

namespace {

// The legends a new entry writes behind its lines, one text per line group; each line of a
// legend is "bits label" with the label in eight columns.
constexpr std::array<std::string_view, CCG_Count> kLegends = {
    "0-15    = supported transport classes\r\n"
    "16      = trigger: cyclic\r\n"
    "17      = trigger: change of state\r\n"
    "18      = trigger: application\r\n"
    "19-23   = trigger: reserved\r\n"
    "24      = application type: listen-only\r\n"
    "25      = application type: input-only\r\n"
    "26      = application type: exclusive-owner\r\n"
    "27      = application type: redundant-owner\r\n"
    "28-30   = reserved\r\n"
    "31      = Direction: Client = 0 / Server = 1",
    "0       = O->T fixed size supported\r\n"
    "1       = O->T variable size supported\r\n"
    "2       = T->O fixed size supported\r\n"
    "3       = T->O variable size supported\r\n"
    "4-5     = O->T number of bytes per slot (obsolete)\r\n"
    "6-7     = T->O number of bytes per slot (obsolete)\r\n"
    "8-10    = O->T Real time transfer format\r\n"
    "11      = reserved\r\n"
    "12-14   = T->O Real time transfer format\r\n"
    "15      = reserved\r\n"
    "16      = O->T connection type: NULL\r\n"
    "17      = O->T connection type: MULTICAST\r\n"
    "18      = O->T connection type: POINT2POINT\r\n"
    "19      = O->T connection type: reserved\r\n"
    "20      = T->O connection type: NULL\r\n"
    "21      = T->O connection type: MULTICAST\r\n"
    "22      = T->O connection type: POINT2POINT\r\n"
    "23      = T->O connection type: reserved\r\n"
    "24      = O->T priority: LOW\r\n"
    "25      = O->T priority: HIGH\r\n"
    "26      = O->T priority: SCHEDULED\r\n"
    "27      = O->T priority: reserved\r\n"
    "28      = T->O priority: LOW\r\n"
    "29      = T->O priority: HIGH\r\n"
    "30      = T->O priority: SCHEDULED\r\n"
    "31      = T->O priority: reserved",
    "O->T RPI, size, format",
    "T->O RPI, size, format",
    "proxy config size, format",
    "target config size, format",
    "Connection Name",
    "help string",
    "Path",
    "",
    "",
};

// One less than the first application type bit, because the types count from 1: type 1 gives bit
// 24, type 4 gives bit 27.
constexpr uint32_t kApplicationTypeShift = 23;
constexpr uint32_t kDirectionBit = 1u << 31;

// The sub-fields of ConnectionParameters: where each lies in the word and how wide it is.
struct CPField {
    int ConnEntryValues::*member;
    int shift;
    uint32_t mask;
};

// Encoding and decoding share this table, so a changed shift or mask takes effect in both. The row
// with shift 12 and mask 0x7 covers bits 12 to 14.
constexpr std::array<CPField, 9> kCPFields = {{
    {&ConnEntry::m_nSizeSupport, 0, 0xF},
    {&ConnEntry::m_nOTBytesPerSlot, 4, 0x3},
    {&ConnEntry::m_nTOBytesPerSlot, 6, 0x3},
    {&ConnEntry::m_nOTRealTimeFormat, 8, 0x7},
    {&ConnEntry::m_nTORealTimeFormat, 12, 0x7},
    {&ConnEntry::m_nOTConnectionTypes, 16, 0xF},
    {&ConnEntry::m_nTOConnectionTypes, 20, 0xF},
    {&ConnEntry::m_nOTPriorities, 24, 0xF},
    {&ConnEntry::m_nTOPriorities, 28, 0xF},
}};

// The two bits that no row of kCPFields covers. Kept separately, they make a decoded and unchanged
// word encode to the same 32 bits.
constexpr uint32_t kCPReservedBits = (1u << 11) | (1u << 15);

}  // namespace

// The other constructor sets kind and number first; this one then adds the legends as the comments
// behind the lines.
ConnEntry::ConnEntry() : ConnEntry(WithoutLegends{})
{
    for (size_t g = 0; g < kLegends.size(); ++g)
        m_lineComments[g].behind = std::string(kLegends[g]);
}

ConnEntry::ConnEntry(WithoutLegends)
{
    m_dwKind = kSectionKindConnectionManager;
    m_nNumber = static_cast<uint32_t>(-1);
}

ConnEntry::~ConnEntry() = default;

void ConnEntry::ClearLineComments()
{
    m_lineComments.Clear();
}

// Looks beyond the flag: a leftover text or comment of the two safety fields also counts, even
// when m_bSafety is 0.
bool ConnEntry::HasSafetyFields() const
{
    return m_bSafety != 0 || !m_strAsync.empty() || !m_strMaxConsumerNumber.empty() ||
           m_lineComments[CCG_Async] != CommentPair() || m_lineComments[CCG_MaxConsumerNumber] != CommentPair();
}

void ConnEntry::DropSafetyFields()
{
    m_bSafety = 0;
    m_strAsync.clear();
    m_strMaxConsumerNumber.clear();
    // Comments that were not made are left alone; there is nothing in them to reset.
    if (m_lineComments.IsMade()) {
        m_lineComments[CCG_Async] = {};
        m_lineComments[CCG_MaxConsumerNumber] = {};
    }
}

uint32_t ConnEntry::EncodeTriggerAndTransport() const
{
    uint32_t word = m_dwClassesAndTriggers | m_dwTriggerAndTransportReserved;
    // A type outside 1 to 4 sets no bit. Type 3 sets bit 26, 0x04000000; with direction 1 the word
    // becomes 0x84000000, plus the class, trigger and reserved bits.
    if (m_nApplicationType >= 1 && m_nApplicationType <= 4)
        word |= 1u << (kApplicationTypeShift + static_cast<uint32_t>(m_nApplicationType));
    if (m_nDirection == 1)
        word |= kDirectionBit;
    return word;
}

uint32_t ConnEntry::EncodeConnectionParameters() const
{
    uint32_t word = m_dwConnectionParametersReserved;
    // The mask keeps a value that is too large out of its neighbour's bits: 17 in a four-bit field
    // goes in as 1. A size support of 5 and an O->T format of 1 alone give 0x00000105.
    for (const CPField& field : kCPFields)
        word |= (static_cast<uint32_t>(this->*field.member) & field.mask) << field.shift;
    return word;
}

void ConnEntry::DecodeConnectionParameters()
{
    const uint32_t word = m_dwConnectionParameters;
    // The word 0x00002105 gives size support 5, O->T format 1 and T->O format 2; the other fields
    // become 0.
    for (const CPField& field : kCPFields)
        this->*field.member = static_cast<int>((word >> field.shift) & field.mask);
    m_dwConnectionParametersReserved = word & kCPReservedBits;
}

void ConnEntry::RemoveLink(Entry* entry, int count)
{
    // The loop does not stop at the first match, because one entry may fill several slots. The
    // text goes with the pointer, otherwise Write would still name the entry that was removed.
    for (size_t k = 0; k < m_pReferences.size(); ++k) {
        // A null entry must match nothing: it would equal the empty slots, and their texts would
        // be cleared.
        if (entry && m_pReferences[k] == entry) {
            m_pReferences[k] = nullptr;
            m_strSlotTexts[k].clear();
        }
    }
    Entry::RemoveLink(entry, count);
}

void ConnEntry::FollowRename(const Entry& target, const Entry& renamed, EDSDocument& doc)
{
    // Slots are found by pointer and not by text, so a slot that merely holds the same keyword as
    // plain text is left unchanged. The new keyword comes from renamed, not from target.
    for (size_t k = 0; k < m_pReferences.size(); ++k)
        if (m_pReferences[k] == &target)
            m_strSlotTexts[k] = ReplaceTrimmed(m_strSlotTexts[k], renamed.GetKeyword());
}

void ConnEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* from = dynamic_cast<const ConnEntry*>(source);
    if (!from)
        return;
    Entry::Copy(source, doc);
    // One RemoveLink per filled slot balances the one AddLink per slot made below, also when two
    // slots name the same entry.
    for (size_t k = 0; k < m_pReferences.size(); ++k)
        if (m_pReferences[k])
            m_pReferences[k]->RemoveLink(this, 1);
    m_pReferences.fill(nullptr);

    ConnEntryValues::operator=(*from);
    // Only the receiving section makes a copy a default safety connection.
    m_bDefaultSafety = 0;

    // The references name the entries of the receiving document.
    const EDSDocument* target = doc;
    // The source's pointers belong to its own document and must not be taken over. A slot whose
    // entry has no counterpart in the receiving document, or a copy without a document, keeps the
    // null set above.
    for (size_t k = 0; k < m_pReferences.size(); ++k) {
        const Entry* referenced = from->m_pReferences[k];
        if (!referenced || !target)
            continue;
        if (Entry* counterpart = ConnReferences::Counterpart(*target, *referenced)) {
            m_pReferences[k] = counterpart;
            counterpart->AddLink(this);
        }
    }
}

void ConnEntry::Write(TextWriter* file) const
{
    using KeywordLines::kFieldIndent;
    // Every field line is composed where it is written.
    auto line = [&](int group, auto&& compose) {
        KeywordLines::WriteFieldLine(file, m_lineComments[static_cast<size_t>(group)].before, compose,
                                     m_lineComments[static_cast<size_t>(group)].behind);
    };
    // A comma follows each slot text, an empty one too, so the field positions hold: three empty
    // slots are written as ",,,".
    auto slots = [&](int group, std::initializer_list<int> list) {
        line(group, [&](TextBuffer& text) {
            for (int k : list) {
                text += m_strSlotTexts[static_cast<size_t>(k)];
                text += ',';
            }
        });
    };
    auto word = [&](int group, int field, uint32_t value, uint32_t marks) {
        line(group, [&](TextBuffer& text) {
            // The order of the cases matters: "Module" replaces the word altogether, marks force
            // the binary form with the marked places masked, and otherwise the word is
            // hexadecimal. That form has ten characters, the room Extend is asked for: 5 gives
            // 0x00000005.
            if (m_dwModuleFields & (1u << field))
                text += "Module";
            else if (marks != 0)
                text += Section::MaskBinary(Section::FormatBinary(value, 32), marks);
            else
                fmt::format_to(text.Extend(10), FMT_COMPILE("0x{:08X}"), value);
            text += ',';
        });
    };
    auto quoted = [&](int group, int field, const std::string& value, char end) {
        line(group, [&](TextBuffer& text) {
            if (m_dwModuleFields & (1u << field))
                text += "Module";
            else
                ComplexValues::AppendQuotedForWrite(text, value, kFieldIndent);
            text += end;
        });
    };

    KeywordLines::WriteKeywordLine(file, m_keywordComments.before, GetKeyword(), m_keywordComments.behind);
    word(CCG_TriggerAndTransport, CEF_TriggerAndTransport, EncodeTriggerAndTransport(), m_dwTriggerAndTransportMarks);
    word(CCG_ConnectionParameters, CEF_ConnectionParameters, EncodeConnectionParameters(),
         m_dwConnectionParametersMarks);
    slots(CCG_OTLine, {CRS_OTRpi, CRS_OTSize, CRS_OTFormat});
    slots(CCG_TOLine, {CRS_TORpi, CRS_TOSize, CRS_TOFormat});
    slots(CCG_ProxyConfigLine, {CRS_ProxyConfigSize, CRS_ProxyConfigFormat});
    slots(CCG_TargetConfigLine, {CRS_TargetConfigSize, CRS_TargetConfigFormat});
    quoted(CCG_Name, CEF_Name, m_strName, ',');
    quoted(CCG_Help, CEF_Help, m_strHelp, ',');
    // An entry without safety ends with the path, so the semicolon stands there. With safety the
    // path takes a comma and the semicolon moves behind MaxConsumerNumber.
    if (!m_bSafety) {
        quoted(CCG_Path, CEF_Path, m_strPath, ';');
        return;
    }
    quoted(CCG_Path, CEF_Path, m_strPath, ',');
    // ASYNC in decimal when it reads as a number, else as it stands.
    line(CCG_Async, [&](TextBuffer& text) {
        bool ok = true;
        uint32_t async = NumberParsing::ParseUInt32(m_strAsync, ok);
        // The test for empty text keeps an absent ASYNC an empty field, whatever the parse reports
        // for it.
        if (!m_strAsync.empty() && ok)
            text.AppendNumber(async);
        else
            text += m_strAsync;
        text += ',';
    });
    line(CCG_MaxConsumerNumber, [&](TextBuffer& text) {
        text += m_strMaxConsumerNumber;
        text += ';';
    });
}

std::unique_ptr<ItemState> ConnEntry::SaveState() const
{
    // The pointers are listed beside ConnEntryValues; RestoreState has to name the same parts as
    // this call.
    return SaveItemState<ConnEntryValues>(*this, std::tuple(&ConnEntry::m_pReferences));
}

void ConnEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ConnEntryValues>(*this, state, std::tuple(&ConnEntry::m_pReferences));
}

namespace {

using SlotReferences =
    ReferenceValuesOf<std::pair<std::array<Entry*, CRS_Count>, std::array<std::string, CRS_Count>>>;

}  // namespace

std::unique_ptr<ReferenceValues> ConnEntry::SaveReferenceValues() const
{
    // Pointers and slot texts are kept as one pair, so that restoring cannot bring back one
    // without the other.
    return std::make_unique<SlotReferences>(std::pair(m_pReferences, m_strSlotTexts));
}

void ConnEntry::RestoreReferenceValues(const ReferenceValues& values)
{
    // Values of another type are ignored. The assignments call neither AddLink nor RemoveLink, so
    // the links held by the referenced entries are not adjusted here.
    if (const auto* kept = dynamic_cast<const SlotReferences*>(&values)) {
        m_pReferences = kept->values.first;
        m_strSlotTexts = kept->values.second;
    }
}
