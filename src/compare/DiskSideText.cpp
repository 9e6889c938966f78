#include "compare/DiskSideText.h"

#include "compare/WrittenRows.h"

#include "document/CTARNODoc.h"
#include "document/DocumentChange.h"
#include "document/EditHistory.h"
#include "model/Section.h"
#include "model/SectionKindHooks.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

bool SameStamp(const DiskStamp& a, const DiskStamp& b)
{
    return a.SameTimes(b) && a.hash == b.hash;
}

// The pieces joined as the document writes them: the stored CRC as it stands, as WriteEDS
// writes it.
std::string Joined(const PiecedText& text, const std::vector<char>* only = nullptr)
{
    std::string joined;
    size_t size = 0;
    for (size_t i = 0; i < text.pieces.size(); ++i)
        if (!only || (*only)[i])
            size += text.pieces[i]->size();
    joined.reserve(size);
    for (size_t i = 0; i < text.pieces.size(); ++i)
        if (!only || (*only)[i])
            joined += *text.pieces[i];
    return joined;
}

// read: whether both texts were read and the rows allowed (when allow is given).
std::vector<Difference> CompareTexts(std::string oldText, std::string newText, CTARNODoc& document,
                                     const CompareOptions& options, bool& read,
                                     const std::function<bool(const EDSRows&, const EDSRows&)>& allow = {})
{
    auto oldSide = std::make_unique<WrittenRows>();
    auto newSide = std::make_unique<WrittenRows>();
    read = oldSide->ReadText(document, std::move(oldText)) && newSide->ReadText(document, std::move(newText)) &&
           (!allow || allow(oldSide->Rows(), newSide->Rows()));
    if (!read)
        return {};
    return CompareWrittenRows(*oldSide, *newSide, options);
}

// The first line of a piece that is neither empty nor a comment, trimmed; empty when none.
std::string_view FirstWrittenLine(std::string_view piece)
{
    size_t at = 0;
    while (at < piece.size()) {
        size_t end = piece.find('\n', at);
        if (end == std::string_view::npos)
            end = piece.size();
        std::string_view line = TrimView(piece.substr(at, end - at));
        if (!line.empty() && line.front() != '$')
            return line;
        at = end + 1;
    }
    return {};
}

// The name of the section a head piece begins, brackets and all; empty when none is found.
std::string_view HeaderOf(std::string_view piece)
{
    const std::string_view line = FirstWrittenLine(piece);
    if (line.empty() || line.front() != '[')
        return {};
    const size_t close = line.find(']');
    return close == std::string_view::npos ? std::string_view() : line.substr(0, close + 1);
}

// The stem of a numbered keyword (Param of Param12), upper-cased; empty when it has none.
std::string StemOf(std::string_view keyword)
{
    size_t digits = keyword.size();
    while (digits > 0 && IsDigit(keyword[digits - 1]))
        --digits;
    if (digits == 0 || digits == keyword.size())
        return {};
    return ToUpper(keyword.substr(0, digits));
}

// Whether the entries of the section named name are numbered, each keyword once.
bool NumberedOnce(const EDSRows& rows, std::string_view name)
{
    const EDSRows::SectionRow* section = rows.FindSectionByName(name);
    if (!section)
        return false;
    std::unordered_set<std::string> seen;
    bool once = true;
    ForEachEntry(rows, *section, [&](const WrittenEntry& entry) {
        once = once && !StemOf(entry.keyword).empty() && seen.insert(ToUpper(entry.keyword)).second;
    });
    return once;
}

// The stem of the keyword an entry's piece writes (its first line that is neither empty nor a
// comment, up to its "="); empty when none is found.
std::string StemOfPiece(std::string_view piece)
{
    const std::string_view line = FirstWrittenLine(piece);
    const size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string() : StemOf(TrimView(line.substr(0, equals)));
}

// What a piece is to the comparison: not read, read because it differs, or read beside one
// that differs.
enum Mark : char { kLeft = 0, kDiffers = 1, kBeside = 2 };

