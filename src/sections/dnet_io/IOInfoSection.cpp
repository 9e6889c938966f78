/*
 * Keeps, checks, writes and reads one body of I/O info: a Default mask, ten info lines and a list
 * of entries. ValidateBody and WriteBody serve both the section itself and a selection block,
 * which passes its own label and comment column, while Validate and DumpEDS wrap them for the
 * section alone. The info lines hold plain pointers into the entry list, so code that deletes,
 * copies or restores has to keep both in step. On output a pointer becomes the entry's current
 * number, which lets renumbering leave the lines untouched.
 */
#include "sections/dnet_io/IOInfoSection.h"

#include "document/KeywordRows.h"
#include "model/CErrorLog.h"
#include "model/DropPlace.h"
#include "model/EDSDocument.h"
#include "model/ItemChanges.h"
#include "model/NewVendSpecEntry.h"
#include "model/SectionKinds.h"
#include "model/SeenKeywords.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/common/NumberedKeyword.h"
#include "sections/common/VendorKeywordCheck.h"
#include "sections/dnet_io/IOInfoBodyReader.h"
#include "sections/dnet_io/IOInfoEntry.h"

#include <fmt/printf.h>

#include <algorithm>
#include <optional>

namespace {

using KeywordLines::kFieldIndent;
using KeywordLines::kKeywordCommentIndent;
using KeywordLines::WriteLine;

constexpr const char* kSection = "IO_Info";
constexpr const char* kLabel = "[IO_Info]";
// [IO_Info] writes the comments behind its Default and info lines here; a block at 40.
constexpr int kLineCommentColumn = 32;

// Keywords of a body that a vendor-specific entry may not take: INPUT, OUTPUT, INPUTEXA and
// OUTPUTEXA alone or followed by a digit; in a block SELECTION and ENDSELECTION as well.
constexpr std::array<std::string_view, 6> kNumberedPublicStems = {"INPUT",    "OUTPUT",    "INPUTEXA",
                                                                  "OUTPUTEXA", "SELECTION", "ENDSELECTION"};
// Covers only the first four stems, so SELECTION and ENDSELECTION have to stay at the end of the
// array.
constexpr size_t kBodyStemCount = 4;

// SELECTION2 is public inside a block but not outside one. The keyword has to arrive in upper
// case, like the stems.
bool IsPublicNumberedKeyword(std::string_view upper, bool inBlock)
{
    const size_t count = inBlock ? kNumberedPublicStems.size() : kBodyStemCount;
    return std::any_of(kNumberedPublicStems.begin(), kNumberedPublicStems.begin() + count,
                       [upper](std::string_view stem) { return IsNumberedKeyword(upper, stem); });
}

// The checks of the Default mask and of each info line's mask, in the order the readers read
// the lines.
void ValidateMasks(const IOInfoSection& body, CErrorLog* log, const std::string& label)
{
    // The two bits together are 0x000C, and only a Default mask holding both fails: 0x000D is
    // reported, 0x0005 is not.
    constexpr IOTypeMask kParallel = IOTypeBits::kChangeOfState | IOTypeBits::kCyclic;
    if ((body.m_wDefaultMask & kParallel) == kParallel)
        log->AddMessage(ES_Error,
                        label + " - Default - Default I/O Type Mask: The Cyclic Bit and the Change of State bit shall "
                                "not be set in parallel.",
                        0);
    for (int index : kIOInfoLineReadOrder) {
        const IOInfoLineRow& row = kIOInfoLines[static_cast<size_t>(index)];
        const IOTypeMask mask = body.m_lines[static_cast<size_t>(index)].m_wMask;
        if (mask == 0)
            continue;
        const std::string prefix = label + " - " + std::string(row.keyword) + " - ";
        const std::string maskPrefix = prefix + "Compatible I/O Type Mask: ";
        // These tests are independent, so one mask can earn several messages: COSInfo with 0x0008
        // gets the warning for its missing bit and the error for Cyclic.
        if ((mask & row.bit) == 0)
            log->AddMessage(ES_Warning, maskPrefix + "The " + std::string(row.bitName) + " bit should be set.", 0);
        if (row.bit == IOTypeBits::kChangeOfState && (mask & IOTypeBits::kCyclic) != 0)
            log->AddMessage(ES_Error, maskPrefix + "Cyclic is not compatible with Change of State.", 0);
        if (row.bit == IOTypeBits::kCyclic && (mask & IOTypeBits::kChangeOfState) != 0)
            log->AddMessage(ES_Error, maskPrefix + "Change of State is not compatible with Cyclic.", 0);
        if (row.exa && body.m_lines[static_cast<size_t>(row.baseLine)].m_wMask == 0)
            log->AddMessage(ES_Error,
                            prefix + "Corresponding " +
                                std::string(kIOInfoLines[static_cast<size_t>(row.baseLine)].keyword) +
                                " entry is missing.",
                            0);
    }
}

// A connection that names nothing is written as 0, a number renumbering does not give, since it
// starts at 1.
unsigned NumberOf(const Entry* entry)
{
    return entry ? entry->m_nNumber : 0;
}

}  // namespace

