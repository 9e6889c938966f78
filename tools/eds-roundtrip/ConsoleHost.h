#pragma once
// The round-trip tool's host: it answers like SilentHost, and prints every box it is asked to
// show ("box: " + text) and every finding of an error dialog ("error: " or "warning: " + text),
// one per line, with the line ends inside a text written as "\n". The two questions of the
// [Params] reader are boxes too (see ReportingHost).

#include "ReportingHost.h"

#include <cstdio>
#include <string>
#include <string_view>

class ConsoleHost : public ReportingHost {
public:
    explicit ConsoleHost(std::FILE* out) : m_out(out) {}

    int ShowErrorDialog(const CErrorLog& log) override;

protected:
    void Report(unsigned icon, const std::string& text) override;

private:
    void PrintLine(std::string_view prefix, std::string_view text);

    std::FILE* m_out;
};
