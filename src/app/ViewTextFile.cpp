#include "app/ViewTextFile.h"

#include "document/CTARNODoc.h"
#include "model/Section.h"

#include <fmt/printf.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

constexpr int kMaxNumberedName = 100;
constexpr const char* kStatusPrefix = "Temporary View File - ";

// A name that anything holds already (a file, a folder, a link, even a broken one) is taken; the
// name is never opened here, so a pipe of that name cannot stop the program.
bool IsTaken(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::string ViewTextFile::ChooseFileName(const std::string& directory)
{
    std::filesystem::path folder(directory);
    for (int i = 0; i <= kMaxNumberedName; ++i) {
        std::string name = i == 0 ? std::string("LifeView.tmp") : fmt::sprintf("LifeView%i.tmp", i);
        std::filesystem::path path = folder / name;
        if (!IsTaken(path))
            return path.string();
    }
    return {};
}

std::string ViewTextFile::Write(CTARNODoc& doc, const std::string& directory)
{
    DocumentHost& host = doc.GetDocumentHost();
    if (!NetworkTypes::IsKnown(doc.m_networkType))
        return {};
    host.CommitForm(doc);
    std::string path;
    std::FILE* file = CreateFile(directory, path, host);
    if (!file)
        return {};

    std::string bytes = doc.BuildSaveBytes(kStatusPrefix);
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fclose(file) == 0 && written;
    if (!written) {
        Remove(path);
        host.ShowError("Error opening temporary file for write", 0);
        return {};
    }
    // Writing a Safety document stored the file's CRC in [File] (the one section that keeps it):
    // its form shows the new value.
    if (doc.m_bSafety)
        if (Section* fileSection = doc.FindSection(kSectionKindFile, 0))
            host.UpdateAllViews(doc, fileSection);
    return path;
}

std::FILE* ViewTextFile::CreateFile(const std::string& directory, std::string& path, Host& host)
{
    std::filesystem::path folder(directory);
    for (int i = 0; i <= kMaxNumberedName; ++i) {
        std::string name = i == 0 ? std::string("LifeView.tmp") : fmt::sprintf("LifeView%i.tmp", i);
        std::filesystem::path candidate = folder / name;
        if (IsTaken(candidate))
            continue;
        // Created here or not at all ("x"): a file or link of that name that could not be
        // read is never written through, so the view cannot overwrite another file.
        errno = 0;
        if (std::FILE* file = std::fopen(candidate.string().c_str(), "wbx")) {
            path = candidate.string();
            return file;
        }
        if (errno == EEXIST)
            continue;
        host.ShowError("Error opening temporary file for write", 0);
        return nullptr;
    }
    host.ShowMessage("Could not create temporary view file!", MB_OK);
    return nullptr;
}

void ViewTextFile::Remove(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
}