IOInfoSection::IOInfoSection(EDSDocument& document) : Section(document)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindIOInfo, document);
    m_strSectionKeyword = kSection;
    m_strKeywordStem = "Default";
}

IOInfoSection::~IOInfoSection()
{
    // The connections go before the entries they name.
    for (IOInfoLine& line : m_lines)
        line.m_pProducing = line.m_pConsuming = nullptr;
}

// ---- Entries ----

Entry* IOInfoSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* id)
{
    if (entry)
        return Section::AddEntry(std::move(entry), nullptr);
    if (!id)
        return nullptr;
    std::string_view stem = IOInfoEntry::StemOfKind(id->m_nKind);
    if (stem.empty())
        return nullptr;
    auto created = std::make_unique<IOInfoEntry>();
    created->m_strKeywordStem = stem;
    return Section::AddEntry(std::move(created), id);
}

// Goes through all lines and both fields, since several connections may name the same entry. Only
// addresses are compared; the entry itself is not read.
void IOInfoSection::ClearConnectionsTo(const Entry* entry)
{
    for (IOInfoLine& line : m_lines) {
        if (line.m_pProducing == entry)
            line.m_pProducing = nullptr;
        if (line.m_pConsuming == entry)
            line.m_pConsuming = nullptr;
    }
}

void IOInfoSection::EntryLeaving(Entry& entry)
{
    ClearConnectionsTo(&entry);
}

bool IOInfoSection::DeleteAllEntries()
{
    // Cleared first so that no line is left pointing at an entry the base class has destroyed.
    for (IOInfoLine& line : m_lines)
        line.m_pProducing = line.m_pConsuming = nullptr;
    return Section::DeleteAllEntries();
}

int IOInfoSection::CountOfKind(int kind) const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [kind](const auto& entry) {
        return entry && !entry->IsVendorSpecific() && entry->GetEntryKindValue() == kind;
    }));
}

std::array<bool, 4> IOInfoSection::RenumberIOEntries(bool markRenumbered)
{
    std::array<bool, 4> changed{};
    std::array<uint32_t, 4> counters{};
    // Each kind has its own counter, which advances even when a number was right already. Input1,
    // Input3, Output2 become Input1, Input2, Output1, and the answer is true for Input and Output,
    // false for the two Exa kinds.
    for (const auto& entry : m_entries) {
        if (!entry || entry->IsVendorSpecific())
            continue;
        auto kind = std::find(kEntryKinds.begin(), kEntryKinds.end(), entry->GetEntryKindValue());
        if (kind == kEntryKinds.end())
            continue;
        const auto k = static_cast<size_t>(kind - kEntryKinds.begin());
        if (!SetEntryNumber(GetDocument(), *entry, ++counters[k]))
            continue;
        if (markRenumbered)
            entry->m_bRenumbered = true;
        changed[k] = true;
    }
    // The numbers (and, after a move, the order) changed outside the section's list operations.
    EntriesChanged();
    return changed;
}

void IOInfoSection::CloseNumberGaps()
{
    for (const char* stem : {"Input", "Output", "InputExa", "OutputExa"})
        NumberEntriesInListOrder(stem);
}

