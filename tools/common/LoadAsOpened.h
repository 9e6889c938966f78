#pragma once
// The open command without its window, for the command-line tools.

#include "document/CTARNODoc.h"

#include <filesystem>
#include <memory>
#include <string>

class NewEDSParser;

// Loads the file at path, which parser has read, into a new document as the open command does,
// every question answered by host. The log file that the load's verification writes (if the host
// writes one) goes into logFolder, under the name it would get beside the file, instead of beside
// the file. Null when
// the load ended (after its message).
std::unique_ptr<CTARNODoc> LoadAsOpened(NewEDSParser& parser, const std::string& path, DocumentHost& host,
                                        const std::filesystem::path& logFolder);
