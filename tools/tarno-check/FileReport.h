#pragma once
// What tarno-check found in one file, in the order it was found.

#include "model/CheckRules.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class FindingSeverity { Error, Warning, Note };

// Where a finding comes from: the file could not be read, a box the load showed (the last one
// of a load that ended included), a message of the check, the file could not be written.
enum class FindingSource { Read, Load, Check, Write };

struct Finding {
    FindingSeverity severity = FindingSeverity::Error;
    FindingSource source = FindingSource::Check;
    // The program's own text, line breaks included.
    std::string text;
    // The section (its name as written, without brackets) and the entry's keyword the finding
    // belongs to, empty when it is about more; the line of the file (from 1) where the entry,
    // or else the section, begins, 0 when unknown.
    std::string section;
    std::string keyword;
    uint32_t line = 0;
    // The rule the finding belongs to (see model/CheckRules.h).
    const CheckRule* rule = nullptr;

    std::string_view Code() const { return rule ? rule->code : std::string_view(); }
};

struct FileReport {
    // The name the reports show.
    std::string name;
    // The path as given, for links in reports ("-" for the standard input).
    std::string path;
    // The file could be read, and the load did not end.
    bool read = false;
    bool loaded = false;
    // With --write or --diff: the file passed and its normalised bytes differ from the file's.
    bool changed = false;
    // With --write: those bytes were written.
    bool written = false;
    // With --diff: the unified diff of the change, or with lineEndsOnly the one line that says
    // only the line ends would change.
    std::string diff;
    bool lineEndsOnly = false;
    std::vector<Finding> findings;
    // What the report writes for the file, where its format makes that apart from the other
    // files (see CheckReport::Prepare).
    std::string output;

    int Count(FindingSeverity severity) const;
    // Whether the file fails: it has an error, or with werror a warning.
    bool Fails(bool werror) const;
};

const char* SeverityName(FindingSeverity severity);
const char* SourceName(FindingSource source);
