/*
 * Turns a document into an ordered list of shared, unchanging strings and remakes only those that
 * a change touched. Note takes each change, looks up in a register which section an entry belongs
 * to and drops the strings that may show it. Make first fills that register, then makes the
 * strings that are missing, and last lists them all in a new PiecedText. The making stops when its
 * time is up and goes on from saved positions in the next call. A PiecedText can afterwards be
 * written without the document, because it holds shared ownership of its strings.
 */
#include "document/SaveTextPieces.h"

#include "document/CTARNODoc.h"
#include "document/DocumentChange.h"
#include "document/EDSFileCRC.h"
#include "model/Section.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "model/TextWriter.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr std::string_view kZeroCRC = "0x00000000";
constexpr std::string_view kFullCRC = "0xFFFFFFFF";

}  // namespace

// Adds up the pieces as they are held; crcTemplate plays no part in the sum.
size_t PiecedText::Size() const
{
    size_t size = 0;
    for (const Piece& piece : pieces)
        size += piece->size();
    return size;
}

// Works in two passes when a CRC is wanted: the first feeds every piece to the CRC, the second
// hands them to the sink. Only a copy of the template is altered, so the shared pieces stay as
// they are and the call can be repeated.
bool PiecedText::WriteTo(TextSink& sink) const
{
    std::string filled;
    if (fillCRC && crcTemplate && crcPiece < pieces.size()) {
        // The CRC leaves out its own line: the value the pieces hold there does not count.
        EDSFileCRC crc;
        for (const Piece& piece : pieces)
            crc.Put(*piece);
        filled = *crcTemplate;
        // Padded to eight digits, so that it covers exactly the eight zeros of the template: a CRC
        // of 0x1A2B becomes "00001A2B".
        const std::string digits = fmt::format("{:08X}", crc.Value());
        filled.replace(crcDigits, digits.size(), digits);
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = fillCRC && i == crcPiece && crcTemplate ? filled : *pieces[i];
        // Stops at the first piece the sink refuses; the sink has by then been given the pieces
        // before it.
        if (!piece.empty() && !sink.Put(piece))
            return false;
    }
    return true;
}

std::string PiecedText::Joined() const
{
    StringSink whole;
    whole.text.reserve(Size());
    WriteTo(whole);
    // A member of a local object is not moved by itself on return; without std::move the whole
    // text would be copied.
    return std::move(whole.text);
}

// Starts with an empty text, so that Text() has something to refer to before the first Make
// succeeds.
SaveTextPieces::SaveTextPieces(CTARNODoc& doc) : m_doc(doc), m_text(std::make_shared<PiecedText>()) {}

SaveTextPieces::~SaveTextPieces() = default;

// Leaves m_text alone: the last finished text stays readable. The register's position is not reset
// here either; Make does that when it finds m_bKnown false.
void SaveTextPieces::Forget()
{
    m_sections.clear();
    m_owners.clear();
    m_bKnown = false;
    m_bRegistered = false;
}

// Drops only the order, not the entries' own pieces, so going through the section again mostly
// collects what is already made.
void SaveTextPieces::Unordered(SectionPieces& pieces)
{
    pieces.complete = false;
    pieces.ordered.clear();
    pieces.joints = 0;
    pieces.next = 0;
    pieces.joint = PartJoint();
}

void SaveTextPieces::Own(const Entry& entry, const Section& section)
{
    m_owners[&entry] = Owner{&section, static_cast<uint32_t>(entry.m_dwKind), entry.m_nNumber};
}

// A null section means that the register must tell it. False means that the entry could not be
// placed, and Note then forgets everything.
bool SaveTextPieces::EntryTouched(const Entry& entry, const Section* section)
{
    if (!section) {
        auto owner = m_owners.find(&entry);
        if (owner == m_owners.end())
            return false;
        section = owner->second.section;
    }
    auto found = m_sections.find(section);
    // No piece of this section was made yet, so nothing is out of date; this counts as success.
    if (found == m_sections.end())
        return true;
    SectionPieces& pieces = found->second;
    Unordered(pieces);
    // The head and the tail of a section in parts may show any entry (a keyword entry that
    // stands first, the vendor keywords held back): they are made again too.
    pieces.head.reset();
    if (pieces.parted) {
        pieces.entries.erase(&entry);
        pieces.tail.reset();
    }
    return true;
}

// Follows the links in both directions but only one step far. One linked entry missing from the
// register is enough for false.
bool SaveTextPieces::EntryAndLinksTouched(const Entry& entry, const Section* section, bool linksToo)
{
    if (!EntryTouched(entry, section))
        return false;
    if (!linksToo)
        return true;
    for (const Entry* linked : entry.m_links)
        if (linked && !EntryTouched(*linked, nullptr))
            return false;
    for (const Entry* linked : entry.LinkedFrom())
        if (linked && !EntryTouched(*linked, nullptr))
            return false;
    return true;
}