// Marks the pieces read beside those that differ: the piece before each (what it leaves to the
// first item of the next, empty lines and comments, is read as in the whole text) and the one
// after (which takes what the piece leaves), and the head of the section of every piece read (an
// entry is read under its section's header). A section with pieces between its entries is read
// whole.
void MarkBeside(const PiecedText& text, std::vector<char>& marks)
{
    const size_t count = marks.size();
    std::vector<char> beside = marks;
    for (size_t i = 0; i < count; ++i) {
        if (marks[i] != kDiffers)
            continue;
        if (i > 0 && beside[i - 1] == kLeft)
            beside[i - 1] = kBeside;
        if (i + 1 < count && beside[i + 1] == kLeft)
            beside[i + 1] = kBeside;
    }
    for (const PiecedText::SectionSpan& span : text.sections) {
        const auto first = beside.begin() + static_cast<std::ptrdiff_t>(span.first);
        const auto end = first + static_cast<std::ptrdiff_t>(span.count);
        if (std::all_of(first, end, [](char mark) { return mark == kLeft; }))
            continue;
        if (span.entryPieces) {
            if (*first == kLeft)
                *first = kBeside;
            continue;
        }
        for (auto it = first; it != end; ++it)
            if (*it == kLeft)
                *it = kBeside;
    }
    marks = std::move(beside);
}

}  // namespace

