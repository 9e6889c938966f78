#pragma once
// Checks one file as the editor opens and saves it: loaded as the open command loads it, every
// question answered with its default, then checked in full as the save checks it; with --write
// or --diff, the bytes the save would write are compared with the file's.
//
// A check makes its own host, reader and document: checks of several files run at the same
// time share nothing but the options.

#include "CheckOptions.h"
#include "FileReport.h"
#include "InputFiles.h"

#include <string>

// bytes are the file's content when it was read already (the standard input); otherwise the
// file is read here. The findings are the report: no log file is written.
FileReport CheckFile(const InputFile& input, const std::string* bytes, const CheckOptions& options);
