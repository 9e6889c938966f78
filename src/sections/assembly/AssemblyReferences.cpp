#include "sections/assembly/AssemblyReferences.h"

#include "model/EDSDocument.h"
#include "model/Section.h"

#include <algorithm>
#include <cstring>

namespace AssemblyReferences {

bool BeginsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes)
{
    // Asked for every member a check or a reading meets. The prefixes are letters: a byte with
    // its lower-case bit cleared equals an upper-case letter only when it is that letter in
    // either case, so that a byte costs one mask and one comparison.
    for (std::string_view prefix : prefixes) {
        if (text.size() < prefix.size())
            continue;
        size_t same = 0;
        while (same < prefix.size() && (static_cast<unsigned char>(text[same]) & 0xDF) == static_cast<unsigned char>(prefix[same]))
            ++same;
        if (same == prefix.size())
            return true;
    }
    return false;
}

namespace {

// Whether the bytes of text from at on are the letters of upper (upper-case letters, at most
// eight) in either case; text holds them. The bytes are compared as one word, with the
// lower-case bit of each cleared, which is exact for letters (see BeginsWithAny).
template <size_t N>
bool LettersAt(std::string_view text, size_t at, const char (&upper)[N])
{
    constexpr size_t count = N - 1;
    static_assert(count <= 8);
    uint64_t bytes = 0;
    uint64_t letters = 0;
    uint64_t mask = 0;
    std::memcpy(&bytes, text.data() + at, count);
    std::memcpy(&letters, upper, count);
    std::memcpy(&mask, "\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF", count);
    return (bytes & mask) == letters;
}

bool IsLetter(char byte, char upper)
{
    return (static_cast<unsigned char>(byte) & 0xDF) == static_cast<unsigned char>(upper);
}

// A hash of a keyword, eight bytes at a time (a keyword's last eight bytes once more; a shorter
// one's first and last four): keywords are short, and most are looked up again and again by
// the members that name them.
size_t KeywordHash(std::string_view keyword)
{
    const char* bytes = keyword.data();
    const size_t size = keyword.size();
    uint64_t hash = size;
    auto mix = [&hash](uint64_t word) {
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 32;
    };
    if (size < 4) {
        uint64_t word = 0;
        for (size_t i = 0; i < size; ++i)
            word = word << 8 | static_cast<unsigned char>(bytes[i]);
        mix(word);
    } else if (size < 8) {
        // "Param12": the first four bytes and the last four, which overlap.
        uint32_t first;
        uint32_t last;
        std::memcpy(&first, bytes, 4);
        std::memcpy(&last, bytes + size - 4, 4);
        mix(static_cast<uint64_t>(first) << 32 | last);
    } else {
        uint64_t word;
        for (size_t i = 0; i + 8 <= size; i += 8) {
            std::memcpy(&word, bytes + i, 8);
            mix(word);
        }
        std::memcpy(&word, bytes + size - 8, 8);
        mix(word);
    }
    // The table takes the low bits.
    hash *= 0xBF58476D1CE4E5B9ull;
    return static_cast<size_t>(hash ^ (hash >> 31));
}

}  // namespace

bool NamesParameter(std::string_view reference)
{
    // Asked for every member and size a reading or a check meets: PARAM or PROXYPARAM, told
    // apart by the byte after their P.
    if (reference.size() < 5 || !IsLetter(reference[0], 'P'))
        return false;
    if (LettersAt(reference, 1, "ARAM"))
        return true;
    return reference.size() >= 10 && LettersAt(reference, 1, "ROXYPARA") && IsLetter(reference[9], 'M');
}

Target Find(const EDSDocument* doc, int sectionKind, const std::string& keyword)
{
    return FindIn(doc ? doc->FindSection(sectionKind, 0) : nullptr, keyword);
}

Target FindIn(Section* section, const std::string& keyword)
{
    Target target;
    if (!section)
        return target;
    target.sectionPresent = true;
    target.entry = section->FindEntryByKeyword(keyword);
    target.standIn = section->StandsIn(target.entry);
    return target;
}

Target Lookups::Find(std::string_view keyword)
{
    const size_t hash = KeywordHash(keyword);
    if (!m_cells.empty()) {
        const size_t mask = m_cells.size() - 1;
        for (size_t cell = hash & mask; m_cells[cell] != 0; cell = (cell + 1) & mask) {
            const Looked& looked = m_looked[m_cells[cell] - 1];
            if (looked.hash == hash && looked.keyword == keyword)
                return looked.target;
        }
    }
    return FindFirst(keyword, hash);
}

Target Lookups::FindFirst(std::string_view keyword, size_t hash)
{
    if (2 * (m_looked.size() + 1) > m_cells.size())
        Grow();
    const size_t mask = m_cells.size() - 1;
    size_t cell = hash & mask;
    while (m_cells[cell] != 0)
        cell = (cell + 1) & mask;
    std::string text(keyword);
    const Target target = FindIn(m_section, text);
    m_looked.push_back({hash, std::move(text), target});
    m_cells[cell] = m_looked.size();
    return target;
}

void Lookups::Grow()
{
    m_cells.assign(std::max<size_t>(64, 2 * m_cells.size()), 0);
    m_looked.reserve(m_cells.size() / 2);
    const size_t mask = m_cells.size() - 1;
    for (size_t i = 0; i < m_looked.size(); ++i) {
        size_t cell = m_looked[i].hash & mask;
        while (m_cells[cell] != 0)
            cell = (cell + 1) & mask;
        m_cells[cell] = i + 1;
    }
}

Lookups::State Lookups::StateOf(const Section& section)
{
    return {section.GetListChangeCount(), static_cast<size_t>(section.GetEntryListSize()),
            section.GetDocument().GetEditCount()};
}

void Lookups::Seal()
{
    m_sealed = true;
    if (m_section)
        m_sealedState = StateOf(*m_section);
}

bool Lookups::StillHold(const Section* section) const
{
    // Without the section every answer was "no such section", which holds while it is missing.
    return m_sealed && section == m_section && (!section || StateOf(*section) == m_sealedState);
}

Entry* Counterpart(const EDSDocument* doc, const Entry* source)
{
    if (!doc || !source)
        return nullptr;
    Section* section = doc->FindSection(source->GetSectionKind(), source->m_nInstance);
    return section ? section->FindEntryByKeyword(source->GetKeyword()) : nullptr;
}

}  // namespace AssemblyReferences