namespace {

// Fills the pieces that only stand in for theirs, where the marks read them (alike on both
// sides); false when it cannot.
using FillRead = std::function<bool(const std::vector<char>& oldMarks, const std::vector<char>& newMarks)>;

// ComparePiecedTexts; with fill, the texts have pieces that stand in for theirs, and nullopt
// where the whole texts would be compared.
std::optional<std::vector<Difference>> ComparePieces(const PiecedText& oldText, const PiecedText& newText,
                                                     CTARNODoc& document, const CompareOptions& options,
                                                     DiskSideText::Way* way, const FillRead* fill)
{
    auto whole = [&]() -> std::optional<std::vector<Difference>> {
        if (fill)
            return std::nullopt;
        if (way)
            *way = DiskSideText::Way::Whole;
        bool read = false;
        return CompareTexts(Joined(oldText), Joined(newText), document, options, read);
    };
    const auto& oldSpans = oldText.sections;
    const auto& newSpans = newText.sections;
    if (oldSpans.empty() || oldSpans.size() != newSpans.size())
        return whole();
    std::vector<char> oldMarks(oldText.pieces.size(), kLeft);
    std::vector<char> newMarks(newText.pieces.size(), kLeft);
    auto same = [](const PiecedText::Piece& a, const PiecedText::Piece& b) { return a == b || *a == *b; };
    bool anyByPiece = false;
    // The sections of one piece per entry on both sides that gained or lost entries: the pieces
    // between those alike at their start and those alike at their end are read, with the nearest
    // entry of each of their families before and after them. That reads them as the whole section
    // would where its entries are numbered, each keyword once: the entries alike before and after
    // are matched as they stand, and each entry read has its neighbours in its family read with
    // it (the families are matched apart); the rows tell.
    std::vector<std::string_view> trimmed;
    for (size_t k = 0; k < oldSpans.size(); ++k) {
        const PiecedText::SectionSpan& a = oldSpans[k];
        const PiecedText::SectionSpan& b = newSpans[k];
        if (a.count != b.count && a.entryPieces && b.entryPieces) {
            const std::string_view header = HeaderOf(*oldText.pieces[a.first]);
            if (header.empty() || header != HeaderOf(*newText.pieces[b.first]))
                return whole();
            const size_t shorter = std::min(a.count, b.count);
            size_t before = 0;
            while (before < shorter && same(oldText.pieces[a.first + before], newText.pieces[b.first + before]))
                ++before;
            size_t after = 0;
            while (after < shorter - before &&
                   same(oldText.pieces[a.first + a.count - 1 - after], newText.pieces[b.first + b.count - 1 - after]))
                ++after;
            std::fill(oldMarks.begin() + static_cast<std::ptrdiff_t>(a.first + before),
                      oldMarks.begin() + static_cast<std::ptrdiff_t>(a.first + a.count - after), kDiffers);
            std::fill(newMarks.begin() + static_cast<std::ptrdiff_t>(b.first + before),
                      newMarks.begin() + static_cast<std::ptrdiff_t>(b.first + b.count - after), kDiffers);
            // The entries beside those read on both sides, also where one side has none between,
            // and the nearest entry of each family read, before them and after them (the head
            // and the tail of the section are no entries).
            auto beside = [](char& mark) {
                if (mark == kLeft)
                    mark = kBeside;
            };
            if (before > 0) {
                beside(oldMarks[a.first + before - 1]);
                beside(newMarks[b.first + before - 1]);
            }
            if (after > 0) {
                beside(oldMarks[a.first + a.count - after]);
                beside(newMarks[b.first + b.count - after]);
            }
            std::unordered_set<std::string> stems;
            for (size_t i = before; i + after < a.count; ++i)
                stems.insert(StemOfPiece(*oldText.pieces[a.first + i]));
            for (size_t i = before; i + after < b.count; ++i)
                stems.insert(StemOfPiece(*newText.pieces[b.first + i]));
            stems.erase(std::string());
            auto nearest = [&](std::unordered_set<std::string> left, size_t count, auto place) {
                for (size_t n = 0; n < count && !left.empty(); ++n) {
                    const auto [oldAt, newAt] = place(n);
                    if (left.erase(StemOfPiece(*oldText.pieces[oldAt])) != 0) {
                        beside(oldMarks[oldAt]);
                        beside(newMarks[newAt]);
                    }
                }
            };
            nearest(stems, before > 0 ? before - 1 : 0, [&](size_t n) {
                return std::pair{a.first + before - 1 - n, b.first + before - 1 - n};
            });
            nearest(stems, after > 0 ? after - 1 : 0, [&](size_t n) {
                return std::pair{a.first + a.count - after + n, b.first + b.count - after + n};
            });
            trimmed.push_back(header);
            continue;
        }
        // A section of one piece per entry on both sides, as many each: the pieces that differ
        // stand at the same places.
        const bool byPiece = a.count == b.count && a.entryPieces && b.entryPieces;
        bool differs = a.count != b.count;
        for (size_t j = 0; j < a.count && j < b.count && (byPiece || !differs); ++j)
            if (!same(oldText.pieces[a.first + j], newText.pieces[b.first + j])) {
                differs = true;
                if (byPiece)
                    oldMarks[a.first + j] = newMarks[b.first + j] = kDiffers;
                anyByPiece = anyByPiece || byPiece;
            }
        if (differs && !byPiece) {
            std::fill_n(oldMarks.begin() + static_cast<std::ptrdiff_t>(a.first), a.count, kDiffers);
            std::fill_n(newMarks.begin() + static_cast<std::ptrdiff_t>(b.first), b.count, kDiffers);
        }
    }
    if (way)
        *way = DiskSideText::Way::Pieces;
    auto none = [](const std::vector<char>& marks) {
        return std::all_of(marks.begin(), marks.end(), [](char mark) { return mark == kLeft; });
    };
    if (none(oldMarks) && none(newMarks))
        return std::vector<Difference>{};
    MarkBeside(oldText, oldMarks);
    MarkBeside(newText, newMarks);
    if (fill && !(*fill)(oldMarks, newMarks))
        return std::nullopt;
    auto numberedOnce = [&](const EDSRows& oldRows, const EDSRows& newRows) {
        return std::all_of(trimmed.begin(), trimmed.end(), [&](std::string_view header) {
            return NumberedOnce(oldRows, header) && NumberedOnce(newRows, header);
        });
    };
    bool read = false;
    std::vector<Difference> differences =
        CompareTexts(Joined(oldText, &oldMarks), Joined(newText, &newMarks), document, options, read, numberedOnce);
    auto inTrimmed = [&](const std::string& section) {
        return std::any_of(trimmed.begin(), trimmed.end(), [&](std::string_view header) {
            return header.size() == section.size() + 2 && EqualsNoCase(header.substr(1, section.size()), section);
        });
    };
    // An entry renumbered may be followed by a reference anywhere (which then is no change); a
    // section that came or went may have a namesake elsewhere; an entry that came or went among
    // entries read apart may have been matched by its neighbours in the whole section. Those take
    // the whole texts.
    const bool wholeTells = !read || std::any_of(differences.begin(), differences.end(), [&](const Difference& d) {
        if (d.kind == DifferenceKind::Renumbered)
            return true;
        if (d.kind == DifferenceKind::Changed || d.comment)
            return false;
        return d.place.keyword.empty() || (anyByPiece && !inTrimmed(d.place.section));
    });
    if (wholeTells)
        return whole();
    return differences;
}

}  // namespace

