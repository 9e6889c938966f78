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

size_t PiecedText::Size() const
{
    size_t size = 0;
    for (const Piece& piece : pieces)
        size += piece->size();
    return size;
}

bool PiecedText::WriteTo(TextSink& sink) const
{
    std::string filled;
    if (fillCRC && crcTemplate && crcPiece < pieces.size()) {
        // The CRC leaves out its own line: the value the pieces hold there does not count.
        EDSFileCRC crc;
        for (const Piece& piece : pieces)
            crc.Put(*piece);
        filled = *crcTemplate;
        const std::string digits = fmt::format("{:08X}", crc.Value());
        filled.replace(crcDigits, digits.size(), digits);
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = fillCRC && i == crcPiece && crcTemplate ? filled : *pieces[i];
        if (!piece.empty() && !sink.Put(piece))
            return false;
    }
    return true;
}

std::string PiecedText::Joined() const
{
    struct Whole : TextSink {
        std::string text;
        bool Put(std::string_view piece) override
        {
            text += piece;
            return true;
        }
    } whole;
    whole.text.reserve(Size());
    WriteTo(whole);
    return std::move(whole.text);
}

SaveTextPieces::SaveTextPieces(CTARNODoc& doc) : m_doc(doc) {}

SaveTextPieces::~SaveTextPieces() = default;

void SaveTextPieces::Forget()
{
    m_sections.clear();
    m_owners.clear();
    m_bKnown = false;
}

void SaveTextPieces::Own(const Entry& entry, const Section& section)
{
    m_owners[&entry] = Owner{&section, static_cast<uint32_t>(entry.m_dwKind), entry.m_nNumber};
}

bool SaveTextPieces::EntryTouched(const Entry& entry, const Section* section)
{
    if (!section) {
        auto owner = m_owners.find(&entry);
        if (owner == m_owners.end())
            return false;
        section = owner->second.section;
    }
    auto found = m_sections.find(section);
    if (found == m_sections.end())
        return true;
    SectionPieces& pieces = found->second;
    pieces.complete = false;
    pieces.ordered.clear();
    // The head and the tail of a section in parts may show any entry (a keyword entry that
    // stands first, the vendor keywords held back): they are made again too.
    pieces.head.reset();
    if (pieces.parted) {
        pieces.entries.erase(&entry);
        pieces.tail.reset();
    }
    return true;
}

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
    pieces.complete = false;
    pieces.ordered.clear();
    pieces.head.reset();
    pieces.tail.reset();
    // The entries' parts stay unless the values they depend on changed (see MakeSection).
}

void SaveTextPieces::Note(const DocumentChange& change)
{
    if (!m_bKnown)
        return;
    if (change.documentValues) {
        Forget();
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
        const Owner was = owner->second;
        if (was.section->EntriesWrittenElsewhere()) {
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
    auto placed = [&](const DocumentChange::Place& place, bool added) {
        if (!place.section) {
            // A section comes or goes whole; a section that comes may have the address of
            // one that went before.
            const auto& section = static_cast<const Section&>(*place.item);
            if (section.EntriesWrittenElsewhere())
                return false;
            m_sections.erase(&section);
            if (added)
                for (const auto& entry : section.m_entries)
                    if (entry)
                        Own(*entry, section);
            return true;
        }
        const auto& entry = static_cast<const Entry&>(*place.item);
        if (place.section->EntriesWrittenElsewhere())
            return false;
        if (added)
            Own(entry, *place.section);
        SectionTouched(*place.section);
        if (!EntryAndLinksTouched(entry, place.section, true))
            return false;
        if (!added)
            m_owners.erase(&entry);
        return true;
    };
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
    m_untoldCount = m_doc.GetUntoldChangeCount();
}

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
    const std::string stored = hooks.edsFileCRC(file);
    hooks.setEDSFileCRC(file, std::string(kZeroCRC));
    Piece zero = Written([&](TextWriter& writer) { file.DumpEDS(&writer); });
    hooks.setEDSFileCRC(file, std::string(kFullCRC));
    Piece full = Written([&](TextWriter& writer) { file.DumpEDS(&writer); });
    hooks.setEDSFileCRC(file, stored);
    pieces.crcTemplate.reset();
    pieces.crcDigits = std::string::npos;
    if (zero->size() != full->size())
        return;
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
    const uint64_t key = section.EntryPartsKey();
    if (key != pieces.entryPartsKey) {
        pieces.entries.clear();
        pieces.entryPartsKey = key;
    }
    if (!pieces.head)
        pieces.head = Written([&](TextWriter& file) { section.WriteHeadPart(&file); });
    for (const auto& owned : section.m_entries) {
        if (!owned)
            continue;
        const Entry& entry = *owned;
        Piece& piece = pieces.entries[&entry];
        if (piece)
            continue;
        piece = Written([&](TextWriter& file) { section.WriteEntryPart(&file, entry); });
        if (std::chrono::steady_clock::now() >= end)
            return false;
    }
    if (!pieces.tail)
        pieces.tail = Written([&](TextWriter& file) { section.WriteTailPart(&file); });
    pieces.ordered.clear();
    pieces.ordered.reserve(section.m_entries.size() + 2);
    pieces.ordered.push_back(pieces.head);
    // The joints are few and short (where a block opens or closes): made on every pass.
    Section::PartJoint joint;
    TextWriter between;
    auto addJoint = [&](const Entry* next) {
        section.WriteJoint(&between, joint, next);
        if (between.Data().empty())
            return;
        pieces.ordered.push_back(std::make_shared<const std::string>(between.Take()));
        ++m_nMade;
    };
    for (const auto& owned : section.m_entries) {
        if (!owned)
            continue;
        addJoint(owned.get());
        pieces.ordered.push_back(pieces.entries[owned.get()]);
    }
    addJoint(nullptr);
    pieces.ordered.push_back(pieces.tail);
    pieces.complete = true;
    return true;
}

bool SaveTextPieces::Make(std::chrono::nanoseconds budget)
{
    const auto end = std::chrono::steady_clock::now() + budget;
    if (!m_bKnown || m_doc.GetUntoldChangeCount() != m_untoldCount) {
        Forget();
        for (const auto& section : m_doc.m_sections)
            for (const auto& entry : section->m_entries)
                if (entry)
                    Own(*entry, *section);
        m_bKnown = true;
        m_untoldCount = m_doc.GetUntoldChangeCount();
    }
    const std::vector<Section*> order = m_doc.SectionsInWriteOrder();
    bool madeAny = false;
    for (Section* section : order) {
        SectionPieces& pieces = m_sections[section];
        if (pieces.complete)
            continue;
        if (madeAny && std::chrono::steady_clock::now() >= end)
            return false;
        if (!MakeSection(*section, pieces, end))
            return false;
        madeAny = true;
    }
    m_text = PiecedText();
    const Section* file = m_doc.m_bSafety ? m_doc.FindSectionOf(SectionRole::FileDetails) : nullptr;
    for (Section* section : order) {
        const SectionPieces& pieces = m_sections[section];
        if (section == file && pieces.crcTemplate) {
            m_text.fillCRC = true;
            m_text.crcPiece = m_text.pieces.size();
            m_text.crcTemplate = pieces.crcTemplate;
            m_text.crcDigits = pieces.crcDigits;
        }
        m_text.pieces.insert(m_text.pieces.end(), pieces.ordered.begin(), pieces.ordered.end());
    }
    return true;
}
