/*
 * Reads and writes the two table keywords of the PRP object on top of what the object class base
 * handles. One table of member pointers drives both directions: ParseClassSpecific looks up the
 * row's keyword in it and fills the matching flag, size and comments of the entry, and
 * WriteOwnValues walks the same table to put them back into the file. Both cast the entry to
 * PRPClassEntry without a check, so the entries they get must be the ones that MakeEntry creates.
 */
#include "sections/ethernetip/PRPClassSection.h"

#include "document/KeywordRows.h"
#include "model/Host.h"
#include "model/KeywordLines.h"
#include "model/Section.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/ethernetip/PRPClassEntry.h"
#include "sections/objectclass/ObjectClassTexts.h"

#include <array>

namespace {

// The two tables: keyword, first item, and where the entry holds them.
struct Table {
    const char* keyword;
    // Index of the support field's comments in m_tableComments; those of the size stand at item +
    // 1. Each table therefore takes two places: 0 and 1 for the proxy table, 2 and 3 for the nodes
    // table.
    size_t item;
    int PRPClassEntry::*support;
    std::string PRPClassEntry::*size;
};

// The order here is the order of writing; reading matches by name and does not depend on it.
constexpr std::array<Table, 2> kTables = {{
    {"Proxy_Table_Support", 0, &PRPClassEntry::m_bProxyTableSupport, &PRPClassEntry::m_strMaxProxyTableSize},
    {"Nodes_Table_Support", 2, &PRPClassEntry::m_bNodesTableSupport, &PRPClassEntry::m_strMaxNodesTableSize},
}};

}  // namespace

PRPClassSection::PRPClassSection(EDSDocument& document)
    : ObjectClassSection(document, *ObjectClassCatalogue::Find(kSectionKindPRP))
{
}

std::unique_ptr<ObjectClassEntry> PRPClassSection::MakeEntry()
{
    return std::make_unique<PRPClassEntry>();
}

RowResult PRPClassSection::ParseClassSpecific(NewEDSParser* /*parser*/, const KeywordRow& row,
                                              ObjectClassEntry& entry)
{
    auto& prp = static_cast<PRPClassEntry&>(entry);
    for (const Table& table : kTables) {
        if (!EqualsNoCase(row.keyword, table.keyword))
            continue;
        const RowFields& f = row.fields;
        // The comments before the fields are written before the keyword and before the size.
        prp.m_tableComments[table.item].before = KeywordLines::JoinComments(
            KeywordLines::JoinComments(row.comments.before, row.comments.behind), f.GetCommentBefore(1));
        prp.m_tableComments[table.item].behind = f.GetCommentAfter(1);
        prp.m_tableComments[table.item + 1].before = f.GetCommentBefore(2);
        prp.m_tableComments[table.item + 1].behind = f.GetCommentAfter(2);
        const std::string support = f.TakeText(1);
        // Upper case serves the comparison only; the box below shows the text as the file gave it.
        const std::string upper = ToUpper(support);
        if (upper != "YES" && upper != "NO") {
            GetHost().ShowMessage(ObjectClassTexts::UnknownFieldKeyword(m_strSectionKeyword, row.keyword, support),
                                  MB_OK);
            return RowResult::EndLoad;
        }
        // Extra fields do not end the load: with 3 fields the box appears, and fields 1 and 2 are
        // still taken.
        if (f.GetCount() > 2)
            GetHost().ShowMessage(ObjectClassTexts::TooManyFields(m_strSectionKeyword, row.keyword), MB_OK);
        bool supported = upper == "YES";
        prp.*table.support = supported ? 1 : 0;
        // "No" has no size, whatever the file gave.
        prp.*table.size = supported ? f.GetText(2) : std::string();
        return RowResult::Read;
    }
    return RowResult::NotRead;
}

void PRPClassSection::WriteOwnValues(TextWriter* file, const ObjectClassEntry& entry)
{
    using KeywordLines::kFieldIndent;
    using KeywordLines::WriteLine;
    const auto& prp = static_cast<const PRPClassEntry&>(entry);
    for (const Table& table : kTables) {
        // Only 1 counts as supported. With any other flag value the table is written as No and 0,
        // even if the entry still holds a size text.
        bool supported = prp.*table.support == 1;
        WriteLine(file, prp.m_tableComments[table.item].before, std::string("        ") + table.keyword + " =", {});
        WriteLine(file, {}, supported ? "                Yes," : "                No,",
                  prp.m_tableComments[table.item].behind, kFieldIndent);
        WriteLine(file, prp.m_tableComments[table.item + 1].before,
                  "                " + (supported ? prp.*table.size : std::string("0")) + ";",
                  prp.m_tableComments[table.item + 1].behind, kFieldIndent);
    }
}

std::unique_ptr<ItemState> PRPClassSection::SaveState() const
{
    return SaveItemState(*this);
}

void PRPClassSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state);
}
