/*
 * Judges single values and logs the findings, each behind a prefix naming section and keyword.
 * LogValueCheck does the judging; the two checks of class values trim the caller's strings first
 * and add findings of their own about empty or zero values. A null log silences the messages but
 * changes neither the trimming nor the results.
 */
#include "sections/objectclass/ValueCheck.h"

#include "model/CErrorLog.h"
#include "model/FieldGlance.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"

bool LogValueCheck(CErrorLog* log, const MessageHead& prefix, std::string_view text, CheckTypeCode type)
{
    // A text that passes the glance skips the full check and the building of a message.
    if (FieldGlance::Passes(text, type))
        return true;
    std::string message;
    int severity = FieldValueChecker::CheckFieldValue(text, type, message);
    if (severity == -1)
        return true;
    if (log)
        log->AddMessage(severity, prefix + message, 0);
    // A warning gives false just as an error does, with or without a log.
    return false;
}

namespace {

void Log(CErrorLog* log, int severity, const std::string& sec, const char* keyword, const char* text)
{
    if (log)
        log->AddMessage(severity, "[" + sec + "] - " + keyword + " - " + text, 0);
}

bool Judge(CErrorLog* log, const std::string& sec, const char* keyword, std::string_view text, CheckTypeCode type)
{
    return LogValueCheck(log, {"[", sec, "] - ", keyword, " - "}, text, type);
}

constexpr const char* kAddedOnSave = "This required field is empty, TARNO will add automatically when you save file.";

}  // namespace

void CheckClassRevision(CErrorLog* log, const std::string& sec, std::string& revision, bool required)
{
    revision = Trim(revision);
    if (revision.empty() && required)
        Log(log, ES_Error, sec, "Revision", "This required field is empty.");
    // Judge runs first, so an empty text is judged too. The empty test then ends the check,
    // because an empty text parses as 0 and would be warned about as such.
    if (!Judge(log, sec, "Revision", revision, kCheckUINT) || revision.empty())
        return;
    bool ok = true;
    if (NumberParsing::ParseUInt32(revision, ok) == 0 && ok)
        Log(log, ES_Warning, sec, "Revision", "Field value is 0.");
}

void CheckObjectHeader(CErrorLog* log, const std::string& sec, std::string& name, std::string& code, bool judgeCode)
{
    name = Trim(name);
    if (name.empty())
        Log(log, ES_Warning, sec, "Object_Name", kAddedOnSave);
    Judge(log, sec, "Object_Name", name, kCheckSTRING);
    code = Trim(code);
    if (code.empty())
        Log(log, ES_Warning, sec, "Object_Class_Code", kAddedOnSave);
    if (judgeCode)
        Judge(log, sec, "Object_Class_Code", code, kCheckUDINT);
}
