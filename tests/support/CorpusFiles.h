#pragma once
// The EDS files of the shared corpus, sorted by name. Only *.eds files count: the folder is
// shared, and a log another program left there is not an EDS.

#include <algorithm>
#include <filesystem>
#include <vector>

inline std::vector<std::filesystem::path> CorpusFiles()
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(TARNO_CORPUS_DIR, error))
        if (file.is_regular_file() && file.path().extension() == ".eds")
            files.push_back(file.path());
    std::sort(files.begin(), files.end());
    return files;
}
