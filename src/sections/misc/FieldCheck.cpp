/*
 * Tries a quick look first and runs the full check only when that does not pass the value; a
 * negative severity also means valid.
 */
#include "sections/misc/FieldCheck.h"

#include "model/CErrorLog.h"
#include "model/FieldGlance.h"

bool LogFieldCheck(CErrorLog& log, const std::string& prefix, std::string_view value, CheckTypeCode type)
{
    if (FieldGlance::Passes(value, type))
        return true;
    std::string message;
    int severity = FieldValueChecker::CheckFieldValue(value, type, message);
    if (severity < 0)
        return true;
    log.AddMessage(severity, prefix + message, 0);
    return false;
}
