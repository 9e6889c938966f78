/*
 * Keeps one ConnectionTargetN in step with its document and its text form. Validate looks up the
 * ConnectionN of the same number, checks the name and the international name, and refreshes the
 * text shown for the latter. Write then chooses between a one-line and a two-field layout from
 * what is filled in. Copying and the state methods treat ConnTargetValues as one block.
 */
#include "sections/connection/ConnTargetEntry.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/ComplexValues.h"
#include "model/Section.h"
#include "model/StateParts.h"
#include "model/TextWriter.h"
#include "sections/objectclass/ValueCheck.h"

#include <fmt/printf.h>

namespace {

constexpr const char* kSection = "[Connection Configuration] - ";
// The comment behind the international name starts as if its value ended at this column.
constexpr int kIntlNameCommentStart = 18;

}  // namespace

ConnTargetEntry::ConnTargetEntry()
{
    // Section kind 22 is 0x16; joined with the shifted entry kind, 0x1000, it gives the kind word
    // 0x1016.
    m_dwKind = static_cast<ItemKind>(kSectionKindConnectionConfiguration | EntryKindValue(EK_ConnectionTarget));
    m_strKeywordStem = "ConnectionTarget";
}

void ConnTargetEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* from = dynamic_cast<const ConnTargetEntry*>(source);
    if (!from)
        return;
    Entry::Copy(source, doc);
    // One assignment of the values base takes over all its fields, so a field added to
    // ConnTargetValues needs no change here.
    ConnTargetValues::operator=(*from);
}

void ConnTargetEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    const std::string keyword = GetKeyword();
    const std::string prefix = kSection + keyword;
    // A ConnectionN of this number in any connection manager section.
    bool found = false;
    // The break relies on the sections being sorted by ascending kind: past the connection
    // managers no match can follow. Without a document nothing is found, so the error below is
    // logged.
    for (size_t i = 0; doc && i < doc->m_sections.size() && !found; ++i) {
        const Section* section = doc->m_sections[i].get();
        if (!section || section->GetSectionKind() > kSectionKindConnectionManager)
            break;
        // Matches the Normal kind alone; a ProxyConnect of the same number does not satisfy the
        // reference.
        found = section->GetSectionKind() == kSectionKindConnectionManager &&
                section->FindEntry(EntryKindValue(EK_Normal), static_cast<int>(m_nNumber));
    }
    if (!found && log)
        log->AddMessage(ES_Error,
                        prefix + fmt::sprintf(" - Corresponding Connection%u entry cannot be referenced.", m_nNumber), 0);

    if (m_strName.empty()) {
        if (log)
            log->AddMessage(ES_Error, prefix + " - Name: This required field is empty.", 0);
    } else {
        LogValueCheck(log, {prefix, " - Name: "}, m_strName, kCheckSTRING);
    }
    if (!m_strIntlName.empty() && m_pIntlName) {
        ComplexValues::CheckSTRINGI(log, doc, *m_pIntlName, prefix + " - International Name: ");
        m_strIntlName = ComplexValues::STRINGIDisplayText(*m_pIntlName);
    }
}

void ConnTargetEntry::Write(TextWriter* file) const
{
    using KeywordLines::WriteLine;
    const std::string name = ComplexValues::EscapeForWrite(m_strName, KeywordLines::kFieldIndent);
    // The one-line form has room for the comment above the keyword and the one behind the name.
    // Any other comment, or an international name, needs the long form, or it would be lost.
    const bool shortForm = m_keywordComments.behind.empty() && m_fieldComments[0].before.empty() &&
                           m_strIntlName.empty() && m_fieldComments[1].before.empty() &&
                           m_fieldComments[1].behind.empty();
    if (shortForm) {
        WriteLine(file, m_keywordComments.before, fmt::sprintf("        %s = \"%s\";", GetKeyword(), name),
                  m_fieldComments[0].behind);
        return;
    }
    WriteLine(file, m_keywordComments.before, fmt::sprintf("        %s =", GetKeyword()), m_keywordComments.behind);
    WriteLine(file, m_fieldComments[0].before, fmt::sprintf("                \"%s\",", name), m_fieldComments[0].behind,
              KeywordLines::kFieldIndent);
    Section::WriteComment(0, KeywordLines::kFieldIndent, m_fieldComments[1].before, file);
    // Without an international name the field is just its indent, so the semicolon still lands in
    // the field column.
    file->Write(m_strIntlName.empty() || !m_pIntlName
                    ? std::string(KeywordLines::kFieldIndent, ' ')
                    : ComplexValues::WriteSTRINGIValue(*m_pIntlName, KeywordLines::kFieldIndent));
    file->Write(";");
    Section::WriteComment(kIntlNameCommentStart, KeywordLines::kCommentBehindColumn, m_fieldComments[1].behind, file);
}

std::unique_ptr<ItemState> ConnTargetEntry::SaveState() const
{
    return SaveItemState<ConnTargetValues>(*this);
}

void ConnTargetEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ConnTargetValues>(*this, state);
}
