// The reading operations of Section that ask the reader for rows: entry counts, header comments
// and unknown keywords kept whole as vendor-specific entries.

#include "document/NewEDSParser.h"
#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "model/TextUtil.h"

#include <algorithm>

namespace {

// The keyword line of one entry (keyword, comment before, comment behind) and its fields.
struct EntryRows {
    std::unique_ptr<NewEDSFields> line;
    int item = 0;  // the item of line that is the entry; 0 when there is none
    std::unique_ptr<NewEDSFields> fields;
};

// How many vendor-specific entries of that keyword the section keeps already.
int KeptCount(const Section& section, const std::string& keyword)
{
    int count = 0;
    for (int i = 0; const Entry* entry = section.GetEntry(i); ++i)
        if (entry->IsVendorSpecific() && EqualsNoCase(entry->GetKeyword(), keyword))
            ++count;
    return count;
}

// The item of list that is the entry at position (when given) or the first of keyword; the
// occurrence of the keyword it is goes to occurrence. 0 when there is none.
int FindInList(const NewEDSFields* list, const std::string& keyword, int position, int& occurrence)
{
    occurrence = 0;
    for (int n = 1; list && n <= list->GetCount(); ++n) {
        if (!EqualsNoCase(list->GetText(n), keyword))
            continue;
        ++occurrence;
        if (position <= 0 || n == position)
            return n;
    }
    return 0;
}

std::unique_ptr<NewVendSpecEntry> MakeEntry(const std::string& keyword, const EntryRows& rows)
{
    auto entry = std::make_unique<NewVendSpecEntry>(keyword);
    entry->m_fields.reserve(2 + 3 * static_cast<size_t>(rows.fields ? rows.fields->GetCount() : 0));
    if (rows.item > 0) {
        entry->m_fields.push_back(rows.line->GetCommentBefore(rows.item));
        entry->m_fields.push_back(rows.line->GetCommentAfter(rows.item));
    } else {
        entry->m_fields.assign(2, std::string());
    }
    for (int n = 1; rows.fields && n <= rows.fields->GetCount(); ++n) {
        entry->m_fields.push_back(rows.fields->GetCommentBefore(n));
        entry->m_fields.push_back(rows.fields->GetText(n));
        entry->m_fields.push_back(rows.fields->GetCommentAfter(n));
    }
    return entry;
}

}  // namespace

size_t Section::CountEntriesRead(const NewEDSParser* parser, const std::string& sectionName)
{
    return parser ? static_cast<size_t>(std::max(parser->GetEntryCount(sectionName), 0)) : 0;
}

void Section::GetKeywordComments(NewEDSParser* parser, const std::string& sectionName, std::string* before,
                                 std::string* behind) const
{
    // One lookup by name: a file of many sections must not list them all for each one.
    std::string commentBefore;
    std::string commentBehind;
    if (parser)
        parser->GetSectionComments(sectionName, commentBefore, commentBehind);
    if (before)
        *before = std::move(commentBefore);
    if (behind)
        *behind = std::move(commentBehind);
}

NewVendSpecEntry* Section::AddVendSpecEntryFromParser(NewEDSParser* parser, const std::string& keyword,
                                                      const std::string& selection, int position)
{
    EntryRows rows;
    if (parser && selection.empty()) {
        if (position <= 0)
            position = parser->FindEntryPosition(m_strSectionKeyword, keyword, KeptCount(*this, keyword) + 1);
        rows.line = parser->GetEntryAt(m_strSectionKeyword, position);
        if (rows.line && EqualsNoCase(rows.line->GetText(1), keyword)) {
            rows.item = 1;
            rows.fields = parser->GetEntryFieldsAt(m_strSectionKeyword, position);
        }
    } else if (parser) {
        rows.line = parser->GetVariantIOSelectionEntries(selection);
        int occurrence = 0;
        rows.item = FindInList(rows.line.get(), keyword, position, occurrence);
        if (rows.item > 0)
            rows.fields = parser->GetVariantIOSelectionEntryFields(selection, keyword, occurrence);
    }
    return dynamic_cast<NewVendSpecEntry*>(AddVendSpecEntry(MakeEntry(keyword, rows)));
}

NewVendSpecEntry* Section::AddVendSpecEntryFromParserEx(NewEDSParser* parser, const std::string& sectionName,
                                                        const std::string& keyword, const std::string& selection,
                                                        int position)
{
    if (!parser || selection.empty())
        return AddVendSpecEntryFromParser(parser, keyword, std::string(), position);
    EntryRows rows;
    rows.line = parser->GetSectionEntriesInSelection(m_strSectionKeyword, selection);
    int occurrence = 0;
    rows.item = FindInList(rows.line.get(), keyword, position, occurrence);
    if (rows.item > 0)
        rows.fields = parser->GetEntryFieldsInSelection(sectionName, selection, keyword, occurrence);
    return dynamic_cast<NewVendSpecEntry*>(AddVendSpecEntry(MakeEntry(keyword, rows)));
}

void Section::KeepAllKeywordsFromParser(NewEDSParser* parser, std::string* before, std::string* behind)
{
    GetKeywordComments(parser, m_strSectionKeyword, before, behind);
    if (!parser)
        return;
    // Each entry by its place, so that a keyword written twice keeps both values.
    auto entries = parser->GetSectionEntries(m_strSectionKeyword);
    for (int n = 1; entries && n <= entries->GetCount(); ++n)
        AddVendSpecEntryFromParser(parser, entries->GetText(n), std::string(), n);
}
