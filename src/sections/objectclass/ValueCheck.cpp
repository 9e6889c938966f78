#include "sections/objectclass/ValueCheck.h"

#include "model/CErrorLog.h"

bool LogValueCheck(CErrorLog* log, const std::string& prefix, std::string_view text, CheckTypeCode type)
{
    std::string message;
    int severity = FieldValueChecker::CheckFieldValue(text, type, message);
    if (severity == -1)
        return true;
    if (log)
        log->AddMessage(severity, prefix + message, 0);
    return false;
}
