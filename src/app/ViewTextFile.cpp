#include "app/ViewTextFile.h"

#include "document/CTARNODoc.h"
#include "model/Section.h"
#include "model/TextWriter.h"

#include <fmt/printf.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr int kFile = 1;
constexpr int kMaxNumberedName = 100;
constexpr const char* kStatusPrefix = "Temporary View File - ";

bool CanBeRead(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return file.is_open();
}

}  // namespace

std::string ViewTextFile::ChooseFileName(const std::string& directory)
{
    std::filesystem::path folder(directory);
    for (int i = 0; i <= kMaxNumberedName; ++i) {
        std::string name = i == 0 ? std::string("LifeView.tmp") : fmt::sprintf("LifeView%i.tmp", i);
        std::filesystem::path path = folder / name;
        if (!CanBeRead(path))
            return path.string();
    }
    return {};
}

std::string ViewTextFile::Write(CTARNODoc& doc, const std::string& directory)
{
    DocumentHost& host = doc.GetDocumentHost();
    if (doc.m_nEDSType == -1)
        return {};
    host.CommitForm(doc);
    std::string path = ChooseFileName(directory);
    if (path.empty()) {
        host.ShowMessage("Could not create temporary view file!", MB_OK);
        return {};
    }

    TextWriter text;
    doc.WriteEDS(text, kStatusPrefix);
    Section* fileSection = doc.m_bSafety ? doc.FindSection(kFile, 0) : nullptr;
    if (fileSection) {
        // The CRC leaves out its own line, so the second pass carries the CRC of the first.
        uint32_t crc = CTARNODoc::ComputeEDSFileCRC(text.Data());
        if (fileSection->SetEDSFileCRC(fmt::sprintf("0x%08X", crc))) {
            text.Clear();
            doc.WriteEDS(text, kStatusPrefix);
        }
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(text.Data().data(), static_cast<std::streamsize>(text.Data().size()));
    if (file)
        file.close();
    if (!file) {
        Remove(path);
        host.ShowError("Error opening temporary file for write", 0);
        return {};
    }
    if (fileSection)
        host.UpdateAllViews(doc, fileSection);
    return path;
}

void ViewTextFile::Remove(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
}
