/*
 * Counts a file's findings by severity, derives from the counts whether the file fails, and gives
 * severities and sources their fixed lower-case words.
 */
#include "FileReport.h"

#include <algorithm>

int FileReport::Count(FindingSeverity severity) const
{
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [severity](const Finding& finding) { return finding.severity == severity; }));
}

// Notes never fail a file: two warnings and a note pass without werror and fail with it.
bool FileReport::Fails(bool werror) const
{
    return Count(FindingSeverity::Error) > 0 || (werror && Count(FindingSeverity::Warning) > 0);
}

const char* SeverityName(FindingSeverity severity)
{
    switch (severity) {
    case FindingSeverity::Error:
        return "error";
    case FindingSeverity::Warning:
        return "warning";
    case FindingSeverity::Note:
        // Leaves the switch for the return below.
        break;
    }
    return "note";
}

const char* SourceName(FindingSource source)
{
    switch (source) {
    case FindingSource::Read:
        return "read";
    case FindingSource::Load:
        return "load";
    case FindingSource::Check:
        return "check";
    case FindingSource::Write:
        break;
    }
    return "write";
}
