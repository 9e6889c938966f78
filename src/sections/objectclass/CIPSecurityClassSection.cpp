/*
 * Keeps the authorization rules of an object class section and moves them between the file's rows,
 * memory and the written text. ParseClassSpecific cuts the keyword's fields into groups of three,
 * and WriteClassSpecific puts each group on a line of its own. Copy, SaveState and RestoreState
 * carry the same two members, the rules and the keyword's comments, so a member added to the
 * section has to be added to these as well.
 */
#include "sections/objectclass/CIPSecurityClassSection.h"

#include "document/KeywordRows.h"
#include "model/Host.h"
#include "model/ItemKind.h"
#include "model/KeywordLines.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/objectclass/ObjectClassTexts.h"

#include <fmt/printf.h>

namespace {

constexpr const char* kKeyword = "Object_Authorization";
constexpr int kRuleFields = 3;

}  // namespace

CIPSecurityClassSection::CIPSecurityClassSection(EDSDocument& document)
    : ObjectClassSection(document, *ObjectClassCatalogue::Find(kSectionKindCIPSecurity))
{
}

void CIPSecurityClassSection::Copy(const EDSItem* source, EDSDocument* doc)
{
    ObjectClassSection::Copy(source, doc);
    // The base part is copied from a source of another type too; the rules here then stay as they
    // were.
    const auto* section = dynamic_cast<const CIPSecurityClassSection*>(source);
    if (!section)
        return;
    m_objectAuthorizations = section->m_objectAuthorizations;
    m_keywordComments = section->m_keywordComments;
}

RowResult CIPSecurityClassSection::ParseClassSpecific(NewEDSParser* /*parser*/, const KeywordRow& row,
                                                      ObjectClassEntry& /*entry*/)
{
    if (!EqualsNoCase(row.keyword, kKeyword))
        return RowResult::NotRead;
    m_keywordComments = row.comments;
    const RowFields& f = row.fields;
    // Whole groups only: 7 fields give 7 / 3 = 2 rules, from fields 1 to 3 and 4 to 6, and field 7
    // is left over.
    int rules = f.GetCount() / kRuleFields;
    for (int r = 0; r < rules; ++r) {
        // Fields are counted from 1, so rule 0 starts at field 1 and rule 1 at field 4.
        int first = r * kRuleFields + 1;
        ObjectAuthorization rule{f.TakeText(first), f.TakeText(first + 1), f.TakeText(first + 2), {}};
        for (int n = first; n < first + kRuleFields; ++n) {
            rule.m_comments.before = KeywordLines::JoinComments(rule.m_comments.before, f.GetCommentBefore(n));
            rule.m_comments.behind = KeywordLines::JoinComments(rule.m_comments.behind, f.GetCommentAfter(n));
        }
        m_objectAuthorizations.push_back(std::move(rule));
    }
    // A keyword without value (one empty field) leaves nothing behind.
    bool noValue = f.GetCount() == 1 && f.GetText(1).empty();
    // The box does not end the load: the whole rules stay, and the row counts as read.
    if (f.GetCount() % kRuleFields != 0 && !noValue)
        GetHost().ShowMessage(ObjectClassTexts::TooManyFields(m_strSectionKeyword, row.keyword), MB_OK);
    return RowResult::Read;
}

void CIPSecurityClassSection::WriteClassSpecific(TextWriter* file)
{
    // With no rules the keyword line is left out too, along with its comments.
    if (!m_objectAuthorizations.empty()) {
        KeywordLines::WriteLine(file, m_keywordComments.before, fmt::sprintf("        %s =", kKeyword),
                                m_keywordComments.behind);
        for (size_t i = 0; i < m_objectAuthorizations.size(); ++i) {
            const ObjectAuthorization& rule = m_objectAuthorizations[i];
            // Commas separate the rules and a semicolon closes the list: two rules end in "," and
            // ";".
            const char* end = i + 1 < m_objectAuthorizations.size() ? "," : ";";
            std::string line = fmt::sprintf("                %s,%s,%s%s", rule.m_strObjectCode, rule.m_strServiceCode,
                                            rule.m_strRoles, end);
            // The last line is ended by the end of the section, with no empty line after it.
            if (i + 1 < m_objectAuthorizations.size()) {
                KeywordLines::WriteLine(file, rule.m_comments.before, line, rule.m_comments.behind,
                                        KeywordLines::kFieldIndent);
                continue;
            }
            Section::WriteComment(0, KeywordLines::kFieldIndent, rule.m_comments.before, file);
            file->Write(line);
            if (!rule.m_comments.behind.empty()) {
                // A comment behind ends the line itself.
                Section::WriteComment(static_cast<int>(line.size()), KeywordLines::kCommentBehindColumn,
                                      rule.m_comments.behind, file);
                return;
            }
        }
    }
    ObjectClassSection::WriteClassSpecific(file);
}

std::unique_ptr<ItemState> CIPSecurityClassSection::SaveState() const
{
    // The members named here and in RestoreState must be the same and in the same order.
    return SaveItemState(*this, std::tuple(&CIPSecurityClassSection::m_objectAuthorizations, &CIPSecurityClassSection::m_keywordComments));
}

void CIPSecurityClassSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&CIPSecurityClassSection::m_objectAuthorizations, &CIPSecurityClassSection::m_keywordComments));
}
