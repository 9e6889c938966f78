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
//
// A large document's text is kept in pieces (SaveTextPieces) told of every change (Note): a keep
// makes again only the pieces the changes since the last one touched, on the window's thread
// in slices of a few milliseconds between its events, and a thread joins and writes them.

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class CTARNODoc;
class QTimer;
class SaveTextPieces;
struct DocumentChange;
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
    // A large document's pieces are shared with whoever keeps them already and tells them every
    // change (pieces answers them, or null): this keeper then tells them nothing.
    void SharePieces(std::function<SaveTextPieces*(CTARNODoc&)> pieces) { m_sharedPieces = std::move(pieces); }
    // The copy stays unless Discard was called: a window that goes unasked leaves it.
    ~RecoveryKeeper() override;

    // How long one slice of the making of a large document's pieces may take.
    static constexpr std::chrono::milliseconds kSlice{3};

    // The document's modified flag changed, or it may have changed: looks again.
    void Wake();
    // The document changed as change tells (every change the history tells of).
    void Note(const DocumentChange& change);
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
    // Whether a copy is being made or written.
    bool IsWriting() const;
    RecoveryWriter& Writer() const { return *m_writer; }

private:
    using Clock = std::chrono::steady_clock;

    void Look();
    void Keep();
    void OnWritten(bool written, const QString& reason);
    // Whether the copy of doc is kept in pieces.
    bool InPieces(const CTARNODoc& doc) const;
    // The pieces of doc, made anew for another document.
    SaveTextPieces& PiecesOf(CTARNODoc& doc);
    // One slice of the making of the pieces; once they are all made, their writing starts.
    // With all, the making goes on until they are.
    void MakePieces(bool all = false);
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
    std::function<SaveTextPieces*(CTARNODoc&)> m_sharedPieces;
    std::unique_ptr<SaveTextPieces> m_pieces;
    const CTARNODoc* m_piecesOf = nullptr;
    // While the pieces of a keep are made a slice at a time.
    bool m_bMaking = false;
    QTimer* m_slices = nullptr;
    Clock::time_point m_lastChange;
    Clock::time_point m_firstUnkept;
    Clock::time_point m_lastKeep;
};
