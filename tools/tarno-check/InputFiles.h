#pragma once
// The files a tarno-check command line names, in the order they are checked.

#include <string>
#include <vector>

struct RuleFilter;

struct InputFile {
    // The path as given or found in a folder, as it is opened and shown; "-" for the standard
    // input.
    std::string path;
    // Why it cannot be read, when that was found while the folders were searched (a folder that
    // cannot be listed, a link that leads nowhere); empty otherwise.
    std::string problem;
    // The standard input's name given by --stdin-filename, if any.
    std::string stdinName;
    // The rules reported for the file; null for all of them.
    const RuleFilter* rules = nullptr;

    bool IsStandardInput() const { return path == "-"; }
    // The name the reports show: the path, or the standard input's name ("<stdin>" when none
    // was given).
    std::string ShownName() const
    {
        return IsStandardInput() ? (stdinName.empty() ? "<stdin>" : stdinName) : path;
    }
};

// The files of paths in order: a file (or anything that is not a folder) as given, "-" as the
// standard input, a folder as the files below it whose names end in ".eds" in any letter case,
// in name order, each folder's entries sorted by name. Links to files are followed; links to
// folders are not, so that a link that leads back up cannot make the search endless.
std::vector<InputFile> ListInputFiles(const std::vector<std::string>& paths);
