#include "compare/DiskSideText.h"

#include "compare/WrittenRows.h"

#include "document/CTARNODoc.h"
#include "document/EditHistory.h"
#include "model/TextUtil.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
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

// The name of the section a head piece begins, brackets and all; empty when none is found.
std::string_view HeaderOf(std::string_view piece)
{
    size_t at = 0;
    while (at < piece.size()) {
        size_t end = piece.find('\n', at);
        if (end == std::string_view::npos)
            end = piece.size();
        std::string_view line = TrimView(piece.substr(at, end - at));
        if (!line.empty() && line.front() == '[') {
            const size_t close = line.find(']');
            return close == std::string_view::npos ? std::string_view() : line.substr(0, close + 1);
        }
        if (!line.empty() && line.front() != '$')
            return {};
        at = end + 1;
    }
    return {};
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

// Whether the entries of the section named name are of one numbered family, each keyword once.
bool OneFamily(const EDSRows& rows, std::string_view name)
{
    const EDSRows::SectionRow* section = rows.FindSectionByName(name);
    if (!section)
        return false;
    std::string stem;
    std::unordered_set<std::string> seen;
    bool one = true;
    ForEachEntry(rows, *section, [&](const WrittenEntry& entry) {
        const std::string own = StemOf(entry.keyword);
        if (stem.empty())
            stem = own;
        one = one && !own.empty() && own == stem && seen.insert(ToUpper(entry.keyword)).second;
    });
    return one;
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

std::vector<Difference> ComparePiecedTexts(const PiecedText& oldText, const PiecedText& newText, CTARNODoc& document,
                                           const CompareOptions& options, DiskSideText::Way* way)
{
    auto whole = [&] {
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
    // between those alike at their start and those alike at their end are read. That reads them
    // as the whole section would where the section holds one numbered family, each keyword once
    // (each entry then has its neighbours in the family read with it); the rows tell.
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
            // The entries beside those read on both sides, also where one side has none between.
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
        return {};
    MarkBeside(oldText, oldMarks);
    MarkBeside(newText, newMarks);
    auto oneFamilyEach = [&](const EDSRows& oldRows, const EDSRows& newRows) {
        return std::all_of(trimmed.begin(), trimmed.end(), [&](std::string_view header) {
            return OneFamily(oldRows, header) && OneFamily(newRows, header);
        });
    };
    bool read = false;
    std::vector<Difference> differences =
        CompareTexts(Joined(oldText, &oldMarks), Joined(newText, &newMarks), document, options, read, oneFamilyEach);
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
    return wholeTells ? whole() : differences;
}

DiskSideText::DiskSideText(CTARNODoc& doc) : m_doc(doc), m_pieces(doc) {}

void DiskSideText::Note(const DocumentChange& change)
{
    m_pieces.Note(change);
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
    if (!Kept() || CheckDisk(m_stamp, m_doc.m_strEDSPath, true) != DiskChange::None)
        return std::nullopt;
    if (!m_pieces.Make(std::chrono::nanoseconds::max() / 2))
        return std::nullopt;
    return ComparePiecedTexts(*m_disk, m_pieces.Text(), m_doc, options, &m_lastWay);
}