std::vector<Difference> ComparePiecedTexts(const PiecedText& oldText, const PiecedText& newText, CTARNODoc& document,
                                           const CompareOptions& options, DiskSideText::Way* way)
{
    return *ComparePieces(oldText, newText, document, options, way, nullptr);
}

DiskSideText::DiskSideText(CTARNODoc& doc) : m_doc(doc), m_pieces(doc)
{
    if (AsOnDisk())
        TrackFromHere();
}

void DiskSideText::TrackFromHere()
{
    m_tracking = true;
    m_touched.clear();
}

void DiskSideText::Note(const DocumentChange& change)
{
    m_pieces.Note(change);
    if (AsOnDisk()) {
        TrackFromHere();
        return;
    }
    if (!m_tracking)
        return;
    if (change.documentValues || !change.added.empty() || !change.removed.empty() || !change.reordered.empty()) {
        m_tracking = false;
        m_touched.clear();
        return;
    }
    m_touched.insert(change.changed.begin(), change.changed.end());
}

void DiskSideText::LookAgain()
{
    if (AsOnDisk())
        TrackFromHere();
}

bool DiskSideText::AsOnDisk() const
{
    const EditHistory& history = m_doc.History();
    return !m_doc.m_strEDSPath.empty() && m_doc.m_diskStamp.exists && m_doc.m_diskStamp.hash && !m_doc.IsModified() &&
           history.IsClean() && !history.HasPendingEdit() && !m_doc.OpenStep();
}

bool DiskSideText::Kept() const
{
    return m_disk && SameStamp(m_stamp, m_doc.m_diskStamp);
}

bool DiskSideText::Make(std::chrono::nanoseconds budget)
{
    // Kept: the pieces of the text now, which a comparison would make else.
    if (Kept())
        return m_pieces.Make(budget);
    if (!AsOnDisk())
        return true;
    TrackFromHere();
    if (!m_pieces.Make(budget))
        return false;
    if (AsOnDisk()) {
        m_disk = m_pieces.SharedText();
        m_stamp = m_doc.m_diskStamp;
    }
    return true;
}

std::optional<std::vector<Difference>> DiskSideText::CompareWithDisk(const CompareOptions& options)
{
    m_lastWay = Way::None;
    if (!Kept())
        return CompareByStepsBack(options);
    if (CheckDisk(m_stamp, m_doc.m_strEDSPath, true) != DiskChange::None)
        return std::nullopt;
    if (!m_pieces.Make(std::chrono::nanoseconds::max() / 2))
        return std::nullopt;
    return ComparePiecedTexts(*m_disk, m_pieces.Text(), m_doc, options, &m_lastWay);
}

