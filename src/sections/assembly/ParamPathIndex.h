#pragma once
// The Link Paths that the [Params] check of a verification recorded in the document
// (EDSDocument::m_paramPaths, upper case, with their owners in m_paramPathOwners), by path: the
// duplicate path check of an Assem entry finds the parameters of its path without a walk of
// the list.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class EDSDocument;

class ParamPathIndex {
public:
    // Indexes the paths doc holds now; doc must outlive the index and keep its lists.
    explicit ParamPathIndex(const EDSDocument& doc);

    // The owners ("[Params] - Param3") of the recorded paths equal to upperPath, in the order
    // they were recorded.
    std::vector<std::string> OwnersOf(const std::string& upperPath) const;

private:
    const EDSDocument& m_doc;
    std::unordered_map<std::string_view, std::vector<size_t>> m_byPath;
};