void SaveTextPieces::SectionTouched(const Section& section)
{
    auto found = m_sections.find(&section);
    if (found == m_sections.end())
        return;
    SectionPieces& pieces = found->second;
    Unordered(pieces);
    pieces.head.reset();
    pieces.tail.reset();
    // The entries' parts stay unless the values they depend on changed (see MakeSection).
}

void SaveTextPieces::Note(const DocumentChange& change)
{
    // Nothing is kept that could go stale; the next Make starts from the beginning anyway.
    if (!m_bKnown)
        return;
    // An item changed outside the history before this change: no change tells which.
    if (change.documentValues || m_doc.GetOutsideChangeCount() != m_outsideCount) {
        Forget();
        return;
    }
    if (!m_bRegistered) {
        NoteWhileRegistering(change);
        return;
    }
    for (EDSItem* item : change.changed) {
        if (item->IsSection()) {
            SectionTouched(static_cast<const Section&>(*item));
            continue;
        }
        const auto& entry = static_cast<const Entry&>(*item);
        auto owner = m_owners.find(&entry);
        if (owner == m_owners.end()) {
            Forget();
            return;
        }
        // A copy, because Own overwrites the register's kind and number, which are compared here
        // with the present ones. An entry whose number went from 5 to 6 counts as renamed, so the
        // pieces of its linked entries go too.
        const Owner was = owner->second;
        if (HooksOf(*was.section).entriesWrittenElsewhere) {
            Forget();
            return;
        }
        // The entries linked with it name it by its keyword: they change with its kind or
        // number.
        const bool renamed = was.kind != static_cast<uint32_t>(entry.m_dwKind) || was.number != entry.m_nNumber;
        Own(entry, *was.section);
        if (!EntryAndLinksTouched(entry, was.section, renamed)) {
            Forget();
            return;
        }
    }
    // Handles one coming or going of a section or an entry; false when the pieces it affects
    // cannot be told, upon which the caller forgets everything.
    auto placed = [&](const DocumentChange::Place& place, bool added) {
        if (!place.section) {
            // A section comes or goes whole; a section that comes may have the address of
            // one that went before.
            const auto& section = static_cast<const Section&>(*place.item);
            if (HooksOf(section).entriesWrittenElsewhere)
                return false;
            m_sections.erase(&section);
            if (added)
                for (const auto& entry : section.m_entries)
                    if (entry)
                        Own(*entry, section);
            return true;
        }
        const auto& entry = static_cast<const Entry&>(*place.item);
        if (HooksOf(*place.section).entriesWrittenElsewhere)
            return false;
        if (added)
            Own(entry, *place.section);
        SectionTouched(*place.section);
        if (!EntryAndLinksTouched(entry, place.section, true))
            return false;
        // Only now, after the links were followed, does the entry leave the register; its address
        // may later belong to another entry.
        if (!added)
            m_owners.erase(&entry);
        return true;
    };
    // Removals come before additions: for an entry moved from one section to another, the removal
    // erases its old owner and the addition then registers the new one. The other way round the
    // entry would end up unregistered.
    for (const DocumentChange::Place& place : change.removed)
        if (!placed(place, false)) {
            Forget();
            return;
        }
    for (const DocumentChange::Place& place : change.added)
        if (!placed(place, true)) {
            Forget();
            return;
        }
    for (Section* section : change.reordered)
        SectionTouched(*section);
    // Make starts over when this differs from the document's count. Taking the present value marks
    // the change as dealt with, so the pieces that were not touched survive.
    m_untoldCount = m_doc.GetUntoldChangeCount();
}

void SaveTextPieces::NoteWhileRegistering(const DocumentChange& change)
{
    // No piece is made yet: only the register must hold every entry as it is now.
    if (!change.removed.empty() || !change.added.empty() || !change.reordered.empty()) {
        // The lists the register goes through changed before or after where it stands.
        m_owners.clear();
        // Registering begins again at the first section, since the saved indexes may now point
        // past an entry that was never registered.
        m_registerSection = m_registerEntry = 0;
    } else {
        for (EDSItem* item : change.changed) {
            if (item->IsSection())
                continue;
            const auto& entry = static_cast<const Entry&>(*item);
            // An entry not registered yet is registered as it is when its turn comes.
            if (auto owner = m_owners.find(&entry); owner != m_owners.end())
                Own(entry, *owner->second.section);
        }
    }
    m_untoldCount = m_doc.GetUntoldChangeCount();
}

