#include "model/ReadRegularFile.h"

#include "model/LargePages.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kTooLarge = "larger than 1 GiB";
constexpr std::size_t kPiece = std::size_t{1} << 16;

bool SystemFailure(std::string& reason)
{
    reason = std::generic_category().message(errno);
    return false;
}

}  // namespace

RegularFile::~RegularFile()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool RegularFile::Open(const std::string& path, std::string& reason)
{
    if (m_descriptor >= 0) {
        close(m_descriptor);
        m_descriptor = -1;
    }
    // Without waiting: opening a pipe for reading would block until someone writes to it.
    int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return SystemFailure(reason);
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        int failure = errno;
        close(descriptor);
        errno = failure;
        return SystemFailure(reason);
    }
    if (!S_ISREG(status.st_mode)) {
        close(descriptor);
        if (S_ISDIR(status.st_mode)) {
            errno = EISDIR;
            return SystemFailure(reason);
        }
        reason = "not a regular file";
        return false;
    }
    m_descriptor = descriptor;
    m_size = static_cast<uint64_t>(status.st_size);
    return true;
}

bool RegularFile::Read(std::string& bytes, std::size_t most, std::string& reason)
{
    char buffer[kPiece];
    while (most > 0) {
        ssize_t got = read(m_descriptor, buffer, std::min(most, sizeof buffer));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return SystemFailure(reason);
        }
        if (got == 0)
            return true;
        bytes.append(buffer, static_cast<std::size_t>(got));
        most -= static_cast<std::size_t>(got);
    }
    return true;
}

bool ReadRegularFile(const std::string& path, std::string& bytes, std::string& reason)
{
    RegularFile file;
    if (!file.Open(path, reason))
        return false;
    if (file.Size() > kLargestReadableFile) {
        reason = kTooLarge;
        return false;
    }
    bytes.clear();
    ReserveWithLargePages(bytes, static_cast<std::size_t>(file.Size()));
    // One byte more than allowed tells a file that grew past the limit while it was read.
    if (!file.Read(bytes, static_cast<std::size_t>(kLargestReadableFile) + 1, reason))
        return false;
    if (bytes.size() > kLargestReadableFile) {
        reason = kTooLarge;
        return false;
    }
    return true;
}
