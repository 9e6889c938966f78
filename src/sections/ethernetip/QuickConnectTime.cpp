/*
 * Checks a single time text for an entry: an empty text gets the required-field error and goes no
 * further, anything else is left to the UINT check.
 */
#include "sections/ethernetip/QuickConnectTime.h"

#include "model/CErrorLog.h"
#include "model/Entry.h"
#include "sections/objectclass/ValueCheck.h"

void CheckQuickConnectTime(CErrorLog* log, const Entry& entry, const char* name, const std::string& value)
{
    if (!log)
        return;
    const std::string prefix = "[TCP/IP Interface Class] - " + entry.GetKeyword() + " - " + name + ": ";
    if (value.empty()) {
        log->AddMessage(ES_Error, prefix + "This required field is empty.", 0);
        return;
    }
    LogValueCheck(log, prefix, value, kCheckUINT);
}
