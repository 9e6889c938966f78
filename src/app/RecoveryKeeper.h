#pragma once
// Keeps the recovery copy of one document window's document while it has unsaved changes: a
// few seconds after the last change, and no more often than the interval the user set (while
// changes go on without a pause, once per interval), written by a RecoveryWriter off the
// window's thread. A save, and a close of the window that the user agreed to (No to the save
// question, or a clean exit), remove the copy; anything else leaves it for the next start.
//
// A change is seen by the document's modified flag and its edit count, which every change of
// the flag raises: the keeper looks at them once a second while the document has unsaved
// changes or its copy is behind. A document that is no longer modified without a save (its
// changes undone) has nothing to keep: its copy goes.

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <string>

class CTARNODoc;
class QTimer;
class RecoveryStore;
class RecoveryWriter;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // How long the document stays unchanged before its copy is kept.
    static constexpr std::chrono::milliseconds kQuietTime{2000};
    // How often the keeper looks for changes.
    static constexpr std::chrono::milliseconds kLookEvery{1000};

    // document answers the document (null once it is gone); interval the seconds between two
    // copies, 0 for none kept; failed tells the user why a copy could not be kept.
    RecoveryKeeper(RecoveryStore& store, std::function<CTARNODoc*()> document, std::function<int()> interval,
                   std::function<void(const QString& reason)> failed, QObject* parent = nullptr);
    // The copy stays unless Discard was called: a window that goes unasked leaves it.
    ~RecoveryKeeper() override;

    // The document's modified flag changed, or it may have changed: looks again.
    void Wake();
    // Keeps the copy now if it is behind the document (for tests and for the copy of a
    // document that was just made); waits for the writer.
    void KeepNow();
    // The copy goes (after a save, or a close the user agreed to), waiting for a copy being
    // written.
    void Discard();
    // The copy of a recovered document, moved into this run: it is this document's copy, and
    // up to date with it.
    void TakeCopy(const std::string& path);

    const std::string& CopyPath() const { return m_path; }
    bool HasCopy() const { return m_bHasCopy; }
    bool IsWriting() const;
    RecoveryWriter& Writer() const { return *m_writer; }

private:
    using Clock = std::chrono::steady_clock;

    void Look();
    void Keep();
    void OnWritten(bool written, const QString& reason);
    // Whether the copy is behind the document: it has unsaved changes, or a copy that an
    // edit has made old.
    bool Behind(const CTARNODoc& doc) const;

    RecoveryStore& m_store;
    std::function<CTARNODoc*()> m_document;
    std::function<int()> m_interval;
    std::function<void(const QString&)> m_failed;
    RecoveryWriter* m_writer = nullptr;
    QTimer* m_timer = nullptr;
    std::string m_path;
    bool m_bHasCopy = false;
    // The edit count last seen, the one the copy holds, and the one being written.
    uint64_t m_seenCount = 0;
    uint64_t m_keptCount = 0;
    uint64_t m_writingCount = 0;
    bool m_bKeptOnce = false;
    Clock::time_point m_lastChange;
    Clock::time_point m_firstUnkept;
    Clock::time_point m_lastKeep;
};
