#pragma once
// A folder of its own under the system's temporary folder, removed with everything in it when
// the object goes: where the log files of verifications go, so that measuring and fuzzing
// leave nothing behind in the working directory.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view prefix = "tarno")
    {
        static std::atomic<unsigned> counter{0};
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        std::error_code error;
        std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error)
            base = ".";
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_path = base / (std::string(prefix) + "-" + std::to_string(stamp) + "-" + std::to_string(counter++));
            if (std::filesystem::create_directory(m_path, error))
                return;
        }
        m_path.clear();
    }
    ~ScratchFolder()
    {
        if (m_path.empty())
            return;
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& Path() const { return m_path; }
    std::string String() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};
