#include "model/FileReplacer.h"

#include <fmt/format.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// As many links in a row as the system itself follows.
constexpr int kMostLinksInARow = 40;
constexpr int kTemporaryNameTries = 100;
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kAnyoneMayWrite = S_IWUSR | S_IWGRP | S_IWOTH;

std::string SystemReason(int error)
{
    return std::generic_category().message(error);
}

// The file a chain of symbolic links ends at; relative links count from their own folder.
// A link to a file that does not exist yet ends at that name.
bool FollowLinks(fs::path& path, std::string& reason)
{
    for (int hops = 0; hops < kMostLinksInARow; ++hops) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return true;
        std::error_code error;
        fs::path next = fs::read_symlink(path, error);
        if (error) {
            reason = error.message();
            return false;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    reason = SystemReason(ELOOP);
    return false;
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

FileReplacer::FileReplacer(std::string path, FileReplaceOptions options)
    : m_path(std::move(path)), m_options(options)
{
}

FileReplacer::~FileReplacer()
{
    RemoveTemporary();
}

bool FileReplacer::Fail(int error)
{
    return Fail(SystemReason(error));
}

bool FileReplacer::Fail(std::string reason)
{
    m_reason = std::move(reason);
    RemoveTemporary();
    return false;
}

bool FileReplacer::NotOpen()
{
    // The failure that closed the file has said why already.
    return m_reason.empty() ? Fail(EBADF) : false;
}

void FileReplacer::RemoveTemporary()
{
    if (m_descriptor >= 0)
        close(std::exchange(m_descriptor, -1));
    if (m_temporary.empty())
        return;
    unlink(m_temporary.c_str());
    m_temporary.clear();
}

bool FileReplacer::Write(std::string_view bytes)
{
    return Begin() && Append(bytes) && Finish();
}

bool FileReplacer::Begin()
{
    RemoveTemporary();
    m_reason.clear();
    if (m_path.empty())
        return Fail(ENOENT);
    fs::path target = m_path;
    if (m_options.followLinks && !FollowLinks(target, m_reason))
        return false;
    m_target = target.string();

    // What stands at the name now decides what may replace it, and with which permissions and
    // owner.
    std::optional<mode_t> mode;
    std::optional<std::pair<uid_t, gid_t>> owner;
    if (m_options.permissions)
        mode = static_cast<mode_t>(*m_options.permissions) & kPermissionBits;
    struct stat status {};
    if (lstat(m_target.c_str(), &status) == 0) {
        bool link = S_ISLNK(status.st_mode);
        if (S_ISDIR(status.st_mode))
            return Fail(EISDIR);
        if (!S_ISREG(status.st_mode) && !link)
            return Fail("not a regular file");
        // Judged by the bits alone: the program may run with the right to write anything.
        if (!link && (status.st_mode & kAnyoneMayWrite) == 0 && !m_options.replaceReadOnly)
            return Fail("the file is read-only");
        if (!mode && !link)
            mode = status.st_mode & kPermissionBits;
        if (!link)
            owner = std::make_pair(status.st_uid, status.st_gid);
    } else if (errno != ENOENT) {
        return Fail(errno);
    }

    // A fresh name, created here and now: never a file or link that someone left or planted.
    fs::path folder = target.parent_path();
    std::string stem = target.filename().string() + ".tarno-";
    std::random_device random;
    int descriptor = -1;
    for (int attempt = 0; attempt < kTemporaryNameTries && descriptor < 0; ++attempt) {
        std::string name = stem + fmt::format("{:08x}", random());
        std::string candidate = (folder / name).string();
        // Owner-only until the final permissions are set; a new file without a model gets the
        // usual bits of a new file (the process's mask applies).
        descriptor = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          mode ? S_IRUSR | S_IWUSR : 0666);
        if (descriptor >= 0)
            m_temporary = candidate;
        else if (errno != EEXIST)
            return Fail(errno);
    }
    if (descriptor < 0)
        return Fail(EEXIST);

    // A file saved by another user (root, say) stays its owner's. The owner is set before the
    // permission bits, as a change of owner may clear some of them. Who may not give the file
    // away keeps it: that is no reason to fail the save.
    struct stat made {};
    if (owner && fstat(descriptor, &made) == 0 && (made.st_uid != owner->first || made.st_gid != owner->second))
        SetOwner(descriptor, owner->first, owner->second);
    m_descriptor = descriptor;
    if (mode && fchmod(descriptor, *mode) != 0)
        return Fail(errno);
    return true;
}

bool FileReplacer::Append(std::string_view bytes)
{
    if (m_descriptor < 0)
        return NotOpen();
    if (!WriteAll(m_descriptor, bytes))
        return Fail(errno);
    return true;
}

bool FileReplacer::Finish()
{
    if (m_descriptor < 0)
        return NotOpen();
    bool written = Sync(m_descriptor);
    int error = errno;
    // Some file systems report a failed write only when the file is closed.
    if (close(std::exchange(m_descriptor, -1)) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written)
        return Fail(error);
    return true;
}

bool FileReplacer::Commit()
{
    // A file still open is flushed first: only a whole file on the disk takes the name.
    if (m_descriptor >= 0 && !Finish())
        return false;
    if (m_temporary.empty())
        return Fail(m_reason.empty() ? SystemReason(ENOENT) : m_reason);
    if (rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return Fail(errno);
    m_temporary.clear();

    // The rename is kept on the disk only once the folder is. A file system that cannot flush
    // a folder keeps the file all the same; that is no reason to call the save failed.
    fs::path folder = fs::path(m_target).parent_path();
    int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        Sync(descriptor);
        close(descriptor);
    }
    return true;
}

bool FileReplacer::Sync(int descriptor)
{
    return fsync(descriptor) == 0;
}

bool FileReplacer::SetOwner(int descriptor, unsigned owner, unsigned group)
{
    if (fchown(descriptor, static_cast<uid_t>(owner), static_cast<gid_t>(group)) == 0)
        return true;
    // A user who is a member of the file's group may at least keep the group.
    return fchown(descriptor, static_cast<uid_t>(-1), static_cast<gid_t>(group)) == 0;
}

bool FileReplacer::Replace(const std::string& path, std::string_view bytes, std::string* reason,
                           const FileReplaceOptions& options)
{
    FileReplacer file(path, options);
    bool replaced = file.Write(bytes) && file.Commit();
    if (!replaced && reason)
        *reason = file.Reason();
    return replaced;
}
