#pragma once
// The output of tarno-check in one of its formats: files are handed over in the order they are
// checked, then the totals. Every format writes each file's part as it is handed over, so that
// a run over many files keeps no more than the files waiting for their turn.

#include "CheckOptions.h"
#include "FileReport.h"
#include "TarnoVersion.h"

#include <memory>
#include <ostream>

struct CheckTotals {
    int files = 0;
    int errors = 0;
    int warnings = 0;
    int notes = 0;
    // Files that could not be read, files whose normalised bytes differ, files written.
    int unread = 0;
    int changed = 0;
    int written = 0;

    void Add(const FileReport& file);
};

class CheckReport {
public:
    virtual ~CheckReport() = default;
    // Called for each file on the worker that checked it, in no set order, before the file is
    // handed to AddFile in order: it makes the file's output (FileReport::output), so that the
    // output in order is only copied.
    virtual void Prepare(FileReport& file) const = 0;
    virtual void AddFile(const FileReport& file) = 0;
    virtual void Finish(const CheckTotals& totals) = 0;
};

// text: a line per finding as compilers write them ("FILE:LINE: error: TEXT [CODE]"),
// "FILE: written" for a file written, and a summary line. json: one document with the files and
// their findings. sarif: a SARIF 2.1.0 log with one run, whose rules are every rule of the
// table. github: a workflow command per finding. gitlab: a Code Quality report.
std::unique_ptr<CheckReport> MakeReport(std::ostream& out, const CheckOptions& options);

std::unique_ptr<CheckReport> MakeTextReport(std::ostream& out, const CheckOptions& options);
std::unique_ptr<CheckReport> MakeJsonReport(std::ostream& out, const CheckOptions& options);
std::unique_ptr<CheckReport> MakeSarifReport(std::ostream& out, const CheckOptions& options);
std::unique_ptr<CheckReport> MakeGithubReport(std::ostream& out, const CheckOptions& options);
std::unique_ptr<CheckReport> MakeGitlabReport(std::ostream& out, const CheckOptions& options);

// Whether a format shows a finding: with --quiet, errors only.
bool ShowsFinding(const CheckOptions& options, const Finding& finding);

// A JSON text dumped with an indent of 2, each line but the first further indented by indent
// blanks (so that it can stand inside a document written in pieces).
std::string IndentJsonLines(const std::string& dumped, size_t indent);

// The version the reports name.
inline constexpr const char* kCheckVersion = TARNO_VERSION;
