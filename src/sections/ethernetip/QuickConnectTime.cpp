#include "sections/ethernetip/QuickConnectTime.h"

#include "model/CErrorLog.h"
#include "model/Entry.h"
#include "model/FieldValueChecker.h"

void CheckQuickConnectTime(CErrorLog* log, const Entry& entry, const char* name, const std::string& value)
{
    if (!log)
        return;
    const std::string prefix = "[TCP/IP Interface Class] - " + entry.GetKeyword() + " - " + name + ": ";
    if (value.empty()) {
        log->AddMessage(ES_Error, prefix + "This required field is empty.", 0);
        return;
    }
    std::string message;
    int severity = FieldValueChecker::CheckFieldValue(value, 0xC7, message);
    if (severity != -1)
        log->AddMessage(severity, prefix + message, 0);
}
