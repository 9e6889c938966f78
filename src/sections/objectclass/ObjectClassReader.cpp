/*
 * Turns the rows of a section into the values of an ObjectClassEntry. ReadRows walks the rows once
 * in file order and hands them to a callback; Read is meant to be the callback's first step and
 * sends a row to the list, service description or single value code. The RowResult steers the
 * walk: Read goes on to the next row, NotRead leaves the row to the vendor-specific entries,
 * EndLoad stops. Messages go through the host of the section.
 */
#include "sections/objectclass/ObjectClassReader.h"

#include "document/KeywordRows.h"
#include "model/Host.h"
#include "model/Section.h"
#include "model/SeenKeywords.h"
#include "model/TextUtil.h"
#include "sections/objectclass/ObjectClassCatalogue.h"
#include "sections/objectclass/ObjectClassEntry.h"
#include "sections/objectclass/ObjectClassTexts.h"
#include "sections/objectclass/ServiceDescriptions.h"

ObjectClassReader::ObjectClassReader(Section& section, ObjectClassEntry& entry, unsigned rules)
    : m_section(section), m_entry(entry), m_rules(rules)
{
}

RowResult ObjectClassReader::Read(const KeywordRow& row)
{
    ClassListKind list = ClassLists::KindOfKeyword(row.keyword);
    if (list != CLK_Count)
        return ClassLists::Read(m_entry.List(list), row, m_section.m_strSectionKeyword, m_section.GetHost())
                   ? RowResult::Read
                   : RowResult::EndLoad;
    if (ServiceDescriptions::IsKeyword(row.keyword)) {
        m_entry.m_serviceDescriptions.push_back(
            ServiceDescriptions::Read(row, m_section.m_strSectionKeyword, m_section.GetHost()));
        return RowResult::Read;
    }
    auto keywords = ObjectClassCatalogue::ObjectClassKeywords();
    // The slot doubles as the index into ObjectClassKeywords(), so that table must stay in the
    // order of ClassKeywordSlot. Slots 0 to 3 are the lists, which were handled above; 4 to 9 are
    // tried here.
    for (int slot = CKS_Revision; slot <= CKS_ObjectClassCode; ++slot)
        if (EqualsNoCase(row.keyword, keywords[static_cast<size_t>(slot)]))
            return ReadValue(row, slot);
    return RowResult::NotRead;
}

RowResult ObjectClassReader::ReadValue(const KeywordRow& row, int slot)
{
    Host& host = m_section.GetHost();
    const std::string& sec = m_section.m_strSectionKeyword;
    // Extra fields do not end the load: after the box, reading goes on and the fields behind the
    // first are left out of the value.
    if (row.fields.GetCount() > 1)
        host.ShowMessage(ObjectClassTexts::TooManyFields(sec, row.keyword), MB_OK);
    // Value gives null for a list slot, so this may only be reached with slots 4 to 9, the range
    // of the loop in Read.
    std::string& value = *m_entry.Value(static_cast<ClassKeywordSlot>(slot));
    // The file's own text is ignored here. The entry gets the section's class code, so for the
    // checks a filled value says no more than that the keyword was there.
    if (slot == CKS_ObjectClassCode)
        value = m_section.m_strObjectClassCode;
    else if (slot == CKS_ObjectName && (m_rules & OCR_ObjectNameFromSection) != 0)
        value = m_section.m_strObjectName;
    else
        value = row.fields.GetText(1);
    const CommentPair comments = row.JoinedComments();
    std::string& before = m_entry.m_classComments[static_cast<size_t>(slot)].before;
    std::string& behind = m_entry.m_classComments[static_cast<size_t>(slot)].behind;
    before = comments.before;
    behind = comments.behind;

    bool count = slot == CKS_MaxInst || slot == CKS_StaticInstances || slot == CKS_DynamicInstances;
    bool allValues = (m_rules & OCR_DropEmptyValues) != 0;
    // Object_Name and Object_Class_Code are never dropped. With only OCR_DropEmptyRevision set, an
    // empty Revision is dropped but an empty MaxInst stays; with OCR_DropEmptyValues both go.
    bool droppable = count ? (m_rules & OCR_DropEmptyCounts) != 0 || allValues
                           : slot == CKS_Revision && ((m_rules & OCR_DropEmptyRevision) != 0 || allValues);
    // The value is empty already, so dropping the keyword comes down to clearing the two comments
    // stored just above.
    if (droppable && value.empty()) {
        bool lineBreak = (slot == CKS_MaxInst || slot == CKS_Revision) && !allValues;
        host.ShowMessage(ObjectClassTexts::OptionalEntryRemoved(sec, row.keyword, lineBreak), MB_OK);
        before.clear();
        behind.clear();
    }
    return RowResult::Read;
}

bool ObjectClassReader::ReadRows(NewEDSParser* parser, Section& section, CommentPair& header,
                                 const std::function<RowResult(KeywordRow&)>& read)
{
    if (!parser)
        return false;
    section.GetKeywordComments(parser, section.m_strSectionKeyword, &header.before, &header.behind);
    SeenKeywords seen;
    std::vector<KeywordRow> rows = ReadKeywordRows(parser, section.m_strSectionKeyword);
    for (KeywordRow& row : rows) {
        if (!seen.Add(row.keyword)) {
            section.GetHost().ShowMessage(DuplicateKeywordText(section.m_strSectionKeyword, row.keyword), MB_OK);
            return false;
        }
        // The emptiness test must come first, as front() needs a character. A row with an empty
        // keyword skips read and is kept below like one that begins with a digit.
        if (!row.keyword.empty() && !IsDigit(row.keyword.front())) {
            RowResult result = read(row);
            if (result == RowResult::EndLoad)
                return false;
            if (result == RowResult::Read)
                continue;
        }
        section.AddVendSpecEntryFromParser(parser, row.keyword, std::string(), row.position);
    }
    return true;
}

void ObjectClassReader::TakeFieldComments(const RowFields& fields, int field, CommentPair& comments, bool join)
{
    if (!join) {
        comments.before.clear();
        comments.behind.clear();
    }
    // Fields count from 1. For a field out of range the comments end up empty without join and
    // unchanged with it.
    if (field < 1 || field > fields.GetCount())
        return;
    // Most fields have no comments; an empty one changes nothing.
    const RowFields::Parts parts = fields.PartsOf(field);
    if (!parts.before.empty())
        KeywordLines::JoinCommentOnto(comments.before, std::string(parts.before));
    if (!parts.after.empty())
        KeywordLines::JoinCommentOnto(comments.behind, std::string(parts.after));
}

bool ObjectClassReader::IsNumberedKeyword(std::string_view keyword, std::string_view stem)
{
    if (!StartsWithNoCase(keyword, stem))
        return false;
    // The size test guards the index behind it. Only one character after the stem is looked at:
    // for the stem "Foo", both "Foo12" and "Foo1x" pass and "Foox" does not, so the caller still
    // has to parse the rest.
    return keyword.size() == stem.size() || IsDigit(keyword[stem.size()]);
}
