#include "ConsoleHost.h"

#include "model/CErrorLog.h"

#include <cerrno>

#include <unistd.h>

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
    // The line is whole already: written as it is, it needs no buffer of the stream (whatever
    // the stream still holds goes first).
    const int descriptor = fileno(m_out);
    if (descriptor < 0) {
        std::fwrite(line.data(), 1, line.size(), m_out);
        return;
    }
    std::fflush(m_out);
    std::string_view rest(line);
    while (!rest.empty()) {
        const ssize_t written = write(descriptor, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        rest.remove_prefix(static_cast<size_t>(written));
    }
}