namespace {

// Where a piece of the texts the steps tell comes from: a section's head, tail, whole text or
// the run of its entries and joints (a section no step touched), or one entry's part.
struct PieceSource {
    enum class Part { Head, Tail, Whole, Entries, Entry };
    Section* section = nullptr;
    Part part = Part::Whole;
    const Entry* entry = nullptr;
};

std::string Written(const std::function<void(TextWriter&)>& write)
{
    TextWriter file;
    write(file);
    return file.Take();
}

// What a section written in parts writes between its entries; empty when nothing.
bool HasJoints(const Section& section)
{
    const SectionKindHooks& hooks = HooksOf(section);
    TextWriter between;
    PartJoint joint;
    for (const auto& entry : section.m_entries)
        if (entry)
            hooks.writeJoint(section, between, joint, entry.get());
    hooks.writeJoint(section, between, joint, nullptr);
    return !between.Data().empty();
}

// The text of a piece as the document now writes it.
std::string WrittenNow(const PieceSource& source)
{
    Section& section = *source.section;
    switch (source.part) {
    case PieceSource::Part::Head:
        return Written([&](TextWriter& file) { section.WriteHeadPart(&file); });
    case PieceSource::Part::Tail:
        return Written([&](TextWriter& file) { section.WriteTailPart(&file); });
    case PieceSource::Part::Entry:
        return Written([&](TextWriter& file) { section.WriteEntryPart(&file, *source.entry); });
    case PieceSource::Part::Whole:
    case PieceSource::Part::Entries:
        break;
    }
    return Written([&](TextWriter& file) { section.DumpEDS(&file); });
}

// The pieces of the sections the steps touched, written in one state of the document.
struct TouchedText {
    struct Of {
        // Written whole: the section's text; in parts: its head, tail and the parts of the
        // entries touched.
        std::string head;
        std::string tail;
        uint64_t entryPartsKey = 0;
        std::unordered_map<const Entry*, std::string> entries;
    };
    std::unordered_map<const Section*, Of> sections;
};

}  // namespace

