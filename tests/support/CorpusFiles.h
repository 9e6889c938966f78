#pragma once
// The real EDS files that travel with the project in tests/data/corpus, sorted by name. A test
// that finds no file there fails with the folder's name: it never passes over an empty list.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::filesystem::path> CorpusFiles()
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(TARNO_CORPUS_DIR, error))
        if (file.is_regular_file() && file.path().extension() == ".eds")
            files.push_back(file.path());
    std::sort(files.begin(), files.end());
    if (files.empty())
        ADD_FAILURE() << "No EDS file in the corpus folder " << TARNO_CORPUS_DIR;
    return files;
}

// The path of one corpus file by its name; a test asking for a file that is not there fails and
// names it.
inline std::string CorpusPath(const std::string& name)
{
    std::string path = std::string(TARNO_CORPUS_DIR) + "/" + name;
    if (!std::filesystem::is_regular_file(path))
        ADD_FAILURE() << "Missing corpus file " << path;
    return path;
}
