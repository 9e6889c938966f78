#include "sections/misc/FieldCheck.h"

#include "model/CErrorLog.h"

bool LogFieldCheck(CErrorLog& log, const std::string& prefix, std::string_view value, CheckTypeCode type)
{
    std::string message;
    int severity = FieldValueChecker::CheckFieldValue(value, type, message);
    if (severity < 0)
        return true;
    log.AddMessage(severity, prefix + message, 0);
    return false;
}
