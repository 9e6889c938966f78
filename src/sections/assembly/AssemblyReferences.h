#pragma once
// How the [Assembly] entries find the entries their texts name: in [Params] or [Assembly] of a
// document by keyword, the counterpart of an entry in another document (copy and paste), and
// whether an entry found only stands in for one that its section's family will read.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class EDSDocument;
class Entry;
class Section;

namespace AssemblyReferences {

// Whether text begins with one of the prefixes (upper-case letters only), without regard to the
// case of text: a reference names an entry of the family its prefix says.
bool BeginsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes);
// A reference that names a parameter: it begins with PARAM or PROXYPARAM (any case).
bool NamesParameter(std::string_view reference);

struct Target {
    // The entry of that keyword (any case; Param05 finds Param5), or null.
    Entry* entry = nullptr;
    // Whether the document has the section looked in.
    bool sectionPresent = false;
    // The entry is kept whole by a section whose family has no classes yet (Section::StandsIn):
    // it counts as present and is not judged.
    bool standIn = false;
};

// The section of that kind (instance 0) and the entry of keyword in it.
Target Find(const EDSDocument* doc, int sectionKind, const std::string& keyword);
// The entry of keyword in section, found once by a caller that looks up many keywords there
// (null: the document has no such section).
Target FindIn(Section* section, const std::string& keyword);

namespace Detail {

template <typename Word>
Word Load(const char* bytes)
{
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// A hash of a keyword, eight bytes at a time (a keyword's last eight bytes once more; a shorter
// one's first and last four): keywords are short, and most are looked up again and again by
// the members that name them.
inline size_t KeywordHash(std::string_view keyword)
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
        mix(static_cast<uint64_t>(Load<uint32_t>(bytes)) << 32 | Load<uint32_t>(bytes + size - 4));
    } else {
        for (size_t i = 0; i + 8 <= size; i += 8)
            mix(Load<uint64_t>(bytes + i));
        mix(Load<uint64_t>(bytes + size - 8));
    }
    // The table takes the low bits.
    hash *= 0xBF58476D1CE4E5B9ull;
    return static_cast<size_t>(hash ^ (hash >> 31));
}

