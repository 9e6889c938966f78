#pragma once
// The one way a test opens an EDS: a small EDS text written to a file of a temporary folder and
// opened as the open command opens it, with a recording host whose log folder is that folder
// (no test writes outside it) and whose answers the test may script before the load. The test
// then asks what the user saw and what the program would write: the boxes in order, the
// findings of one section's check or of the whole document's, one section's written bytes, the
// bytes a save writes, and the document opened again from them. A family's tests so become
// tables of EDS text and expectations.

#include "document/CTARNODoc.h"
#include "model/CErrorLog.h"
#include "model/ErrorLogMessage.h"
#include "model/Section.h"
#include "model/TextWriter.h"
#include "support/RecordingHost.h"

#include "TinyEds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

// A folder of its own under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir()
    {
        static std::atomic<int> counter{0};
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "tarno-" + std::string(test ? test->name() : "test") + "-" +
                           std::to_string(std::random_device{}()) + "-" + std::to_string(counter++);
        m_path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir()
    {
        std::error_code error;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(m_path, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string operator/(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline bool Exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

// The smallest file that loads and passes the checks.
inline constexpr const char* kMinimalEds = kTinyEds;

// The messages of a log in order, each behind "Error: " or "Warning: ".
inline std::vector<std::string> Findings(const CErrorLog& log)
{
    std::vector<std::string> texts;
    for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i)
        texts.push_back((message->m_nSeverity == ES_Warning ? "Warning: " : "Error: ") + message->m_strText);
    return texts;
}

// One EDS text written to a file of the temporary folder and opened.
struct OpenedEds {
    explicit OpenedEds(const std::string& text, const std::string& name = "test.eds") : OpenedEds(text, {}, name) {}
    // script sets the host's answers and settings before the file is opened.
    OpenedEds(const std::string& text, const std::function<void(RecordingHost&)>& script,
              const std::string& name = "test.eds")
    {
        host.logDirectory = dir.Path().string();
        if (script)
            script(host);
        path = dir / name;
        WriteBytes(path, text);
        doc = OpenEDS(path, host);
    }

    // The texts of the boxes shown so far, in order.
    std::vector<std::string> Boxes() const { return host.BoxTexts(); }

    Section* Get(int kind, int instance = 0) const { return doc ? doc->FindSection(kind, instance) : nullptr; }

    // The findings of one section's check.
    std::vector<std::string> Check(int kind, int instance = 0) const
    {
        CErrorLog log(host.settings.optionExpertMode);
        if (Section* section = Get(kind, instance))
            section->Validate(&log, doc.get());
        return Findings(log);
    }

    // The findings of the whole document's check, as a save runs it (without its dialog).
    std::vector<std::string> CheckAll()
    {
        CErrorLog log(host.settings.optionExpertMode);
        if (doc)
            doc->Verify(&log, false);
        return Findings(log);
    }

    // One section as it is written.
    std::string Write(int kind, int instance = 0) const
    {
        TextWriter writer;
        if (Section* section = Get(kind, instance))
            section->DumpEDS(&writer);
        return writer.Data();
    }

    // The bytes a save writes.
    std::string Written() const { return doc ? doc->BuildSaveBytes() : std::string(); }

    // The written bytes opened again, in a folder of their own.
    std::unique_ptr<OpenedEds> Reopened() const { return std::make_unique<OpenedEds>(Written()); }

    TempDir dir;
    RecordingHost host;
    std::string path;
    std::unique_ptr<CTARNODoc> doc;
};
