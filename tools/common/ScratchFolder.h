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

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        if (!RemoveTree(AT_FDCWD, m_path.c_str())) {
            std::error_code error;
            std::filesystem::remove_all(m_path, error);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& Path() const { return m_path; }
    std::string String() const { return m_path.string(); }

private:
    // Removes the folder name (in the folder parent) with everything in it; false when something
    // stayed. The names are read a few at a time into a small buffer on the stack, where a
    // directory stream of the C library takes 32 KiB of the heap for the one or two files a
    // scratch folder holds.
    static bool RemoveTree(int parent, const char* name)
    {
        const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0)
            return false;
        alignas(dirent64) char names[1024];
        bool removedAny = true;
        bool left = false;
        // Removing names while they are read may hide some of the rest: read again from the
        // start until a reading removes nothing.
        while (removedAny && !left) {
            removedAny = false;
            if (lseek(folder, 0, SEEK_SET) != 0) {
                left = true;
                break;
            }
            for (;;) {
                const ssize_t size = getdents64(folder, names, sizeof names);
                if (size <= 0) {
                    left = size < 0;
                    break;
                }
                for (ssize_t at = 0; at < size;) {
                    const auto* entry = reinterpret_cast<const dirent64*>(names + at);
                    at += entry->d_reclen;
                    const std::string_view entryName(entry->d_name);
                    if (entryName == "." || entryName == "..")
                        continue;
                    // Asked of the name itself: a link is removed, never followed.
                    struct stat status {};
                    const bool isFolder = fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                                          S_ISDIR(status.st_mode);
                    if (isFolder ? RemoveTree(folder, entry->d_name) : unlinkat(folder, entry->d_name, 0) == 0)
                        removedAny = true;
                    else
                        left = true;
                }
            }
        }
        close(folder);
        return !left && unlinkat(parent, name, AT_REMOVEDIR) == 0;
    }

    std::filesystem::path m_path;
};
