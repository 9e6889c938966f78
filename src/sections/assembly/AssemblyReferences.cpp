#include "sections/assembly/AssemblyReferences.h"

#include "model/EDSDocument.h"
#include "model/KeywordNumber.h"
#include "model/Section.h"
#include "model/TextUtil.h"

#include <algorithm>
#include <cstring>
#include <limits>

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

// The most stems a plain section has: a stem is found by a walk of them.
constexpr size_t kPlainStems = 8;

// Stems are compared without regard to case; most are written alike.
inline bool SameStem(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && (Detail::SameBytes(a.data(), b.data(), a.size()) || EqualsNoCase(a, b));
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

Target Lookups::FindFirst(std::string_view keyword, size_t hash)
{
    if (2 * (m_looked.size() + 1) > m_cells.size())
        Grow();
    const size_t mask = m_cells.size() - 1;
    size_t cell = hash & mask;
    while (m_cells[cell] != 0)
        cell = (cell + 1) & mask;
    std::string text(keyword);
    if (m_plain == Plain::Unknown)
        m_plain = LearnPlain() ? Plain::Yes : Plain::No;
    Target target;
    if (m_plain == Plain::Yes && (FindInTables(text, target.entry) || FindPlain(text, target))) {
        target.sectionPresent = true;
    } else if (m_section) {
        target.sectionPresent = true;
        target.entry = m_section->FindEntryByKeyword(text);
        target.standIn = m_section->StandsIn(target.entry);
    }
    m_looked.push_back({hash, std::move(text), target});
    m_cells[cell] = m_looked.size();
    return target;
}

bool Lookups::LearnPlain()
{
    m_plainStems.clear();
    if (!m_section)
        return false;
    const int count = m_section->GetEntryListSize();
    // Numbers up to this bound stand in the tables: a section numbers its entries from 1, and
    // tables of this length stay linear in its size whatever numbers it holds.
    const size_t bound = 2 * static_cast<size_t>(count) + 64;
    m_plainBound = bound;
    // Most entries share the stem of the one before.
    PlainStem* last = nullptr;
    for (int i = 0; i < count; ++i) {
        Entry* entry = m_section->GetEntry(i);
        if (!entry || entry->IsVendorSpecific())
            return false;
        const std::string& stem = entry->m_strKeywordStem;
        if (!stem.empty() && IsDigit(stem.back()))
            return false;
        const int kind = entry->GetEntryKindValue();
        if (!last || last->kind != kind || !SameStem(last->stem, stem)) {
            const auto known = std::find_if(m_plainStems.begin(), m_plainStems.end(), [&](const PlainStem& plain) {
                return plain.kind == kind || SameStem(plain.stem, stem);
            });
            if (known == m_plainStems.end()) {
                if (m_plainStems.size() == kPlainStems)
                    return false;
                // Never more than kPlainStems: the pointer kept stays valid.
                m_plainStems.reserve(kPlainStems);
                last = &m_plainStems.emplace_back(PlainStem{stem, kind, {}});
            } else if (known->kind != kind || !SameStem(known->stem, stem)) {
                // One stem of two kinds, or one kind of two stems.
                return false;
            } else {
                last = &*known;
            }
        }
        const uint32_t n = entry->m_nNumber;
        if (n >= bound)
            continue;
        std::vector<Entry*>& byNumber = last->byNumber;
        if (byNumber.size() <= n)
            byNumber.resize(std::max<size_t>(n + 1, std::min<size_t>(bound, 2 * byNumber.size())), nullptr);
        if (!byNumber[n])
            byNumber[n] = entry;
    }
    return true;
}

bool Lookups::SameStemNoCase(std::string_view a, std::string_view b)
{
    return EqualsNoCase(a, b);
}

bool Lookups::FindPlain(std::string_view keyword, Target& target)
{
    target = Target{nullptr, true, false};
    std::string_view stem;
    uint32_t n = 0;
    // Every keyword of a plain section ends in its N, and no entry has a stem not known.
    if (!SplitNumberedKeyword(keyword, stem, n))
        return true;
    const auto known = std::find_if(m_plainStems.begin(), m_plainStems.end(),
                                    [stem](const PlainStem& plain) { return SameStem(plain.stem, stem); });
    if (known == m_plainStems.end())
        return true;
    if (n < m_plainBound) {
        // A table ends behind the greatest N below the bound that an entry of its stem has.
        if (n < known->byNumber.size())
            target.entry = known->byNumber[n];
        return true;
    }
    // Beyond the bound the section's numbers tell.
    Entry* entry = m_section->FindEntry(known->kind, static_cast<int>(n));
    if (!entry)
        return true;
    if (entry->IsVendorSpecific() || entry->m_nNumber != n || !SameStem(entry->m_strKeywordStem, stem))
        return false;
    target.entry = entry;
    return true;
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

bool NamesEntry(const EDSDocument& doc, const std::string& keyword, const Entry& target)
{
    Section* home = doc.FindSection(target.GetSectionKind(), target.m_nInstance);
    return home && !keyword.empty() && home->FindEntryByKeyword(keyword) == &target;
}

}  // namespace AssemblyReferences
