#include "model/ReadRegularFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kTooLarge = "larger than 1 GiB";

// Closes the file on every way out.
struct Descriptor {
    int value;
    ~Descriptor()
    {
        if (value >= 0)
            close(value);
    }
};

bool SystemFailure(std::string& reason)
{
    reason = std::generic_category().message(errno);
    return false;
}

}  // namespace

bool ReadRegularFile(const std::string& path, std::string& bytes, std::string& reason)
{
    // Without waiting: opening a pipe for reading would block until someone writes to it.
    Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.value < 0)
        return SystemFailure(reason);
    struct stat status {};
    if (fstat(file.value, &status) != 0)
        return SystemFailure(reason);
    if (S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        return SystemFailure(reason);
    }
    if (!S_ISREG(status.st_mode)) {
        reason = "not a regular file";
        return false;
    }
    if (static_cast<uint64_t>(status.st_size) > kLargestReadableFile) {
        reason = kTooLarge;
        return false;
    }

    bytes.clear();
    bytes.reserve(static_cast<size_t>(status.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = read(file.value, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return SystemFailure(reason);
        }
        if (got == 0)
            return true;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<size_t>(got) > kLargestReadableFile) {
            reason = kTooLarge;
            return false;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
}
