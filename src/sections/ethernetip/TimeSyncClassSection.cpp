/*
 * Reads the associated object paths into a flat list and writes that list back as one brace group.
 * On reading, the fields are split into elements, the quotes come off, and all comments met on the
 * way are joined into the single pair of the keyword; on writing, the quotes are put back. The
 * paths and comments belong to the section itself and not to its entry, which is why Copy,
 * SaveState and RestoreState deal with them here.
 */
#include "sections/ethernetip/TimeSyncClassSection.h"

#include "document/KeywordRows.h"
#include "model/ComplexValues.h"
#include "model/EDSComplexDataFieldSets.h"
#include "model/Host.h"
#include "model/KeywordLines.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/objectclass/ObjectClassTexts.h"

namespace {

constexpr const char* kKeyword = "AssociatedInterfaceObjects";

}  // namespace

TimeSyncClassSection::TimeSyncClassSection(EDSDocument& document)
    : ObjectClassSection(document, *ObjectClassCatalogue::Find(kSectionKindTimeSync))
{
}

void TimeSyncClassSection::Copy(const EDSItem* source, EDSDocument* doc)
{
    // The base part is copied for any source; the paths and comments follow only from another
    // section of this class.
    ObjectClassSection::Copy(source, doc);
    const auto* section = dynamic_cast<const TimeSyncClassSection*>(source);
    if (!section)
        return;
    m_associatedInterfaceObjects = section->m_associatedInterfaceObjects;
    m_keywordComments = section->m_keywordComments;
}

RowResult TimeSyncClassSection::ParseClassSpecific(NewEDSParser* /*parser*/, const KeywordRow& row,
                                                   ObjectClassEntry& /*entry*/)
{
    if (!EqualsNoCase(row.keyword, kKeyword))
        return RowResult::NotRead;
    using KeywordLines::JoinComments;
    m_keywordComments = row.comments;
    const RowFields& f = row.fields;
    for (int n = 1; n <= f.GetCount(); ++n) {
        std::string before = f.TakeCommentBefore(n);
        // The empty line that the layout puts between the keyword and its value is no comment.
        if (n == 1 && StartsWith(before, "\r\n"))
            before.erase(0, 2);
        m_keywordComments.before = JoinComments(m_keywordComments.before, before);
        m_keywordComments.behind = JoinComments(m_keywordComments.behind, f.GetCommentAfter(n));
        const std::string text = f.TakeText(n);
        // An empty field gives no path, but its comments were already joined above and are kept.
        if (Trim(text).empty())
            continue;
        auto paths = ComplexValues::ParseComplexData(text, false, GetHost());
        // Text that cannot be split ends the load. Paths taken from earlier fields stay in the
        // list.
        if (!paths) {
            GetHost().ShowMessage(ObjectClassTexts::ReadError(m_strSectionKeyword, row.keyword, text), MB_OK);
            return RowResult::EndLoad;
        }
        for (int k = 1; k <= paths->GetCount(); ++k) {
            // Comments from inside the value all go behind the keyword, even those that stood
            // before an element, since the paths keep no comments of their own.
            m_keywordComments.behind = JoinComments(
                m_keywordComments.behind, JoinComments(paths->GetCommentBefore(k), paths->GetCommentAfter(k)));
            if (!paths->GetText(k).empty())
                m_associatedInterfaceObjects.push_back(KeywordLines::StripEnclosingQuotes(paths->GetText(k)));
        }
    }
    return RowResult::Read;
}

void TimeSyncClassSection::WriteClassSpecific(TextWriter* file)
{
    // Without paths neither the keyword nor its comments are written, only what the base writes.
    if (m_associatedInterfaceObjects.empty()) {
        ObjectClassSection::WriteClassSpecific(file);
        return;
    }
    KeywordLines::WriteLine(file, m_keywordComments.before, std::string("        ") + kKeyword + " =",
                            m_keywordComments.behind);
    file->Write("\n");
    std::string line = std::string(KeywordLines::kFieldIndent, ' ') + "{";
    for (size_t i = 0; i < m_associatedInterfaceObjects.size(); ++i) {
        // The comma goes before every path but the first, so two paths give {"20 F6 24 01","20 F6
        // 24 02"}; with no comma at the end.
        if (i != 0)
            line += ",";
        // A path is written as stored; only a quote that would end it early gets its backslash.
        line += "\"" + ComplexValues::EscapeQuotes(m_associatedInterfaceObjects[i]) + "\"";
    }
    line += "};";
    file->Write(line);
    // The end of the section ends this line: no empty line follows.
    ObjectClassSection::WriteClassSpecific(file);
}

std::unique_ptr<ItemState> TimeSyncClassSection::SaveState() const
{
    // RestoreState has to list the same members in the same order.
    return SaveItemState(*this, std::tuple(&TimeSyncClassSection::m_associatedInterfaceObjects, &TimeSyncClassSection::m_keywordComments));
}

void TimeSyncClassSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&TimeSyncClassSection::m_associatedInterfaceObjects, &TimeSyncClassSection::m_keywordComments));
}
