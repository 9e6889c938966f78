/*
 * Decides whether entry texts can be written and read back, whether the names in them resolve, and
 * how many bits a parameter takes; findings go to the log as errors with severity ES_Error, and no
 * entry is changed.
 */
#include "sections/assembly/AssemblyChecks.h"

#include "model/CErrorLog.h"
#include "model/ItemKind.h"
#include "model/LexicalField.h"
#include "model/TextUtil.h"
#include "sections/assembly/AssemblyReferences.h"
#include "sections/common/SymbolicSelector.h"
#include "sections/params/DataTypeCode.h"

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
    // The result stays false without a log; only the message is dropped.
    ReportNotWritable(log, keyword, field);
    return false;
}

void ReportNotWritable(CErrorLog* log, const std::string& keyword, int field)
{
    if (log)
        log->AddMessage(ES_Error,
                        Prefix(keyword) + fmt::format(" - Field {}: Invalid Field Value. It cannot be written as read.",
                                                      field),
                        0);
}

void CheckNamesEntry(CErrorLog* log, const EDSDocument* doc, const std::string& keyword, const char* field,
                     const std::string& text, bool selector)
{
    const std::string named = Trim(text);
    // The lookup has no result but its message, so without a log it is skipped.
    if (!log || named.empty())
        return;
    // For the selector "A:1:2" only "A" is looked up, while the message shows the whole trimmed
    // text.
    const std::string looked = selector ? SplitSymbolicSelector(named).symbolic : named;
    if (AssemblyReferences::Find(doc, kSectionKindParams, looked).entry ||
        AssemblyReferences::Find(doc, kSectionKindAssembly, looked).entry)
        return;
    log->AddMessage(ES_Error, Prefix(keyword) + " - " + field + ": " + named + " cannot be referenced.", 0);
}

uint32_t StringLengthBits(int code)
{
    return DataTypeOf(code).lengthBits;
}

uint32_t ParameterBits(int code, uint32_t dataSize, uint32_t maxValue)
{
    const uint32_t length = StringLengthBits(code);
    // A length of 0 marks a type without counted characters, so maxValue is ignored. A STRING of
    // 10 one-byte characters takes 10 * 1 * 8 + 16 = 96 bits.
    return length != 0 ? maxValue * dataSize * 8 + length : dataSize * 8;
}

}  // namespace AssemblyChecks
