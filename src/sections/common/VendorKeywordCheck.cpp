/*
 * Sorts an unknown keyword into duplicate, reserved or vendor-specific, and logs the first that
 * applies.
 */
#include "sections/common/VendorKeywordCheck.h"

#include "model/CErrorLog.h"
#include "model/NewVendSpecEntry.h"
#include "model/SeenKeywords.h"
#include "model/TextUtil.h"

void CheckVendorKeyword(const NewVendSpecEntry& entry, SeenKeywords& seen, const VendorKeywordRules& rules,
                        CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    const std::string keyword = entry.GetKeyword();
    const std::string upper = ToUpper(Trim(keyword));
    if (seen.Contains(upper)) {
        // Tested first, so a keyword both seen and reserved is reported as a duplicate.
        log->AddMessage(ES_Error, rules.label + " - " + keyword + " - Duplicate Entry or Public Entry.", 0);
    } else if (rules.isReserved && rules.isReserved(upper)) {
        log->AddMessage(ES_Error, rules.label + " - " + keyword + rules.reservedText, 0);
    } else {
        // Only this branch records the keyword; a reserved one met twice gets the reserved message
        // twice.
        seen.Add(upper);
        entry.ReportUnknownKeyword(log, doc, rules.sectionName);
    }
}
