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
    m_read = 0;
    return true;
}

bool RegularFile::Read(std::string& bytes, std::size_t most, std::string& reason)
{
    while (most > 0) {
        // Straight into the string. Where it has room for the rest of the size the file had
        // and a byte more, one call reads that rest and hears of the end; otherwise (a file
        // that grew, or one whose size says nothing, as some system files) a piece at a time.
        const std::size_t start = bytes.size();
        const bool roomForRest = m_read <= m_size && bytes.capacity() - start > m_size - m_read;
        const std::size_t asked =
            std::min(most, roomForRest ? static_cast<std::size_t>(m_size - m_read) + 1 : kPiece);
        bytes.resize(start + asked);
        ssize_t got = read(m_descriptor, bytes.data() + start, asked);
        bytes.resize(start + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return SystemFailure(reason);
        }
        if (got == 0)
            return true;
        m_read += static_cast<uint64_t>(got);
        most -= static_cast<std::size_t>(got);
        // Less than asked once the size the file had is read: that is its end, without a
        // further call to hear so.
        if (static_cast<std::size_t>(got) < asked && m_read >= m_size)
            return true;
    }
    return true;
}

bool RegularFile::ReadInto(char* into, std::size_t most, std::size_t& got, std::string& reason)
{
    got = 0;
    for (;;) {
        const ssize_t read = ::read(m_descriptor, into, most);
        if (read >= 0) {
            got = static_cast<std::size_t>(read);
            m_read += got;
            return true;
        }
        if (errno != EINTR)
            return SystemFailure(reason);
    }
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
    // A byte more than the size, so that the read that reaches the end says so.
    ReserveWithLargePages(bytes, static_cast<std::size_t>(file.Size()) + 1);
    // One byte more than allowed tells a file that grew past the limit while it was read.
    if (!file.Read(bytes, static_cast<std::size_t>(kLargestReadableFile) + 1, reason))
        return false;
    if (bytes.size() > kLargestReadableFile) {
        reason = kTooLarge;
        return false;
    }
    return true;
}
