#pragma once
// The round-trip tool's host: it answers like SilentHost, and prints every box it is asked to
// show ("box: " + text) and every finding of an error dialog ("error: " or "warning: " + text),
// one per line, with the line ends inside a text written as "\n". The two questions of the
// [Params] reader are boxes too: the scaling question prints its message, the enumeration
// collision "Enumeration for " + keyword + ": EnumN " + its pairs + " / ParamN " + the others.

#include "SilentHost.h"

#include <cstdio>
#include <string>
#include <string_view>

class ConsoleHost : public SilentHost {
public:
    explicit ConsoleHost(std::FILE* out) : m_out(out) {}

    int ShowErrorDialog(const CErrorLog& log) override;
    int AskScaling(ScalingQuestion& question) override;
    void AskEnumCollision(EnumCollision& collision) override;

    // A text on one line: line ends become "\n" (and a lone carriage return "\r").
    static std::string OneLine(std::string_view text);

protected:
    int ShowBox(const std::string& text, const std::string& caption, unsigned type) override;

private:
    void PrintLine(std::string_view prefix, std::string_view text);

    std::FILE* m_out;
};
