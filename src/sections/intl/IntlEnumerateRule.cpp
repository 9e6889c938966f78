/*
 * Shows nothing when the translation has no parameter behind it or the document's flag is set;
 * otherwise the data type and entry kind decide whether editing is enabled.
 */
#include "sections/intl/IntlEnumerateRule.h"

#include "sections/intl/InternationalizationEntry.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/EnumParAccess.h"
#include "sections/params/ParamListRules.h"
#include "sections/params/ParamEntry.h"

ParamEntry* TranslatedParameter(const InternationalizationEntry& entry)
{
    if (SectionKindOf(entry.m_dwTargetKind) != kSectionKindParams || entry.TranslatesServiceDescription())
        return nullptr;
    return dynamic_cast<ParamEntry*>(entry.TranslatedItem());
}

bool EnumerationAllowed(int code, int entryKind)
{
    // The entry kind can only add to the types the table allows, never take one away.
    return DataTypeOf(code).allowsEnumeration || IsListTypeOfKind(entryKind, code);
}

EnumerateState IntlEnumerateState(const InternationalizationEntry& entry, EDSDocument* doc)
{
    const ParamEntry* param = TranslatedParameter(entry);
    if (!param || AccessEnumParFlag(doc, false, false))
        return {};
    return {true, EnumerationAllowed(ReadDataTypeCode(param->GetField(PF_DataType)), param->GetEntryKindValue())};
}
