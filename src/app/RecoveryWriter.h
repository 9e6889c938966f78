#pragma once
// Writes one recovery copy of a document without holding up the window. The document is no
// thread-safe structure, and the window goes on changing it while the copy is written; so the
// copy is written by a copy of the whole program made in an instant (fork): the child sees the
// document exactly as it stood between two events of the window, writes its text (what a save
// would write) into the recovery file, replaces the file in one step and ends, while the
// window goes on at once. Starting the copy costs the window only the making of the child;
// the child's pages are the parent's until one of them writes to a page.
//
// The child calls nothing but the document's writer and the file calls of the model, with a
// host that shows nothing, and ends without running the program's exit code. Where no child
// can be made (the system refuses one, or a child did not end in time before), the copy is
// written here and now, on the window's thread.

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class CTARNODoc;
class QSocketNotifier;
class QTimer;
struct RecoveryHeader;

class RecoveryWriter : public QObject {
    Q_OBJECT
public:
    // How long a child may take before it is taken for hung and ended.
    static constexpr int kMostChildMs = 120'000;

    explicit RecoveryWriter(QObject* parent = nullptr);
    // A child still writing is waited for: the copy it writes is whole or not there.
    ~RecoveryWriter() override;

    // Starts writing doc's copy with header at path. Finished follows, also for a copy written
    // at once (then before Start returns); false when a copy is being written already.
    bool Start(CTARNODoc& doc, const RecoveryHeader& header, const std::string& path);
    bool IsRunning() const { return m_child > 0; }
    // Waits until the copy being written is done (Finished is sent), ending a child that takes
    // longer than mostMs.
    void Wait(int mostMs = kMostChildMs);

    // Whether copies are written by a child (the process may make one); false after a child
    // hung, for the rest of the run.
    static bool WritesInChild();
    // For tests: copies written here and now (false) or by a child (true).
    static void SetWritesInChild(bool inChild);

signals:
    void Finished(bool written, const QString& reason);

private:
    // The child's report read and the child gone: Finished.
    void OnReport();
    void Collect(bool waitForEnd);
    void EndHungChild();
    bool WriteHere(CTARNODoc& doc, const RecoveryHeader& header, const std::string& path, std::string& reason);

    int m_child = -1;
    int m_report = -1;
    std::string m_reportText;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer* m_watchdog = nullptr;
};