bool IOInfoSection::RenumberEntries()
{
    RenumberIOEntries(false);
    return true;
}

bool IOInfoSection::MoveEntry(int dragRow, int dropRow, bool exaSet)
{
    // The list holds Input, Output, InputExa and OutputExa in that order, so the Exa rows begin
    // behind the standard entries: with 3 Input and 2 Output, Exa row 0 is list index 5.
    const int first = exaSet ? CountOfKind(kEntryKinds[0]) + CountOfKind(kEntryKinds[1]) : 0;
    const int lower = CountOfKind(kEntryKinds[exaSet ? 2 : 0]);
    const int upper = CountOfKind(kEntryKinds[exaSet ? 3 : 1]);
    if (dragRow < 0 || dragRow >= lower + upper)
        return false;
    // A drop out of range counts as one below the last row instead of being refused. The value
    // lower + upper is in range, as it means behind the last row.
    if (dropRow < -1 || dropRow > lower + upper)
        dropRow = -1;
    // The row before which the entry lands, within its own kind's group.
    int at = 0;
    // An entry cannot leave its group, because the target is clamped at the border. With lower 3
    // and upper 2, row 0 dropped at 4 goes to 3, the end of the lower group, and row 4 dropped at
    // 1 also goes to 3, the start of the upper one.
    if (dragRow < lower)
        at = dropRow != -1 && dropRow <= lower ? dropRow : lower;
    else
        at = dropRow == -1 ? lower + upper : std::max(dropRow, lower);
    Section::MoveEntry(first + dragRow, first + DropPlace(dragRow, at, lower + upper));
    RenumberIOEntries(false);
    return true;
}

// ---- Copy ----

void IOInfoSection::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* section = dynamic_cast<const IOInfoSection*>(source);
    if (!section)
        return;
    // The entries have to be copied before the lines, since counterpart looks them up in this
    // section.
    Section::Copy(source, doc);
    m_headerComments = section->m_headerComments;
    m_wDefaultMask = section->m_wDefaultMask;
    m_defaultComments = section->m_defaultComments;
    // A connection names the copy's own entry of the same kind and number.
    auto counterpart = [this](const Entry* entry) -> Entry* {
        return entry ? FindEntry(entry->GetEntryKindValue(), static_cast<int>(entry->m_nNumber)) : nullptr;
    };
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const IOInfoLine& from = section->m_lines[i];
        IOInfoLine& line = m_lines[i];
        // The assignment also brings the source's pointers, which name entries of the other
        // section, so the next two statements must replace them. A line naming the source's Input2
        // ends up naming this section's Input2.
        line = from;
        line.m_pProducing = counterpart(from.m_pProducing);
        line.m_pConsuming = counterpart(from.m_pConsuming);
    }
}

// ---- Writing ----

void IOInfoSection::WriteBody(TextWriter* file, int lineColumn) const
{
    if (!file)
        return;
    WriteLine(file, m_defaultComments.before, fmt::sprintf("        Default = 0x%04X;", m_wDefaultMask),
              m_defaultComments.behind, kKeywordCommentIndent, lineColumn);
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const IOInfoLine& line = m_lines[i];
        if (line.m_wMask == 0)
            continue;
        WriteLine(file, line.m_keywordComments.before, fmt::sprintf("        %s =", kIOInfoLines[i].keyword),
                  line.m_keywordComments.behind, kKeywordCommentIndent, lineColumn);
        // Connections are written as entry numbers. PollInfo with mask 0x0001, producing Input1
        // and consuming Output2, gives 0x0001, then 1, then 2, and the semicolon after the last
        // field ends the line's value.
        const std::array<std::string, 3> fields = {
            fmt::sprintf("                0x%04X,", line.m_wMask),
            fmt::sprintf("                %u,", NumberOf(line.m_pProducing)),
            fmt::sprintf("                %u;", NumberOf(line.m_pConsuming)),
        };
        for (size_t k = 0; k < fields.size(); ++k)
            WriteLine(file, line.m_fieldComments[k].before, fields[k], line.m_fieldComments[k].behind, kFieldIndent,
                      lineColumn);
    }
    // Vendor-specific entries stand behind all Input/Output entries in the list.
    for (const auto& entry : m_entries)
        if (const auto* io = dynamic_cast<const IOInfoEntry*>(entry.get()))
            io->WriteEDS(file);
    WriteVendSpecEntries(file);
}