// Goes on from m_registerSection and m_registerEntry, which stay as they are when time runs out.
bool SaveTextPieces::Register(const std::chrono::steady_clock::time_point& end)
{
    if (m_registerSection == 0 && m_registerEntry == 0) {
        size_t entries = 0;
        for (const auto& section : m_doc.m_sections)
            entries += section->m_entries.size();
        m_owners.reserve(entries);
    }
    // The clock is read once per so many entries: registering one takes a fraction of that.
    constexpr size_t kEntriesBetweenLooks = 256;
    size_t sinceLook = 0;
    for (; m_registerSection < m_doc.m_sections.size(); ++m_registerSection, m_registerEntry = 0) {
        const Section& section = *m_doc.m_sections[m_registerSection];
        for (; m_registerEntry < section.m_entries.size(); ++m_registerEntry) {
            if (++sinceLook == kEntriesBetweenLooks) {
                sinceLook = 0;
                // The look comes before the entry is registered, so the next call begins with this
                // same entry and none is skipped. Even with no time left, a call with enough
                // entries to go registers 255 of them, so repeated calls do reach the end.
                if (std::chrono::steady_clock::now() >= end)
                    return false;
            }
            if (const auto& entry = section.m_entries[m_registerEntry])
                Own(*entry, section);
        }
    }
    m_bRegistered = true;
    return true;
}

// The one place where a TextWriter's output becomes a piece; the string is const from then on,
// which lets several texts and threads share it.
SaveTextPieces::Piece SaveTextPieces::Written(const std::function<void(TextWriter&)>& write)
{
    TextWriter file;
    write(file);
    ++m_nMade;
    return std::make_shared<const std::string>(file.Take());
}

void SaveTextPieces::MakeCRCTemplate(Section& file, SectionPieces& pieces)
{
    // Written with two values that differ in every digit, the text shows where the digits go.
    const SectionKindHooks& hooks = HooksOf(file);
    Piece zero;
    Piece full;
    {
        // Setting the CRC changes the section itself, so this object's life is limited to the two
        // writes.
        const StoredCRCPutBack putBack(&file);
        hooks.setEDSFileCRC(file, std::string(kZeroCRC));
        zero = Written([&](TextWriter& writer) { file.DumpEDS(&writer); });
        hooks.setEDSFileCRC(file, std::string(kFullCRC));
        full = Written([&](TextWriter& writer) { file.DumpEDS(&writer); });
    }
    pieces.crcTemplate.reset();
    pieces.crcDigits = std::string::npos;
    if (zero->size() != full->size())
        return;
    // Both values begin with "0x", so the first difference is the first digit: with "0x" at offset
    // 40, at is 42 and the digits fill 42 to 49. Without a CRC line the two texts are equal, at is
    // the text's size, and the check below ends without a template.
    const auto differ = std::mismatch(zero->begin(), zero->end(), full->begin());
    const size_t at = static_cast<size_t>(differ.first - zero->begin());
    constexpr size_t kDigits = kZeroCRC.size() - 2;
    if (at + kDigits > zero->size() || zero->compare(at, kDigits, kZeroCRC.substr(2)) != 0 ||
        full->compare(at, kDigits, kFullCRC.substr(2)) != 0)
        return;
    pieces.crcTemplate = std::move(zero);
    pieces.crcDigits = at;
}

