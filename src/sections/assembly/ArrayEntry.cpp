#include "sections/assembly/ArrayEntry.h"

#include "model/CErrorLog.h"
#include "sections/assembly/AssemblyChecks.h"
#include "sections/objectclass/ValueCheck.h"

ArrayEntry::ArrayEntry()
{
    m_dwKind = kSectionKindAssembly;
}

void ArrayEntry::Copy(const EDSItem* source, CTARNODoc* doc)
{
    const auto* from = dynamic_cast<const ArrayEntry*>(source);
    if (!from || from == this)
        return;
    Entry::Copy(source, doc);
    m_strKeywordStem = from->m_strKeywordStem;
    m_strPath = from->m_strPath;
    m_strCommentBefore = from->m_strCommentBefore;
    m_strCommentAfter = from->m_strCommentAfter;
    m_strFieldCommentAfter = from->m_strFieldCommentAfter;
    m_strFieldCommentBefore = from->m_strFieldCommentBefore;
    m_bNotAddressable = from->m_bNotAddressable;
    m_nDescriptor = from->m_nDescriptor;
    m_strHelp = from->m_strHelp;
    m_nElementSize = from->m_nElementSize;
    m_strElementType = from->m_strElementType;
    m_dimensions.clear();
    for (const auto& dimension : from->m_dimensions)
        if (dimension)
            m_dimensions.push_back(std::make_unique<ArrayDimension>(*dimension));
}

void ArrayEntry::Validate(CErrorLog* log, CTARNODoc* /*doc*/)
{
    if (!log)
        return;
    const std::string keyword = GetKeyword();
    const std::string prefix = AssemblyChecks::Prefix(keyword);
    if (m_strName.empty())
        log->AddMessage(ES_Error, prefix + " - Name: This required is empty.", 0);
    LogValueCheck(log, {prefix, " - Name: "}, m_strName, kCheckSTRING);
    // A path typed with its quotes is judged without them.
    std::string path = m_strPath;
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        path = path.substr(1, path.size() - 2);
    LogValueCheck(log, {prefix, " - Path: "}, path, kCheckSTRING);
    if ((m_nDescriptor & kReservedDescriptorBits) != 0)
        log->AddMessage(ES_Error, prefix + " - Descriptor: Invalid Bit Value.", 0);
    // An array that is not addressable has no path.
    if (m_bNotAddressable && !m_strPath.empty())
        log->AddMessage(ES_Error, prefix + " - Descriptor/Path: Not match.", 0);
    LogValueCheck(log, {prefix, " - Help String: "}, m_strHelp, kCheckSTRING);
    AssemblyChecks::CheckWritable(log, keyword, kElementTypeField, m_strElementType);
}
