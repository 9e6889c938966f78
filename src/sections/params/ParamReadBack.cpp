#include "sections/params/ParamReadBack.h"

#include "model/KeywordLines.h"
#include "sections/params/ParamEntry.h"

namespace ParamReadBack {

bool Detail::LinkPathQuotesAsItStands(std::string_view stored)
{
    // The writer quotes the text between the stored quotes, or the text itself.
    return QuotesAsItStands(KeywordLines::IsQuoted(stored) ? stored.substr(1, stored.size() - 2) : stored);
}

bool SurelyReadsBack(const ParamEntry& param, int field)
{
    return SurelyReadsBack(param.m_fields[static_cast<size_t>(field)], field);
}

}  // namespace ParamReadBack