bool SaveTextPieces::MakeSection(Section& section, SectionPieces& pieces,
                                 const std::chrono::steady_clock::time_point& end)
{
    const bool parted = section.WritesInParts();
    // Pieces made in the other way of writing mean something else (head is the whole text or only
    // the start), so none is kept.
    if (parted != pieces.parted) {
        pieces = SectionPieces();
        pieces.parted = parted;
    }
    if (!parted) {
        if (!pieces.head) {
            pieces.head = Written([&](TextWriter& file) { section.DumpEDS(&file); });
            if (m_doc.m_bSafety && &section == m_doc.FindSectionOf(SectionRole::FileDetails))
                MakeCRCTemplate(section, pieces);
        }
        pieces.ordered.assign(1, pieces.head);
        pieces.complete = true;
        return true;
    }
    // The key stands for the values that entry pieces depend on beyond the entry itself; when it
    // differs, every entry piece of the section is dropped.
    const uint64_t key = HooksOf(section).entryPartsKey(section);
    if (key != pieces.entryPartsKey) {
        pieces.entries.clear();
        pieces.entryPartsKey = key;
        Unordered(pieces);
    }
    if (!pieces.head)
        pieces.head = Written([&](TextWriter& file) { section.WriteHeadPart(&file); });
    // Zero means a new pass. Otherwise ordered, joints and joint still hold what the stopped pass
    // left, and the loop below carries on from there.
    if (pieces.next == 0) {
        pieces.ordered.clear();
        pieces.joints = 0;
        pieces.ordered.reserve(section.m_entries.size() + 2);
        pieces.ordered.push_back(pieces.head);
        pieces.joint = PartJoint();
        if (pieces.entries.empty())
            pieces.entries.reserve(section.m_entries.size());
    }
    // The joints are few and short (where a block opens or closes): made on every pass.
    const SectionKindHooks& hooks = HooksOf(section);
    TextWriter between;
    // Must be called in entry order, once before each entry and once with null after the last,
    // because pieces.joint carries its state from call to call.
    auto addJoint = [&](const Entry* next) {
        hooks.writeJoint(section, between, pieces.joint, next);
        if (between.Data().empty())
            return;
        pieces.ordered.push_back(std::make_shared<const std::string>(between.Take()));
        ++pieces.joints;
        ++m_nMade;
    };
    // The entries whose pieces are made already are gone through many at a time between two
    // looks at the clock.
    constexpr unsigned kEntriesBetweenLooks = 128;
    unsigned sinceLook = 0;
    for (; pieces.next < section.m_entries.size();) {
        const Entry* entry = section.m_entries[pieces.next].get();
        // Moved on before the work, so that a stop further down resumes with the following entry.
        // After a stop at the last entry, next equals the entry count and the next call only adds
        // the closing joint and the tail.
        ++pieces.next;
        if (!entry)
            continue;
        Piece& piece = pieces.entries[entry];
        bool look = ++sinceLook == kEntriesBetweenLooks;
        if (!piece) {
            piece = Written([&](TextWriter& file) { section.WriteEntryPart(&file, *entry); });
            look = true;
        }
        addJoint(entry);
        pieces.ordered.push_back(piece);
        if (look) {
            sinceLook = 0;
            if (std::chrono::steady_clock::now() >= end)
                return false;
        }
    }
    addJoint(nullptr);
    if (!pieces.tail)
        pieces.tail = Written([&](TextWriter& file) { section.WriteTailPart(&file); });
    pieces.ordered.push_back(pieces.tail);
    pieces.complete = true;
    pieces.next = 0;
    return true;
}

bool SaveTextPieces::Make(std::chrono::nanoseconds budget)
{
    const auto start = std::chrono::steady_clock::now();
    // The last quarter of the budget is left to putting the text together, which takes a
    // look at every piece.
    const auto end = start + budget / 4 * 3;
    // Also the way in for the first call. The counts are taken before any piece is made, so that a
    // later change is noticed.
    if (!m_bKnown || m_doc.GetUntoldChangeCount() != m_untoldCount) {
        Forget();
        m_bKnown = true;
        m_registerSection = m_registerEntry = 0;
        m_untoldCount = m_doc.GetUntoldChangeCount();
        m_outsideCount = m_doc.GetOutsideChangeCount();
    }
    if (!m_bRegistered && !Register(end))
        return false;
    const std::vector<Section*> order = m_doc.SectionsInWriteOrder();
    bool madeAny = false;
    for (Section* section : order) {
        SectionPieces& pieces = m_sections[section];
        if (pieces.complete)
            continue;
        // The clock counts only once a section was finished in this call, so even a tiny budget
        // makes some progress.
        if (madeAny && std::chrono::steady_clock::now() >= end)
            return false;
        if (!MakeSection(*section, pieces, end))
            return false;
        madeAny = true;
    }
    // The text is put together in a slice of its own when the making took this one.
    if (madeAny && std::chrono::steady_clock::now() >= end)
        return false;
    size_t count = 0;
    for (Section* section : order)
        count += m_sections[section].ordered.size();
    auto text = std::make_shared<PiecedText>();
    text->pieces.reserve(count);
    text->sections.reserve(order.size());
    const Section* file = m_doc.m_bSafety ? m_doc.FindSectionOf(SectionRole::FileDetails) : nullptr;
    for (Section* section : order) {
        const SectionPieces& pieces = m_sections[section];
        if (section == file && pieces.crcTemplate) {
            text->fillCRC = true;
            // The number of pieces listed so far is the index the [File] piece is about to get; it
            // holds because a section with a template is written as a single piece.
            text->crcPiece = text->pieces.size();
            text->crcTemplate = pieces.crcTemplate;
            text->crcDigits = pieces.crcDigits;
        }
        // For example, a section in parts with four entries and no joints spans six pieces, head
        // and tail included; a single joint makes it seven and entryPieces false.
        text->sections.push_back({text->pieces.size(), pieces.ordered.size(), pieces.parted && pieces.joints == 0});
        text->pieces.insert(text->pieces.end(), pieces.ordered.begin(), pieces.ordered.end());
    }
    // Replaces the pointer, not the old text: a thread still holding the earlier SharedText goes
    // on reading it unchanged.
    m_text = std::move(text);
    return true;
}
