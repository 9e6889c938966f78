#pragma once
// The output of tarno-check in one of its formats: files are handed over in the order they are
// checked, then the totals.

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
    // handed to AddFile in order. A format that writes each file apart from the others makes
    // the file's output here (FileReport::output), so that the thread that writes the output
    // in order only copies it: with several workers most files are handed on at the end of
    // the run, when the last of the files before them in order is done. By default nothing.
    virtual void Prepare(FileReport& file) const {}
    virtual void AddFile(const FileReport& file) = 0;
    virtual void Finish(const CheckTotals& totals) = 0;
};

// text: a line per finding as compilers write them ("FILE:LINE: error: TEXT"), "FILE: written"
// for a file written, and a summary line. json: one document with the files and their findings.
// sarif: a SARIF 2.1.0 log with one run.
std::unique_ptr<CheckReport> MakeTextReport(std::ostream& out, const CheckOptions& options);
std::unique_ptr<CheckReport> MakeJsonReport(std::ostream& out, const CheckOptions& options);
std::unique_ptr<CheckReport> MakeSarifReport(std::ostream& out);

// The version the reports name.
inline constexpr const char* kCheckVersion = TARNO_VERSION;