// Whether the size bytes at a and at b are the same, compared a word at a time as the hash
// reads them.
inline bool SameBytes(const char* a, const char* b, size_t size)
{
    if (size >= 8) {
        for (size_t i = 0; i + 8 < size; i += 8)
            if (Load<uint64_t>(a + i) != Load<uint64_t>(b + i))
                return false;
        return Load<uint64_t>(a + size - 8) == Load<uint64_t>(b + size - 8);
    }
    if (size >= 4)
        return Load<uint32_t>(a) == Load<uint32_t>(b) && Load<uint32_t>(a + size - 4) == Load<uint32_t>(b + size - 4);
    for (size_t i = 0; i < size; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

}  // namespace Detail

// The targets of the keywords looked up in one section, each keyword text looked up once: the
// members of [Assembly] name most parameters more than once. The section must not change while
// the lookups are kept, unless they are sealed and asked whether they still hold before use.
class Lookups {
public:
    explicit Lookups(Section* section) : m_section(section) {}

    // Asked for every member a reading or a check meets: a keyword looked up before costs a
    // hash and one comparison; in a plain section the first lookup of a keyword costs its split
    // into stem and N and one place of a table.
    Target Find(std::string_view keyword)
    {
        const size_t hash = Detail::KeywordHash(keyword);
        if (!m_cells.empty()) {
            const size_t mask = m_cells.size() - 1;
            for (size_t cell = hash & mask; m_cells[cell] != 0; cell = (cell + 1) & mask) {
                const Looked& looked = m_looked[m_cells[cell] - 1];
                if (looked.hash == hash && looked.keyword.size() == keyword.size() &&
                    Detail::SameBytes(looked.keyword.data(), keyword.data(), keyword.size()))
                    return looked.target;
            }
        }
        return FindFirst(keyword, hash);
    }

    // Notes the state of the section looked in (its list, its length and the document's edits),
    // so that lookups kept for later can tell whether their targets still hold.
    void Seal();
    // Whether the lookups were sealed, section is the one they look in, and neither its entries
    // nor anything in its document changed since: then every target found is still the answer.
    bool StillHold(const Section* section) const;

private:
    struct State {
        uint64_t listChanges = 0;
        size_t entries = 0;
        uint64_t edits = 0;
        bool operator==(const State&) const = default;
    };
    static State StateOf(const Section& section);
    // A keyword not looked up yet: looked up and kept.
    Target FindFirst(std::string_view keyword, size_t hash);
    // The entry of keyword in a plain section (see m_plainStems) as its tables tell: a keyword
    // of up to nine digits whose N lies below the bound, or that names nothing. False when the
    // tables cannot tell.
    bool FindInTables(std::string_view keyword, Entry*& entry) const
    {
        const char* bytes = keyword.data();
        size_t start = keyword.size();
        uint32_t n = 0;
        uint32_t scale = 1;
        for (; start > 0; --start) {
            const unsigned digit = static_cast<unsigned char>(bytes[start - 1]) - static_cast<unsigned>('0');
            if (digit > 9)
                break;
            if (scale == 1000000000)
                return false;
            n += digit * scale;
            scale *= 10;
        }
        entry = nullptr;
        // Every keyword of a plain section ends in its N.
        if (scale == 1)
            return true;
        for (const PlainStem& plain : m_plainStems) {
            if (plain.stem.size() != start ||
                (!Detail::SameBytes(plain.stem.data(), bytes, start) && !SameStemNoCase(plain.stem, keyword.substr(0, start))))
                continue;
            if (n >= m_plainBound)
                return false;
            if (n < plain.byNumber.size())
                entry = plain.byNumber[n];
            return true;
        }
        // No entry has a stem not known.
        return true;
    }
    static bool SameStemNoCase(std::string_view a, std::string_view b);
    // The same for any keyword of a plain section, through the section's numbers beyond the
    // tables; false when the entry found there does not answer to keyword.
    bool FindPlain(std::string_view keyword, Target& target);
    // One walk of the section: whether it is plain, and its tables by N when it is.
    bool LearnPlain();
    struct Looked {
        size_t hash;
        std::string keyword;
        Target target;
    };
    // Every text looked up, in one list, and a table of its positions (plus one; 0 is a free
    // cell) by hash, at most half full: a text costs no allocation of its own.
    void Grow();

    Section* m_section;
    // Learnt on the first lookup: whether the section is plain, as [Params] nearly always is:
    // no entry is vendor-specific or has a stem that ends in a digit, and stems (any case) and
    // kind values go together one to one, with few stems (Param, ProxyParam). Every keyword is
    // then its stem and N, and the entry of a stem and N is the section's first of that kind
    // value and N: no keyword table of the section is needed. Each stem keeps the first entry
    // of every N up to a bound linear in the section's length (nearly every N); a greater N is
    // found through the section's numbers.
    enum class Plain : uint8_t { Unknown, Yes, No };
    struct PlainStem {
        std::string stem;
        int kind = 0;
        // By N: the first entry of that N, or null.
        std::vector<Entry*> byNumber;
    };
    Plain m_plain = Plain::Unknown;
    std::vector<PlainStem> m_plainStems;
    // The numbers below it stand in the tables.
    size_t m_plainBound = 0;
    bool m_sealed = false;
    State m_sealedState;
    std::vector<Looked> m_looked;
    std::vector<size_t> m_cells;
};

// The entry of doc that lies in the section of source's section kind and instance and has
// source's keyword; null when source is null or doc has none.
Entry* Counterpart(const EDSDocument* doc, const Entry* source);

// Whether keyword, a text of an [Assembly] entry, names target: a lookup of it in target's
// section finds target (Param05 names Param5).
bool NamesEntry(const EDSDocument& doc, const std::string& keyword, const Entry& target);

}  // namespace AssemblyReferences
