/*
 * Hands each question or box to Report before SilentHost answers it.
 */
#include "ReportingHost.h"

int ReportingHost::AskScaling(ScalingQuestion& question)
{
    Report(MB_ICONQUESTION, question.message);
    return SilentHost::AskScaling(question);
}

void ReportingHost::AskEnumCollision(EnumCollision& collision)
{
    // Reported before the base call, which gets collision by non-const reference and may change
    // it.
    Report(MB_ICONQUESTION, "Enumeration for " + collision.keyword + ": EnumN " + collision.enumText + " / ParamN " +
                                collision.enumParText);
    SilentHost::AskEnumCollision(collision);
}

std::string ReportingHost::OneLine(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Drops only the carriage return of a pair, so CR LF gives one \n; a lone one, even as the
        // last character, is written as \r.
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

int ReportingHost::ShowBox(const std::string& text, const std::string& caption, unsigned type)
{
    // Report gets the icon bits alone, while the answer below needs the whole type for its default
    // button.
    Report(type & kMessageBoxIconMask, text);
    return SilentHost::ShowBox(text, caption, type);
}
