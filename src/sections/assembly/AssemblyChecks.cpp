#include "sections/assembly/AssemblyChecks.h"

#include "model/CErrorLog.h"
#include "model/LexicalField.h"

#include <fmt/format.h>

namespace AssemblyChecks {

std::string Prefix(const std::string& keyword)
{
    return "[Assembly] - " + keyword;
}

bool CheckWritable(CErrorLog* log, const std::string& keyword, int field, std::string_view text)
{
    if (IsOneLexicalField(text))
        return true;
    if (log)
        log->AddMessage(ES_Error,
                        Prefix(keyword) + fmt::format(" - Field {}: Invalid Field Value. It cannot be written as read.",
                                                      field),
                        0);
    return false;
}

}  // namespace AssemblyChecks
