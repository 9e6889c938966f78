// The check of the ranges list of a parameter, run after the value checks of a ProxyParamN and
// a ProxiedParamN with the verdicts of their Minimum and Maximum Value. Every pair needs both
// values and each a valid value of the data type; when the parameter's own bounds passed, the
// pair must lie within them (an empty bound stands for the type's limit, as in the value
// checks) and its minimum may not exceed its maximum. Only integer, real and bit-string types
// have ranges that are judged.

#include "sections/params/ParamEntry.h"

#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamCheck.h"
#include "sections/params/ParamKeywordForms.h"

void ParamEntry::ValidateRanges(int minimumVerdict, int maximumVerdict, CErrorLog* log, EDSDocument* doc)
{
    ParamCheck check;
    check.log = log;
    check.doc = doc;
    check.number = m_nNumber;
    check.rangesKeyword = ListKeyword(ListStemOfKind(GetEntryKindValue()), "Range", m_nNumber);
    const bool boundsValid = minimumVerdict == -1 && maximumVerdict == -1;
    const int code = ReadDataTypeCode(m_fields[PF_DataType]);
    if (!DataTypeOf(code).allowsRanges)
        return;
    switch (FamilyOfDataType(code)) {
    case DataTypeFamily::Integer:
        CheckIntegerRanges(check, code, boundsValid);
        break;
    case DataTypeFamily::Real:
        CheckRealRanges(check, code, boundsValid);
        break;
    case DataTypeFamily::BitString:
        CheckBitStringRanges(check, code, boundsValid);
        break;
    default:
        break;
    }
}
