#pragma once
// Writes one recovery copy of a document without holding up the window. The document is no
// thread-safe structure, and the window goes on changing it while the copy is written, so no
// other thread may read it. Three ways:
//
// - A small document's text is made here, on the window's thread, in the time it takes (well
//   under a millisecond for most files); the text is then the copy's own, and a thread writes
//   it to the disk (the file flushed and put in place, which may take long on a busy disk).
// - A large document's text is kept by its keeper in pieces that never change once made and
//   are made again only where the document changed (SaveTextPieces); a thread joins and writes
//   them (StartPieces).
// - The text made and written by a copy of the whole program made for the moment (fork): the
//   child sees the document exactly as it stood between two events of the window, writes the
//   copy and ends. The window pays for the making of the child (its page tables), which grows
//   with the memory of the process: more than the pieces cost, so this way is left to those who
//   ask for it (Way::Child). The child calls nothing but the document's writer and the file
//   calls of the model, with a host that shows nothing, and ends without running the program's
//   exit code. Where no child can be made (the system refuses one, or a child did not end in
//   time before), the text is made here.

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class CTARNODoc;
class DocumentHost;
class QSocketNotifier;
class QTimer;
struct PiecedText;
struct RecoveryHeader;

// While it lives, doc shows nothing and every question takes its default answer: the text of
// a copy is made without the status bar naming every section of a copy the user did not ask
// for.
class QuietDocument {
public:
    explicit QuietDocument(CTARNODoc& doc);
    ~QuietDocument();
    QuietDocument(const QuietDocument&) = delete;
    QuietDocument& operator=(const QuietDocument&) = delete;

private:
    CTARNODoc& m_doc;
    DocumentHost& m_own;
    std::unique_ptr<DocumentHost> m_quiet;
};

class RecoveryWriter : public QObject {
    Q_OBJECT
public:
    // How long a child may take before it is taken for hung and ended.
    static constexpr int kMostChildMs = 120'000;
    // The largest text (as the document last read or wrote it) made on the window's thread.
    static constexpr size_t kLargestTextMadeHere = size_t{256} << 10;

    // Which way copies are written: by the size of the document (the program's way: a large
    // document's in pieces), always by a child, always with the text made here (tests, and
    // after a child hung), or always in pieces (tests).
    enum class Way { BySize, Child, Here, Pieces };

    explicit RecoveryWriter(QObject* parent = nullptr);
    // A copy still being written is waited for: it is whole or not there.
    ~RecoveryWriter() override;

    // Starts writing doc's copy with header at path: by a child with Way::Child (and for a
    // large document asked here with Way::BySize), else with the text made here. Finished
    // follows once the copy is in place (or could not be written); false when a copy is being
    // written already.
    bool Start(CTARNODoc& doc, const RecoveryHeader& header, const std::string& path);
    // Starts writing text, made on the window's thread before, with header at path on a
    // thread; false when a copy is being written already.
    bool StartPieces(std::shared_ptr<const PiecedText> text, const RecoveryHeader& header, const std::string& path);
    bool IsRunning() const { return m_child > 0 || m_thread.joinable(); }
    // Waits until the copy being written is done (Finished is sent), ending a child that takes
    // longer than mostMs.
    void Wait(int mostMs = kMostChildMs);

    static Way GetWay();
    static void SetWay(Way way);

signals:
    void Finished(bool written, const QString& reason);

private:
    bool StartChild(CTARNODoc& doc, const RecoveryHeader& header, const std::string& path);
    void StartHere(CTARNODoc& doc, const RecoveryHeader& header, const std::string& path);
    // write runs on the thread; Finished follows.
    void StartThread(std::function<bool(std::string& reason)> write);
    // The child's report read and the child gone: Finished.
    void OnReport();
    void Collect();
    void EndHungChild();
    // The thread's copy written: Finished.
    void OnThreadDone(unsigned generation);

    // The child that writes, and the pipe of its report.
    int m_child = -1;
    int m_report = -1;
    std::string m_reportText;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer* m_watchdog = nullptr;

    // The thread that writes a text made here, and what it found.
    std::thread m_thread;
    bool m_bThreadWritten = false;
    std::string m_threadReason;
    // Tells a thread's late report from the current one's.
    unsigned m_nGeneration = 0;
};
