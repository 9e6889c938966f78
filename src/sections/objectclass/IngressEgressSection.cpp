/*
 * Reads, checks and writes the one keyword that the Ingress Egress section adds to the common
 * object class section. Parsing keeps the field's text and a flag derived from it. Writing uses
 * the flag alone, while the check looks only at whether the text is empty. TakeValuesAddedOnSave
 * fills an empty text from the flag, so that the warning ends once the line has been written.
 */
#include "sections/objectclass/IngressEgressSection.h"

#include "document/KeywordRows.h"
#include "model/CErrorLog.h"
#include "model/Host.h"
#include "model/KeywordLines.h"
#include "model/NumberParsing.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/objectclass/ObjectClassTexts.h"

#include <fmt/printf.h>

namespace {

constexpr const char* kKeyword = "Maintain_Existing_Connection";

}  // namespace

// The result of Find is dereferenced at once, so the catalogue has to keep a row for this kind;
// Find returns null for a kind without one.
IngressEgressSection::IngressEgressSection(EDSDocument& document)
    : ObjectClassSection(document, *ObjectClassCatalogue::Find(kSectionKindIngressEgress))
{
}

void IngressEgressSection::Copy(const EDSItem* source, EDSDocument* doc)
{
    ObjectClassSection::Copy(source, doc);
    const auto* section = dynamic_cast<const IngressEgressSection*>(source);
    if (!section)
        return;
    m_bMaintainExistingConnection = section->m_bMaintainExistingConnection;
    m_strMaintainExistingConnection = section->m_strMaintainExistingConnection;
    m_keywordComments = section->m_keywordComments;
}

void IngressEgressSection::Validate(CErrorLog* log, EDSDocument* doc)
{
    // Without a log only this message is skipped; the base check still runs.
    if (log && m_strMaintainExistingConnection.empty())
        log->AddMessage(ES_Warning,
                        "[" + ClassKeyword() + "] - " + kKeyword +
                            " - This required field is empty, TARNO will add automatically when you save file. The "
                            "value of this entry can be modified through Additional Entry.",
                        0);
    ObjectClassSection::Validate(log, doc);
}

void IngressEgressSection::TakeValuesAddedOnSave()
{
    // Has to give the same digit as WriteClassSpecific, since it stands for the value in the saved
    // file.
    if (m_strMaintainExistingConnection.empty())
        m_strMaintainExistingConnection = m_bMaintainExistingConnection ? "1" : "0";
    ObjectClassSection::TakeValuesAddedOnSave();
}

RowResult IngressEgressSection::ParseClassSpecific(NewEDSParser* /*parser*/, const KeywordRow& row,
                                                   ObjectClassEntry& /*entry*/)
{
    // Returns before any member changes, so a row with another keyword leaves the section as it
    // was.
    if (!EqualsNoCase(row.keyword, kKeyword))
        return RowResult::NotRead;
    Host& host = GetHost();
    if (row.fields.GetCount() > 1)
        host.ShowMessage(ObjectClassTexts::TooManyFields(m_strSectionKeyword, row.keyword), MB_OK);
    // The text is kept even when it is invalid; a second row with this keyword replaces text, flag
    // and comments.
    m_strMaintainExistingConnection = row.fields.GetText(1);
    const CommentPair comments = row.JoinedComments();
    m_keywordComments = comments;
    bool ok = true;
    uint32_t value = NumberParsing::ParseUInt32(m_strMaintainExistingConnection, ok);
    // Both conditions are needed because a failed parse is told only through ok: "1" sets the
    // flag, "0" clears it silently, "2" clears it and shows the box.
    m_bMaintainExistingConnection = ok && value == 1;
    if (!ok || value > 1)
        host.ShowMessage(ObjectClassTexts::Prefix(m_strSectionKeyword, row.keyword) +
                             " - Field value is invalid (0 or 1). It is set to 0.",
                         MB_OK);
    return RowResult::Read;
}

void IngressEgressSection::WriteClassSpecific(TextWriter* file)
{
    KeywordLines::WriteLine(file, m_keywordComments.before,
                            fmt::sprintf("        %s = %d;", kKeyword, m_bMaintainExistingConnection ? 1 : 0),
                            m_keywordComments.behind);
    ObjectClassSection::WriteClassSpecific(file);
}

std::unique_ptr<ItemState> IngressEgressSection::SaveState() const
{
    // RestoreState lists the same members in the same order; a new member has to go into both
    // lists.
    return SaveItemState(*this, std::tuple(&IngressEgressSection::m_bMaintainExistingConnection, &IngressEgressSection::m_strMaintainExistingConnection, &IngressEgressSection::m_keywordComments));
}

void IngressEgressSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&IngressEgressSection::m_bMaintainExistingConnection, &IngressEgressSection::m_strMaintainExistingConnection, &IngressEgressSection::m_keywordComments));
}
