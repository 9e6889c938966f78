#pragma once
// Small EDS files in a temporary folder, opened into documents with a recording host whose
// log folder is that folder, so that no test writes outside it.

#include "document/CTARNODoc.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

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

// The smallest file that loads.
inline constexpr const char* kMinimalEds = "[File]\n"
                                           "        DescText = \"Test\";\n"
                                           "[Device]\n"
                                           "        VendCode = 1;\n";

// One EDS text written to a file of the temporary folder and opened.
struct OpenedEds {
    explicit OpenedEds(const std::string& text, const std::string& name = "test.eds")
    {
        host.logDirectory = dir.Path().string();
        path = dir / name;
        WriteBytes(path, text);
        doc = OpenEDS(path, host);
    }

    TempDir dir;
    RecordingHost host;
    std::string path;
    std::unique_ptr<CTARNODoc> doc;
};