std::optional<std::vector<Difference>> DiskSideText::CompareByStepsBack(const CompareOptions& options)
{
    EditHistory& history = m_doc.History();
    const std::optional<size_t> clean = history.CleanIndex();
    if (!m_tracking || !clean || m_doc.m_strEDSPath.empty() || !m_doc.m_diskStamp.hash || m_doc.OpenStep() ||
        history.HasPendingEdit() || m_doc.HasUnrecordedChange() || CheckDisk(m_doc.m_diskStamp, m_doc.m_strEDSPath, true) != DiskChange::None)
        return std::nullopt;
    // The sections touched, and how each is written: whole, or in parts with the entries touched.
    struct Touched {
        bool parted = false;
        std::vector<const Entry*> entries;
    };
    std::unordered_map<const Section*, Touched> touched;
    const std::vector<Section*> order = m_doc.SectionsInWriteOrder();
    for (Section* section : order) {
        if (m_touched.count(section))
            touched[section];
        for (const auto& entry : section->m_entries)
            if (entry && m_touched.count(entry.get()))
                touched[section].entries.push_back(entry.get());
    }
    for (auto& [section, how] : touched) {
        if (HooksOf(*section).entriesWrittenElsewhere)
            return std::nullopt;
        how.parted = section->WritesInParts() && !HasJoints(*section);
    }
    auto write = [&] {
        TouchedText text;
        for (Section* section : order) {
            auto found = touched.find(section);
            if (found == touched.end())
                continue;
            TouchedText::Of& of = text.sections[section];
            if (!found->second.parted) {
                of.head = WrittenNow({section, PieceSource::Part::Whole, nullptr});
                continue;
            }
            of.head = WrittenNow({section, PieceSource::Part::Head, nullptr});
            of.tail = WrittenNow({section, PieceSource::Part::Tail, nullptr});
            of.entryPartsKey = HooksOf(*section).entryPartsKey(*section);
            for (const Entry* entry : found->second.entries)
                of.entries[entry] = WrittenNow({section, PieceSource::Part::Entry, entry});
        }
        return text;
    };
    const TouchedText now = write();
    // The touched items as the file's state holds them, looked at through the steps without
    // anyone seeing the document go there.
    const size_t index = history.Index();
    const uint64_t state = history.StateId();
    TouchedText disk;
    bool written = false;
    const bool looked = history.LookAt(*clean, [&] {
        if (!history.IsClean() || m_doc.SectionsInWriteOrder() != order)
            return;
        disk = write();
        written = true;
    });
    if (!looked || !written || history.StateId() != state || history.Index() != index)
        return std::nullopt;

    // Both texts piece by piece: the pieces written above, and one that stands in for every
    // other piece, the same on both sides, until it is read.
    const auto standIn = std::make_shared<const std::string>();
    PiecedText oldText;
    PiecedText newText;
    std::vector<PieceSource> sources;
    auto add = [&](PiecedText::Piece oldPiece, PiecedText::Piece newPiece, PieceSource source) {
        oldText.pieces.push_back(std::move(oldPiece));
        newText.pieces.push_back(std::move(newPiece));
        sources.push_back(source);
    };
    auto piece = [](const std::string& text) { return std::make_shared<const std::string>(text); };
    for (Section* section : order) {
        const PiecedText::SectionSpan span{oldText.pieces.size(), 0, false};
        oldText.sections.push_back(span);
        newText.sections.push_back(span);
        auto found = touched.find(section);
        if (found == touched.end()) {
            if (section->WritesInParts()) {
                // Its head and tail read beside a neighbour's piece that differs, its entries
                // never: the span reads as entry pieces do.
                add(standIn, standIn, {section, PieceSource::Part::Head, nullptr});
                add(standIn, standIn, {section, PieceSource::Part::Entries, nullptr});
                add(standIn, standIn, {section, PieceSource::Part::Tail, nullptr});
                oldText.sections.back().entryPieces = newText.sections.back().entryPieces = true;
            } else {
                add(standIn, standIn, {section, PieceSource::Part::Whole, nullptr});
            }
        } else {
            const TouchedText::Of& was = disk.sections.at(section);
            const TouchedText::Of& is = now.sections.at(section);
            if (!found->second.parted) {
                add(piece(was.head), piece(is.head), {section, PieceSource::Part::Whole, nullptr});
            } else {
                if (was.entryPartsKey != is.entryPartsKey)
                    return std::nullopt;
                add(piece(was.head), piece(is.head), {section, PieceSource::Part::Head, nullptr});
                for (const auto& entry : section->m_entries) {
                    if (!entry)
                        continue;
                    auto wasEntry = was.entries.find(entry.get());
                    if (wasEntry == was.entries.end())
                        add(standIn, standIn, {section, PieceSource::Part::Entry, entry.get()});
                    else
                        add(piece(wasEntry->second), piece(is.entries.at(entry.get())),
                            {section, PieceSource::Part::Entry, entry.get()});
                }
                add(piece(was.tail), piece(is.tail), {section, PieceSource::Part::Tail, nullptr});
                oldText.sections.back().entryPieces = newText.sections.back().entryPieces = true;
            }
        }
        oldText.sections.back().count = newText.sections.back().count = oldText.pieces.size() - span.first;
    }
    const FillRead fill = [&](const std::vector<char>& oldMarks, const std::vector<char>& newMarks) {
        for (size_t i = 0; i < sources.size(); ++i) {
            if ((oldMarks[i] == 0 && newMarks[i] == 0) || oldText.pieces[i] != standIn)
                continue;
            // The run of a section's entries is never beside a piece that differs.
            if (sources[i].part == PieceSource::Part::Entries)
                return false;
            oldText.pieces[i] = newText.pieces[i] = piece(WrittenNow(sources[i]));
        }
        return true;
    };
    std::optional<std::vector<Difference>> differences =
        ComparePieces(oldText, newText, m_doc, options, nullptr, &fill);
    if (differences)
        m_lastWay = Way::Steps;
    return differences;
}
