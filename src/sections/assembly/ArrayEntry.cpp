/*
 * Copies, checks, renames and saves one array entry of the assembly section. Its own values sit in
 * the ArrayEntryValues base, which lets copying and the saved state handle them as one block,
 * while the Entry base carries the rest. The element type is plain text, so a rename has to
 * rewrite that text and validation has to look it up again.
 */
#include "sections/assembly/ArrayEntry.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/KeywordLines.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/assembly/AssemblyReferences.h"
#include "sections/assembly/AssemblyChecks.h"
#include "sections/objectclass/ValueCheck.h"

ArrayEntry::ArrayEntry()
{
    m_dwKind = kSectionKindAssembly;
}

void ArrayEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* from = dynamic_cast<const ArrayEntry*>(source);
    // A source of another type, a null source or the entry itself leaves this entry as it was.
    if (!from || from == this)
        return;
    Entry::Copy(source, doc);
    m_strKeywordStem = from->m_strKeywordStem;
    ArrayEntryValues::operator=(*from);
}

void ArrayEntry::FollowRename(const Entry& target, const Entry& renamed, EDSDocument& doc)
{
    // The old text is resolved against the document to see whether it means target; only then is
    // it replaced.
    if (AssemblyReferences::NamesEntry(doc, Trim(m_strElementType), target))
        m_strElementType = ReplaceTrimmed(m_strElementType, renamed.GetKeyword());
}

void ArrayEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    const std::string keyword = GetKeyword();
    const std::string prefix = AssemblyChecks::Prefix(keyword);
    if (m_strName.empty())
        log->AddMessage(ES_Error, prefix + " - Name: This required is empty.", 0);
    LogValueCheck(log, {prefix, " - Name: "}, m_strName, kCheckSTRING);
    // A path typed with its quotes is judged without them.
    const std::string path = KeywordLines::StripEnclosingQuotes(m_strPath);
    LogValueCheck(log, {prefix, " - Path: "}, path, kCheckSTRING);
    // Bits 4, 8 and 9 pass: 0x0310 is accepted, 0x0001 is reported. Bits above the low 16 are not
    // looked at.
    if ((m_nDescriptor & kReservedDescriptorBits) != 0)
        log->AddMessage(ES_Error, prefix + " - Descriptor: Invalid Bit Value.", 0);
    // An array that is not addressable has no path.
    if (m_bNotAddressable && !m_strPath.empty())
        log->AddMessage(ES_Error, prefix + " - Descriptor/Path: Not match.", 0);
    LogValueCheck(log, {prefix, " - Help String: "}, m_strHelp, kCheckSTRING);
    // The element type is kept as text: a deleted entry leaves it naming nothing.
    AssemblyChecks::CheckNamesEntry(log, doc, keyword, "Array Element Type", m_strElementType);
    AssemblyChecks::CheckWritable(log, keyword, kElementTypeField, m_strElementType);
}

std::unique_ptr<ItemState> ArrayEntry::SaveState() const
{
    return SaveItemState<ArrayEntryValues>(*this);
}

void ArrayEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ArrayEntryValues>(*this, state);
}
