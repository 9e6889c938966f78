#include "document/SectionNameMap.h"

#include "model/SectionKinds.h"
#include "model/TextUtil.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

// The kinds of the registered names by a hash of their upper-cased text (open addressing, at
// most a quarter full): the loader asks for the name of every section of a file, and a name
// costs one hash and, as a rule, one comparison.
class NameTable {
public:
    NameTable()
    {
        const std::vector<const SectionKindInfo*> records = SectionKindRegistry::Standard().Records();
        // At most half full: a table of the process, small beside the files it reads.
        m_cells.resize(std::bit_ceil(std::max<size_t>(16, 2 * records.size())));
        // Every name is one record's (see the loader's tests).
        for (const SectionKindInfo* info : records) {
            if (info->name.empty())
                continue;
            const uint64_t hash = HashNoCase(info->name);
            size_t i = Home(hash);
            while (m_cells[i].kind >= 0)
                i = (i + 1) & (m_cells.size() - 1);
            m_cells[i] = Cell{info->name, Check(hash), info->kind};
        }
    }

    int Find(std::string_view name) const
    {
        const uint64_t hash = HashNoCase(name);
        for (size_t i = Home(hash); m_cells[i].kind >= 0; i = (i + 1) & (m_cells.size() - 1))
            if (m_cells[i].check == Check(hash) && EqualsNoCase(m_cells[i].name, name))
                return m_cells[i].kind;
        return -1;
    }

private:
    struct Cell {
        std::string_view name;
        uint32_t check = 0;
        int32_t kind = -1;
    };
    // The part of a hash kept to tell names apart before comparing them.
    static uint32_t Check(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }
    size_t Home(uint64_t hash) const { return static_cast<size_t>(hash ^ (hash >> 32)) & (m_cells.size() - 1); }

    std::vector<Cell> m_cells;
};

}  // namespace

int SectionNameMap::Find(std::string_view name)
{
    static const NameTable table;
    return table.Find(name);
}

std::string_view SectionNameMap::NameOf(int kind)
{
    return SectionKindRegistry::Standard().NameOf(kind);
}

bool SectionNameMap::IsNumberedConnectionManager(std::string_view name)
{
    // The record whose further sections take a number after its name ([Connection ManagerN]).
    static const std::string_view stem = [] {
        for (const SectionKindInfo* info : SectionKindRegistry::Standard().Records())
            if (info->load.numbered)
                return info->name;
        return std::string_view();
    }();
    return !stem.empty() && name.size() > stem.size() && StartsWithNoCase(name, stem) && IsDigit(name[stem.size()]);
}
