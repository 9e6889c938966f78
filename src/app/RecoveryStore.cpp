/*
 * Gives each run a session name and a locked file beside its copies, and finds the copies of runs
 * whose lock is free. Start must succeed before FindLeftCopies finds anything; that call locks the
 * ended sessions and keeps their descriptors in m_ended, Adopt renames a copy into this session,
 * and ReleaseLeftSessions or the destructor lets the rest go. Copies are tied to sessions by file
 * name alone, so NewCopyPath, SessionOf and RemoveTemporaries must agree on its form.
 */
#include "app/RecoveryStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLockSuffix = ".lock";

std::string SystemReason(int error)
{
    return std::generic_category().message(error);
}

bool EndsWith(std::string_view text, std::string_view end)
{
    // The size is compared first, since the subtraction would wrap around for a text shorter than
    // the end.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

RecoveryStore::~RecoveryStore()
{
    ReleaseLeftSessions();
    if (m_lock < 0)
        return;
    RemoveTemporaries(m_session);
    // A copy still there belongs to a document that was neither saved nor closed when asked:
    // its session stays to be found, as if the run had ended without closing it.
    if (!HasCopies(m_session))
        unlink(LockPath(m_session).c_str());
    // Closed last, so that the lock is still held while the folder is tidied and the lock file
    // removed.
    close(m_lock);
}

bool RecoveryStore::Start(const std::string& folder, std::string& reason)
{
    // A second call keeps the session already running, whatever folder it names.
    if (m_lock >= 0)
        return true;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        fs::create_directories(folder, error);
        if (error) {
            reason = error.message();
            return false;
        }
        // Only a folder made here is narrowed to its owner; one that existed keeps its
        // permissions.
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    m_folder = folder;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // The process and the time name the run; the count tells apart two stores of one process
    // started in the same millisecond (the tests make several).
    static std::atomic<unsigned> count{0};
    // Process 4321 at 1000 ms gives "4321-3e8-0" for its first store.
    m_session = fmt::format("{}-{:x}-{}", getpid(), now.count(), count++);
    const std::string lockPath = LockPath(m_session);
    // O_CLOEXEC keeps the descriptor from programs this one starts, which would otherwise hold the
    // lock on after this run ended. O_NOFOLLOW refuses a symbolic link under that name.
    const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0) {
        reason = SystemReason(errno);
        return false;
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        reason = SystemReason(errno);
        close(lock);
        unlink(lockPath.c_str());
        return false;
    }
    // For whoever looks: the process that holds the lock.
    const std::string pid = fmt::format("{}\n", getpid());
    if (write(lock, pid.data(), pid.size()) < 0) {
        // The lock holds without it.
    }
    m_lock = lock;
    return true;
}

std::string RecoveryStore::LockPath(const std::string& session) const
{
    return (fs::path(m_folder) / (session + std::string(kLockSuffix))).string();
}

std::string RecoveryStore::NewCopyPath()
{
    // The number is used up even if no copy is ever written to the path, so no two calls give the
    // same one.
    return (fs::path(m_folder) / fmt::format("{}-{}{}", m_session, m_nNextCopy++, RecoveryFile::kSuffix)).string();
}

std::string RecoveryStore::SessionOf(const std::string& fileName)
{
    if (!EndsWith(fileName, RecoveryFile::kSuffix))
        return {};
    // The suffix goes first because it has a dash of its own. Then the last dash parts session and
    // number: "4321-3e8-0-2" belongs to "4321-3e8-0". A stem with no dash, or only a leading one,
    // is taken whole.
    const std::string stem = fileName.substr(0, fileName.size() - RecoveryFile::kSuffix.size());
    const size_t dash = stem.rfind('-');
    return dash == std::string::npos || dash == 0 ? stem : stem.substr(0, dash);
}

