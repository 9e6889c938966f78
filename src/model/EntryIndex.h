#pragma once
// The lookups of one section's entry list without a walk of the list: an entry by kind value
// and N, by keyword (without regard to case; "Param05" finds Param5), the position of an entry,
// and the place where a new numbered entry goes. The list stays the section's, in file order;
// the index only follows it.
//
// The section tells the index of every change it makes to the list (insert, erase, clear), and
// the index keeps step. Anything else that changes what the index holds (entries renumbered,
// sorted or moved, a keyword edited) makes it stale through Invalidate, and it indexes the list
// anew before its next answer. It also notices on its own a list whose length changed behind
// its back and an edit counted by the document since it last looked (every edit marks the
// document modified), and it checks every entry it answers with before it answers.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class EDSDocument;
class Entry;

class EntryIndex {
public:
    using List = std::vector<std::unique_ptr<Entry>>;

    EntryIndex(const List& list, const EDSDocument& document) : m_list(&list), m_document(&document) {}

    // ---- Changes to the list ----

    // The next lookup indexes the list anew.
    void Invalidate() { m_current = false; }
    // list[pos] was just inserted.
    void Inserted(size_t pos);
    // list[pos] is about to be erased; it is still in the list.
    void Erasing(size_t pos);
    // The list was emptied.
    void Cleared();
    // Room for count entries without growing the index's tables as the list grows to that
    // length; tables built before the list is that long take that room too.
    void Reserve(size_t count);
    // Whether the index describes the list as it is, with no edit of the document since.
    bool IsCurrent() const;
    // The document counted an edit that was the section's own change, which the index has
    // followed already: it stays current when it was (wasCurrent) before that change.
    void AcceptEdit(bool wasCurrent);

    // ---- Lookups ----

    // The first entry of that kind value and N; its position goes to index when given.
    Entry* Find(int kind, uint32_t n, int* index);
    // The first entry whose keyword equals keyword without regard to case, or, for a keyword
    // ending in a number, whose stem equals the rest and whose N equals that number.
    Entry* FindByKeyword(std::string_view keyword);
    // Position of entry in the list, or -1.
    int PositionOf(const Entry* entry);
    // Where a numbered entry goes: before the first entry of a greater kind value, or of an
    // equal kind value and a greater N.
    size_t InsertPosition(const Entry* entry);

    // The order key of an entry: kind value, then N.
    static uint64_t OrderKey(const Entry& entry);

private:
    // The first entry (in list order) under a key, where it stood when last seen, and how many
    // entries the key has. A slot in a table always has a first entry.
    struct Slot {
        Entry* first = nullptr;
        uint32_t pos = 0;
        uint32_t count = 0;
    };
    // Keywords are kept by a hash of their upper-cased text: every entry found is checked
    // against the keyword asked for, so two keywords of one hash cost a walk, never a wrong
    // answer.
    // The slots by key, in one array (open addressing): a key costs no allocation of its own,
    // and a lookup reads one place of memory.
    class Map {
    public:
        Slot* Find(uint64_t key);
        // Counts entry at pos under key, and makes it the key's first entry when the key had
        // none (then added is true); the key's slot.
        Slot& Add(uint64_t key, Entry* entry, size_t pos, bool& added);
        void Erase(uint64_t key);
        void Clear();
        // Empties the table but keeps its room when it is no more than four times what count
        // keys need (an index built anew takes the same room again).
        void Reset(size_t count);
        // Room for count keys without growing.
        void Reserve(size_t count);

    private:
        // At most three quarters of the cells are taken: the keys of a section are mostly a
        // stem with numbers in a row, which the home (Home) spreads evenly, so that runs of
        // taken cells stay short even so, and a large section's table takes half the room it
        // would at half.
        static size_t MostKeys(size_t capacity);
        // The capacity for count keys.
        static size_t CapacityFor(size_t count);
        // A cell is taken while its slot has a first entry.
        struct Cell {
            uint64_t key = 0;
            Slot slot;
            bool Used() const { return slot.first != nullptr; }
        };
        size_t Home(uint64_t key) const;
        // The cell of key, or npos.
        size_t CellOf(uint64_t key) const;
        void Grow(size_t capacity);

        std::vector<Cell> m_cells;
        size_t m_used = 0;
        // 64 less the bits of the capacity: a key's home is the top bits of its mixed value.
        int m_shift = 64;
    };

    void EnsureCurrent();
    void Rebuild();
    void BuildKeywords();
    // Whether entry keeps the list plain (see m_plain), its stem noted when it is new.
    bool KeepsPlain(const Entry& entry);
    // The entry of a numbered keyword in a plain list; false when the list did not hold what
    // the index knew of it (found is then not the answer).
    bool FindPlain(std::string_view stem, uint32_t n, Entry*& found);
    // The position of entry, completing the positions behind the valid prefix when needed;
    // npos when it is not in the list (and stale when a position did not hold).
    size_t Position(const Entry* entry);
    // The first entry of a slot once the list shows that it is still there (its position then
    // in slot.pos); null when it is gone.
    Entry* Present(Slot& slot);
    // Adds entry at pos under key; the first entry of the key stays the first in list order.
    void AddAt(Map& map, uint64_t key, Entry* entry, size_t pos);
    // Removes entry at pos from key; keyOf gives an entry's key for finding the next first.
    template <typename KeyOf>
    void RemoveAt(Map& map, uint64_t key, const Entry* entry, size_t pos, KeyOf keyOf);

    static uint64_t KeywordKey(std::string_view keyword);
    // The key of a keyword that ends in a number, from the key of its stem and N.
    static uint64_t NumberedKeywordKey(std::string_view keyword, size_t stemSize, uint64_t stemKey);
    static uint64_t KeywordKey(const Entry& entry);
    static uint64_t StemKey(std::string_view stem, uint32_t n);
    static uint64_t StemKey(const Entry& entry);

    const List* m_list;
    const EDSDocument* m_document;
    bool m_current = false;
    uint64_t m_stamp = 0;
    // The length of the list the index describes.
    size_t m_size = 0;
    // The length the list is expected to reach (Reserve), until it is emptied.
    size_t m_reserved = 0;
    // Whether the entries stand in order of OrderKey, none of them null: then a new entry's
    // place is found by halving.
    bool m_sorted = true;
    // By OrderKey.
    Map m_numbers;
    // Built on the first keyword lookup: the keyword of every entry; the stem and N of every
    // entry that is not vendor-specific. Not built for a plain list.
    bool m_keywordsBuilt = false;
    Map m_keywords;
    Map m_stems;
    // A plain list (known from the first keyword lookup on, while the keyword tables would be
    // current): no entry is vendor-specific or has a stem that ends in a digit, and stems (any
    // case) and kind values go together one to one, with few stems ([Params]: ParamN and
    // ProxyParamN). Every keyword is then its stem and N, and the first entry of a stem and N
    // is the first entry of its kind value and N: the numbers answer.
    bool m_plain = false;
    std::vector<std::pair<std::string, int>> m_plainStems;
    // The positions below m_validUpTo are right; those from it on are completed when asked
    // (a fresh index knows none: most lookups never need them).
    std::unordered_map<const Entry*, size_t> m_positions;
    size_t m_validUpTo = 0;
};
