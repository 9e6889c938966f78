#include "ConsoleHost.h"

#include "model/CErrorLog.h"

int ConsoleHost::ShowErrorDialog(const CErrorLog& log)
{
    for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i)
        PrintLine(message->m_nSeverity == ES_Error ? "error: " : "warning: ", message->m_strText);
    return SilentHost::ShowErrorDialog(log);
}

void ConsoleHost::Report(unsigned /*icon*/, const std::string& text)
{
    PrintLine("box: ", text);
}

void ConsoleHost::PrintLine(std::string_view prefix, std::string_view text)
{
    std::string line(prefix);
    line += OneLine(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), m_out);
}
