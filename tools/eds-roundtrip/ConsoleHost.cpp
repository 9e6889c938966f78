#include "ConsoleHost.h"

#include "model/CErrorLog.h"

int ConsoleHost::ShowErrorDialog(const CErrorLog& log)
{
    for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i)
        PrintLine(message->m_nSeverity == ES_Error ? "error: " : "warning: ", message->m_strText);
    return SilentHost::ShowErrorDialog(log);
}

int ConsoleHost::AskScaling(ScalingQuestion& question)
{
    PrintLine("box: ", question.message);
    return SilentHost::AskScaling(question);
}

void ConsoleHost::AskEnumCollision(EnumCollision& collision)
{
    PrintLine("box: ", "Enumeration for " + collision.keyword + ": EnumN " + collision.enumText + " / ParamN " +
                           collision.enumParText);
    SilentHost::AskEnumCollision(collision);
}

std::string ConsoleHost::OneLine(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n')
            line += "\\n";
        else if (text[i] == '\r')
            line += "\\r";
        else
            line += text[i];
    }
    return line;
}

int ConsoleHost::ShowBox(const std::string& text, const std::string& caption, unsigned type)
{
    PrintLine("box: ", text);
    return SilentHost::ShowBox(text, caption, type);
}

void ConsoleHost::PrintLine(std::string_view prefix, std::string_view text)
{
    std::string line(prefix);
    line += OneLine(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), m_out);
}
