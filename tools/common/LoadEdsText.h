#pragma once
// An EDS text read and loaded into a new document the way the open command does it, without a
// file: for the benchmarks and the fuzz target. The load runs its check as always.

#include "document/CTARNODoc.h"
#include "document/NewEDSParser.h"

#include <memory>
#include <string>
#include <string_view>

// Null when the reader or the load refused the text (after their boxes).
inline std::unique_ptr<CTARNODoc> LoadEdsText(std::string_view text, DocumentHost& host)
{
    NewEDSParser parser(host);
    if (!parser.ReadText(text))
        return nullptr;
    auto doc = std::make_unique<CTARNODoc>(host);
    doc->OnNewDocument();
    if (!doc->LoadFromParser(&parser, std::string()))
        return nullptr;
    return doc;
}
