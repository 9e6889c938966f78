/*
 * Holds a symbolic name and what it stands for, checks the pair and writes it back as a keyword
 * line with two field lines. The two texts and their comments sit in the SymbolicEntryValues base,
 * which copying, saving and restoring handle as one unit. Validate reports into the log and
 * changes nothing, so an entry with errors can still be written.
 */
#include "sections/misc/SymbolicEntry.h"

#include "model/DataTypes.h"
#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/EntryWord.h"
#include "model/LexicalField.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/misc/EntryReference.h"
#include "sections/misc/FieldCheck.h"

#include <fmt/printf.h>

namespace {

using KeywordLines::kFieldIndent;
using KeywordLines::WriteLine;

constexpr CheckTypeCode kString = CipType::kSTRING;

bool HasBlank(const std::string& text)
{
    return text.find(' ') != std::string::npos;
}

// The section a Translation names, by its leading word; 0 for none.
int TranslationSection(const std::string& upper)
{
    // Only the beginning is compared, and the text must already be upper-cased. PARAMX therefore
    // passes here too; whether such an entry exists is decided later by the lookup in the
    // document.
    if (StartsWith(upper, "PARAM") || StartsWith(upper, "CONSTRUCTEDPARAM"))
        return kSectionKindParams;
    if (StartsWith(upper, "ASSEM") || StartsWith(upper, "ARRAY"))
        return kSectionKindAssembly;
    return 0;
}

}  // namespace

SymbolicEntry::SymbolicEntry()
{
    m_dwKind = EntryWord(EK_Symbolic, kSectionKindSymbolicTranslation);
    m_strKeywordStem = "Symbolic";
}

void SymbolicEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* entry = dynamic_cast<const SymbolicEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    // Entry::Copy deals with the base part, and this assignment takes both texts and the comments.
    // A field added to SymbolicEntryValues is copied without a change here.
    SymbolicEntryValues::operator=(*entry);
}

void SymbolicEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    const std::string p = "[SymbolicTranslation] - " + GetKeyword();
    // An error in the definition does not end the check, so one run can report both fields. The
    // Translation checks below do stop at their first error, since each builds on the one before.
    if (m_strSymbolicDefinition.empty())
        log->AddMessage(ES_Error, p + " - Symbolic Definition: This required field is empty.", 0);
    else
        LogFieldCheck(*log, p + " - Symbolic Definition: ", m_strSymbolicDefinition, kString);

    if (m_strTranslation.empty()) {
        log->AddMessage(ES_Error, p + " - Translation: This required field is empty.", 0);
        return;
    }
    // A text with a blank, such as the older path form "20 04 24 01", cannot be a single keyword,
    // so it is reported before any section is chosen.
    if (HasBlank(m_strTranslation)) {
        log->AddMessage(ES_Error,
                        p + " - Translation: Wrong reference (may only be referenced to a ParamN entry from [Params] "
                            "or an Assem(Exa)N entry from [Assembly]).",
                        0);
        return;
    }
    // Makes the prefix test and the lookup independent of case: "param3" is looked up as PARAM3 in
    // [Params]. The message below still shows the user's spelling.
    const std::string upper = ToUpper(m_strTranslation);
    int section = TranslationSection(upper);
    if (section == 0) {
        log->AddMessage(ES_Error,
                        p + " - Translation: Wrong reference (may only be referenced to a ParamN or ConstructedParam "
                            "entry from [Params] or an Assem(Exa)N entry from [Assembly]).",
                        0);
        return;
    }
    if (!EntryReference::Find(doc, section, upper))
        log->AddMessage(ES_Error, p + " - Translation: " + m_strTranslation + " cannot be referenced.", 0);
}

void SymbolicEntry::WriteEDS(TextWriter* file) const
{
    if (!file)
        return;
    WriteLine(file, m_keywordComments.before, fmt::sprintf("        %s =", GetKeyword()), m_keywordComments.behind);
    WriteLine(file, m_fieldComments[0].before,
              fmt::sprintf("                \"%s\",", EscapeForWrite(m_strSymbolicDefinition, kFieldIndent)),
              m_fieldComments[0].behind, kFieldIndent);
    // A translation that is not one plain token is quoted, so that it reads back as itself.
    const bool plain = IsPlainToken(m_strTranslation) && IsOneLexicalField(m_strTranslation);
    const std::string translation =
        plain ? m_strTranslation : QuotedForWrite(m_strTranslation, kFieldIndent);
    WriteLine(file, m_fieldComments[1].before, fmt::sprintf("                %s;", translation), m_fieldComments[1].behind,
              kFieldIndent);
}

std::unique_ptr<ItemState> SymbolicEntry::SaveState() const
{
    return SaveItemState<SymbolicEntryValues>(*this);
}

void SymbolicEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<SymbolicEntryValues>(*this, state);
}