void IOInfoSection::DumpEDS(TextWriter* file)
{
    if (!file)
        return;
    WriteSectionHeader(file, m_headerComments.before, m_headerComments.behind);
    WriteBody(file, kLineCommentColumn);
    file->Write("\n");
}

// ---- Checks ----

void IOInfoSection::ValidateBody(CErrorLog* log, EDSDocument* doc, const std::string& label, bool inBlock)
{
    if (!log)
        return;
    ValidateMasks(*this, log, label);

    // A vendor-specific keyword may repeat neither a keyword of the body nor another one.
    const VendorKeywordRules vendorRules = {
        label, [inBlock](std::string_view upper) { return IsPublicNumberedKeyword(upper, inBlock); },
        " - Public Entry.", inBlock ? label : std::string()};
    SeenKeywords seen;
    seen.Add("DEFAULT");
    for (const IOInfoLineRow& row : kIOInfoLines)
        seen.Add(row.keyword);
    for (const auto& entry : m_entries) {
        if (!entry)
            continue;
        // In a block the messages belong to the block's entry, whose scope is open.
        std::optional<CErrorLog::ItemScope> scope;
        // Held in an optional so that a scope opened inside the if lasts to the end of this
        // iteration, over all messages about the entry.
        if (!inBlock)
            scope.emplace(log, *this, entry.get());
        if (auto* io = dynamic_cast<IOInfoEntry*>(entry.get())) {
            io->ValidateIOEntry(log, doc, label);
            // InputExa1 and OutputExa1 need Input1 and Output1 of the same body.
            if (io->IsExa() && io->m_nNumber == 1) {
                // Drops Exa from the stem, so InputExa gives Input1. Only number 1 is tested:
                // InputExa2 without Input2 gets no message here.
                std::string base = ReplaceAll(io->m_strKeywordStem, "Exa", "") + "1";
                if (!FindEntryByKeyword(base))
                    log->AddMessage(ES_Error,
                                    label + " - " + io->GetKeyword() + " - Corresponding " + base +
                                        " entry is missing.",
                                    0);
            }
            continue;
        }
        if (const auto* vendor = dynamic_cast<const NewVendSpecEntry*>(entry.get()))
            CheckVendorKeyword(*vendor, seen, vendorRules, log, doc);
    }
}

void IOInfoSection::Validate(CErrorLog* log, EDSDocument* doc)
{
    ValidateBody(log, doc, kLabel, false);
}

// ---- Reading ----

bool IOInfoSection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    GetKeywordComments(parser, kSection, &m_headerComments.before, &m_headerComments.behind);
    const std::vector<KeywordRow> rows = ReadKeywordRows(parser, kSection);
    // One reader takes all rows, and the first row it refuses ends the load with false. Finish
    // runs only after every row was accepted, also when there were none, and its answer becomes
    // the result.
    IOInfoBodyReader reader(*this, kLabel, nullptr);
    for (const KeywordRow& row : rows)
        if (!reader.NoteKeyword(row) || !reader.ReadKeyword(row))
            return false;
    return reader.Finish(kLabel);
}

std::unique_ptr<ItemState> IOInfoSection::SaveState() const
{
    // RestoreState names the same four members in the same order, and a change to one list needs
    // the same change in the other. The lines carry their entry pointers as they are, so a
    // restored connection names the same Entry object, not a copy of it.
    return SaveItemState(*this, std::tuple(&IOInfoSection::m_headerComments, &IOInfoSection::m_wDefaultMask, &IOInfoSection::m_defaultComments, &IOInfoSection::m_lines));
}

void IOInfoSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&IOInfoSection::m_headerComments, &IOInfoSection::m_wDefaultMask, &IOInfoSection::m_defaultComments, &IOInfoSection::m_lines));
}