int RecoveryStore::LockEnded(const std::string& session)
{
    // A session already held must be answered from the map: flock on a newly opened descriptor
    // would conflict with this run's own lock and make the session look alive.
    if (auto held = m_ended.find(session); held != m_ended.end())
        return held->second;
    // A session without a lock file ended; this run makes one to hold while it offers its
    // copies, so that a program started at the same time leaves them alone.
    const int lock = open(LockPath(session).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0)
        return -1;
    // LOCK_NB makes this a test: a running session's lock fails at once instead of waiting for
    // that run to end.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        return -1;
    }
    m_ended[session] = lock;
    return lock;
}

bool RecoveryStore::HasCopies(const std::string& session) const
{
    std::error_code error;
    for (fs::directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error))
        if (SessionOf(it->path().filename().string()) == session)
            return true;
    return false;
}

// Call it only while holding the session's lock, or a running writer would lose the file it is
// writing.
void RecoveryStore::RemoveTemporaries(const std::string& session) const
{
    // A writer that ended halfway leaves "<copy>.tarno-recovery.tarno-<random>".
    const std::string start = session + "-";
    // The dash after the session keeps "4321-3e8-1" from matching files of "4321-3e8-10".
    const std::string middle = std::string(RecoveryFile::kSuffix) + ".tarno-";
    std::error_code error;
    // Collected first and removed afterwards, so the folder does not change under the iterator.
    std::vector<fs::path> left;
    for (fs::directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(start) && name.find(middle) != std::string::npos)
            left.push_back(it->path());
    }
    for (const fs::path& path : left)
        fs::remove(path, error);
}

std::vector<RecoveryStore::LeftCopy> RecoveryStore::FindLeftCopies()
{
    std::vector<LeftCopy> copies;
    if (m_lock < 0)
        return copies;
    std::set<std::string> sessions;
    std::vector<fs::path> paths;
    std::error_code error;
    for (fs::directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (EndsWith(name, kLockSuffix)) {
            // A lock file counts even with no copy beside it, so that a session which left only
            // temporaries or its lock is tidied too.
            sessions.insert(name.substr(0, name.size() - kLockSuffix.size()));
            continue;
        }
        const std::string session = SessionOf(name);
        if (session.empty() || session == m_session)
            continue;
        sessions.insert(session);
        paths.push_back(it->path());
    }
    // This run's own lock file was met in the loop above.
    sessions.erase(m_session);
    std::set<std::string> ended;
    // Locking waits until the folder has been read through, as LockEnded may create files in it.
    for (const std::string& session : sessions)
        if (LockEnded(session) >= 0) {
            ended.insert(session);
            RemoveTemporaries(session);
        }
    for (const fs::path& path : paths) {
        if (!ended.count(SessionOf(path.filename().string())))
            continue;
        LeftCopy copy{path.string(), RecoveryFile::Read(path.string())};
        // Gone meanwhile: its run closed it while this one looked.
        if (copy.content.status == RecoveryContent::Status::Unreadable && !fs::exists(path, error))
            continue;
        copies.push_back(std::move(copy));
    }
    // Copies kept in the same second stay in the order the folder gave them.
    std::stable_sort(copies.begin(), copies.end(), [](const LeftCopy& a, const LeftCopy& b) {
        return a.content.header.keptAt > b.content.header.keptAt;
    });
    return copies;
}

std::string RecoveryStore::Adopt(const std::string& path)
{
    const std::string adopted = NewCopyPath();
    // The new name alone moves the copy to this session, so ReleaseLeftSessions no longer counts
    // it for the old one.
    if (rename(path.c_str(), adopted.c_str()) != 0)
        return {};
    return adopted;
}

void RecoveryStore::ReleaseLeftSessions()
{
    for (const auto& [session, lock] : m_ended) {
        // Checked and unlinked before the lock is let go. A session with copies keeps its lock
        // file, which a later start can lock again.
        if (!HasCopies(session))
            unlink(LockPath(session).c_str());
        close(lock);
    }
    m_ended.clear();
}

bool RecoveryStore::Remove(const std::string& path)
{
    // A copy already gone counts as removed, so removing twice is no failure.
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}
