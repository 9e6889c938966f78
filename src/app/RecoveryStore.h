#pragma once
// The recovery folder of the running program: the copies of its documents' unsaved work, each
// in a file of its own named after this run (its session) and a number, and a lock held for
// as long as the run lasts, by which every other TARNO tells a running session's copies (never
// offered) from the copies of a run that ended without closing its documents (offered at the
// next start). The lock is the system's (flock): it goes with the process, however it ends.

#include "document/RecoveryFile.h"

#include <map>
#include <string>
#include <vector>

class RecoveryStore {
public:
    RecoveryStore() = default;
    // The session's leftover temporary files go, its lock is released, and its lock file goes
    // when no copy of the session is left.
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // Starts this run's session in folder, making the folder (readable by its owner alone)
    // when it is missing. False, with reason set, when the folder cannot be made or locked.
    bool Start(const std::string& folder, std::string& reason);
    bool IsStarted() const { return m_lock >= 0; }
    const std::string& Folder() const { return m_folder; }
    const std::string& Session() const { return m_session; }

    // The path of a new copy of this session.
    std::string NewCopyPath();

    // A copy that a run which ended without closing its documents left, as read.
    struct LeftCopy {
        std::string path;
        RecoveryContent content;
    };
    // The left copies, the latest kept first. Their sessions are locked by this run until
    // ReleaseLeftSessions, so that two programs started at once do not both offer them;
    // the copies of a program that still runs are never among them. The temporary files that
    // an ended session's writer left behind go.
    std::vector<LeftCopy> FindLeftCopies();
    // Moves the left copy at path into this session, for the document recovered from it: its
    // new path, or empty when it could not be moved (it then stays where it is).
    std::string Adopt(const std::string& path);
    // Lets the ended sessions go: a later start finds what is left of them.
    void ReleaseLeftSessions();

    // Removes a copy; true when it is gone (or was never there).
    static bool Remove(const std::string& path);

    // Whether the failure to keep a copy was told to the user already: one message, not one
    // per edit, until a copy is kept again.
    bool m_bFailureTold = false;

private:
    // The session a copy's file name belongs to ("" for a name that is no copy's).
    static std::string SessionOf(const std::string& fileName);
    // Locks the session of another run when that run has ended: its descriptor, or -1 when
    // the run goes on (or the lock cannot be had).
    int LockEnded(const std::string& session);
    std::string LockPath(const std::string& session) const;
    // Whether any copy of session is in the folder.
    bool HasCopies(const std::string& session) const;
    void RemoveTemporaries(const std::string& session) const;

    std::string m_folder;
    std::string m_session;
    int m_lock = -1;
    int m_nNextCopy = 1;
    // The ended sessions this run holds, by their name.
    std::map<std::string, int> m_ended;
};
