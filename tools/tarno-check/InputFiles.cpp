#include "InputFiles.h"

#include "model/TextUtil.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

InputFile Input(std::string path, std::string problem)
{
    InputFile file;
    file.path = std::move(path);
    file.problem = std::move(problem);
    return file;
}

bool HasEdsExtension(const fs::path& name)
{
    return EndsWithNoCase(name.filename().string(), ".eds");
}

// The files below folder, in name order, appended to files.
void ListFolder(const fs::path& folder, std::vector<InputFile>& files)
{
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        files.push_back(Input(folder.string(), error.message()));
        return;
    }
    std::vector<fs::directory_entry> found;
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        if (error)
            break;
        found.push_back(*entries);
    }
    if (error) {
        files.push_back(Input(folder.string(), error.message()));
        return;
    }
    std::sort(found.begin(), found.end(), [](const fs::directory_entry& a, const fs::directory_entry& b) {
        return a.path().filename().native() < b.path().filename().native();
    });
    for (const fs::directory_entry& entry : found) {
        // The types the listing gave: only a link (or an entry the file system left untyped)
        // costs a look at the file itself.
        std::error_code linkError;
        bool link = entry.is_symlink(linkError);
        std::error_code typeError;
        bool directory = entry.is_directory(typeError);
        if (!link && !typeError && directory) {
            ListFolder(entry.path(), files);
            continue;
        }
        if (!HasEdsExtension(entry.path()))
            continue;
        // A link that leads nowhere (or round in a loop) is named with the reason; anything
        // else is left to the reading, which takes only regular files.
        if (typeError && link)
            files.push_back(Input(entry.path().string(), typeError.message()));
        else if (!(link && directory))
            files.push_back(Input(entry.path().string(), std::string()));
    }
}

}  // namespace

std::vector<InputFile> ListInputFiles(const std::vector<std::string>& paths)
{
    std::vector<InputFile> files;
    for (const std::string& path : paths) {
        std::error_code error;
        if (path != "-" && fs::is_directory(path, error))
            ListFolder(path, files);
        else
            files.push_back(Input(path, std::string()));
    }
    return files;
}
