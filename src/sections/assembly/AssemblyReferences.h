#pragma once
// How the [Assembly] entries find the entries their texts name: in [Params] or [Assembly] of a
// document by keyword, the counterpart of an entry in another document (copy and paste), and
// whether an entry found only stands in for one that its section's family will read.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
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
    // Whether the document has the section looked in.
    bool sectionPresent = false;
    // The entry of that keyword (any case; Param05 finds Param5), or null.
    Entry* entry = nullptr;
    // The entry is kept whole by a section whose family has no classes yet (Section::StandsIn):
    // it counts as present and is not judged.
    bool standIn = false;
};

// The section of that kind (instance 0) and the entry of keyword in it.
Target Find(const EDSDocument* doc, int sectionKind, const std::string& keyword);
// The entry of keyword in section, found once by a caller that looks up many keywords there
// (null: the document has no such section).
Target FindIn(Section* section, const std::string& keyword);

// The targets of the keywords looked up in one section, each keyword text looked up once: the
// members of [Assembly] name most parameters more than once. The section must not change while
// the lookups are kept, unless they are sealed and asked whether they still hold before use.
class Lookups {
public:
    explicit Lookups(Section* section) : m_section(section) {}

    Target Find(std::string_view keyword);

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
    struct Looked {
        size_t hash;
        std::string keyword;
        Target target;
    };
    // Every text looked up, in one list, and a table of its positions (plus one; 0 is a free
    // cell) by hash, at most half full: a text costs no allocation of its own.
    void Grow();

    Section* m_section;
    bool m_sealed = false;
    State m_sealedState;
    std::vector<Looked> m_looked;
    std::vector<size_t> m_cells;
};

// The entry of doc that lies in the section of source's section kind and instance and has
// source's keyword; null when source is null or doc has none.
Entry* Counterpart(const EDSDocument* doc, const Entry* source);

}  // namespace AssemblyReferences
