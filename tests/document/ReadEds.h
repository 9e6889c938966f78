#pragma once
// Reads a small EDS text with a recording host, for the reader's tests.

#include "document/NewEDSParser.h"
#include "support/RecordingHost.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Triple {
    std::string text;
    std::string before;
    std::string after;
    bool operator==(const Triple&) const = default;
};

// The items of a list lookup, or nothing for a null list.
inline std::vector<Triple> Triples(const std::unique_ptr<NewEDSFields>& list)
{
    std::vector<Triple> items;
    for (int n = 1; list && n <= list->GetCount(); ++n)
        items.push_back({list->GetText(n), list->GetCommentBefore(n), list->GetCommentAfter(n)});
    return items;
}

inline std::vector<std::string> Texts(const std::unique_ptr<NewEDSFields>& list)
{
    std::vector<std::string> texts;
    for (const Triple& item : Triples(list))
        texts.push_back(item.text);
    return texts;
}

struct ReadEds {
    explicit ReadEds(std::string_view text) : ok(parser.ReadText(text)) {}

    std::vector<std::string> Fields(const std::string& section, const std::string& keyword, int occurrence = 1) const
    {
        return Texts(parser.GetEntryFields(section, keyword, occurrence));
    }

    RecordingHost host;
    NewEDSParser parser{host};
    bool ok;
};
