#include "app/RecoveryWriter.h"

#include "document/CTARNODoc.h"
#include "document/RecoveryFile.h"
#include "document/SaveTextPieces.h"

#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <exception>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::atomic<RecoveryWriter::Way> g_way{RecoveryWriter::Way::BySize};

// The host of a document whose text is written for a copy: nothing is shown (the status bar
// would name every section of a copy the user did not ask for), every question takes its
// default answer.
class QuietHost : public DocumentHost {
public:
    explicit QuietHost(const HostSettings& settings) : m_settings(settings) {}
    void SetStatusText(const std::string&) override {}
    const HostSettings& Settings() const override { return m_settings; }
    int ShowErrorDialog(const CErrorLog&) override { return IDCONTINUE_ERRORS; }

protected:
    int ShowBox(const std::string&, const std::string&, unsigned type) override
    {
        const unsigned buttons = type & kMessageBoxButtonsMask;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    }

private:
    HostSettings m_settings;
};

bool WriteAll(int descriptor, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// Every descriptor of the child but the standard ones and report is closed: the child keeps
// neither the window system's connection nor the program's session lock, whatever happens to
// it. Answers the descriptor the report now has.
int KeepOnly(int report)
{
    constexpr int kReport = 3;
    if (report != kReport) {
        if (dup2(report, kReport) < 0)
            return report;
        report = kReport;
    }
    if (close_range(kReport + 1, ~0U, 0) != 0) {
        const long most = sysconf(_SC_OPEN_MAX);
        for (int descriptor = kReport + 1; descriptor < (most > 0 ? most : 1024); ++descriptor)
            close(descriptor);
    }
    return report;
}

// The child's whole life: the text written, the outcome reported ("1", or "0" and the reason),
// and the end, without the parent's exit code (whose destructors and handlers are the
// parent's business).
[[noreturn]] void WriteInChild(CTARNODoc& doc, const RecoveryHeader& header, const std::string& path, int report)
{
    report = KeepOnly(report);
    // The window's work comes first.
    setpriority(PRIO_PROCESS, 0, 10);
    QuietHost quiet(doc.GetDocumentHost().Settings());
    doc.SetDocumentHost(quiet);
    std::string reason;
    bool written = false;
    try {
        written = RecoveryFile::Write(doc, header, path, reason);
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
        reason = "the writer failed";
    }
    WriteAll(report, (written ? "1" : "0") + reason);
    _exit(written ? 0 : 1);
}

}  // namespace

QuietDocument::QuietDocument(CTARNODoc& doc)
    : m_doc(doc), m_own(doc.GetDocumentHost()), m_quiet(std::make_unique<QuietHost>(doc.GetDocumentHost().Settings()))
{
    doc.SetDocumentHost(*m_quiet);
}

QuietDocument::~QuietDocument()
{
    m_doc.SetDocumentHost(m_own);
}

RecoveryWriter::RecoveryWriter(QObject* parent) : QObject(parent)
{
    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, &RecoveryWriter::EndHungChild);
}

RecoveryWriter::~RecoveryWriter()
{
    // Nobody hears of the outcome any more: the copy is only waited for.
    blockSignals(true);
    Wait();
}

RecoveryWriter::Way RecoveryWriter::GetWay()
{
    return g_way.load();
}

void RecoveryWriter::SetWay(Way way)
{
    g_way.store(way);
}

bool RecoveryWriter::Start(CTARNODoc& doc, const RecoveryHeader& header, const std::string& path)
{
    if (IsRunning())
        return false;
    const Way way = GetWay();
    const bool large = doc.GetWrittenSizeHint() > kLargestTextMadeHere;
    if ((way == Way::Child || (way == Way::BySize && large)) && StartChild(doc, header, path))
        return true;
    StartHere(doc, header, path);
    return true;
}

bool RecoveryWriter::StartChild(CTARNODoc& doc, const RecoveryHeader& header, const std::string& path)
{
    // Everything the window needs to hear of the child is made before it: after the fork, each
    // page the window writes first is copied for it while the child lives.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    auto notifier = std::make_unique<QSocketNotifier>(ends[0], QSocketNotifier::Read);
    notifier->setEnabled(false);
    connect(notifier.get(), &QSocketNotifier::activated, this, &RecoveryWriter::OnReport);
    m_reportText.clear();
    m_reportText.reserve(256);

    const pid_t child = fork();
    if (child == 0)
        WriteInChild(doc, header, path, ends[1]);
    close(ends[1]);
    if (child < 0) {
        notifier.reset();
        close(ends[0]);
        return false;
    }
    m_child = child;
    m_report = ends[0];
    m_notifier = std::move(notifier);
    m_notifier->setEnabled(true);
    m_watchdog->start(kMostChildMs);
    return true;
}

void RecoveryWriter::StartHere(CTARNODoc& doc, const RecoveryHeader& header, const std::string& path)
{
    std::string text;
    {
        QuietDocument quiet(doc);
        text = doc.BuildSaveBytes();
    }
    // The text is the copy's own now: the thread needs nothing of the document.
    StartThread([header = RecoveryHeader(header), text = std::move(text), path](std::string& reason) {
        return RecoveryFile::WriteText(header, text, path, reason);
    });
}

bool RecoveryWriter::StartPieces(std::shared_ptr<const PiecedText> text, const RecoveryHeader& header,
                                 const std::string& path)
{
    if (IsRunning())
        return false;
    // The pieces are shared, never changed: the thread may read them while new ones are made.
    StartThread([header = RecoveryHeader(header), text = std::move(text), path](std::string& reason) {
        return RecoveryFile::WritePieces(header, *text, path, reason);
    });
    return true;
}

void RecoveryWriter::StartThread(std::function<bool(std::string& reason)> write)
{
    const unsigned generation = ++m_nGeneration;
    m_bThreadWritten = false;
    m_threadReason.clear();
    m_thread = std::thread([this, generation, write = std::move(write)]() mutable {
        std::string reason;
        bool written = false;
        try {
            written = write(reason);
        } catch (const std::exception& error) {
            reason = error.what();
        }
        // What the writing held (the text, or the last share of pieces the window has made
        // again since) is freed here, before the report: the window's join waits for nothing
        // but the thread's end.
        write = nullptr;
        // Read on the window's thread only after the thread has ended (joined).
        m_bThreadWritten = written;
        m_threadReason = reason;
        QMetaObject::invokeMethod(this, [this, generation] { OnThreadDone(generation); }, Qt::QueuedConnection);
    });
}

void RecoveryWriter::OnThreadDone(unsigned generation)
{
    // A report that Wait delivered already.
    if (generation != m_nGeneration || !m_thread.joinable())
        return;
    m_thread.join();
    emit Finished(m_bThreadWritten, QString::fromStdString(m_threadReason));
}

void RecoveryWriter::OnReport()
{
    char buffer[512];
    const ssize_t got = read(m_report, buffer, sizeof buffer);
    if (got > 0) {
        m_reportText.append(buffer, static_cast<size_t>(got));
        return;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    // The child closed its end by ending.
    Collect();
}

void RecoveryWriter::Collect()
{
    m_notifier.reset();
    m_watchdog->stop();
    if (m_report >= 0)
        close(m_report);
    m_report = -1;
    int status = 0;
    while (waitpid(m_child, &status, 0) < 0 && errno == EINTR) {
    }
    m_child = -1;
    const bool written = !m_reportText.empty() && m_reportText[0] == '1';
    QString reason = QString::fromStdString(m_reportText.empty() ? std::string() : m_reportText.substr(1));
    if (!written && reason.isEmpty())
        reason = QStringLiteral("the writer ended before the copy was written");
    emit Finished(written, reason);
}

void RecoveryWriter::Wait(int mostMs)
{
    if (m_thread.joinable()) {
        m_thread.join();
        // The thread's own report, still on its way, is dropped by its generation.
        ++m_nGeneration;
        emit Finished(m_bThreadWritten, QString::fromStdString(m_threadReason));
        return;
    }
    if (m_child <= 0)
        return;
    // The rest of the report, until the child's end closes its end of the pipe.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(mostMs);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            EndHungChild();
            return;
        }
        pollfd wanted{m_report, POLLIN, 0};
        const int ready = poll(&wanted, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        char buffer[512];
        const ssize_t got = read(m_report, buffer, sizeof buffer);
        if (got > 0)
            m_reportText.append(buffer, static_cast<size_t>(got));
        else if (got == 0 || (errno != EINTR && errno != EAGAIN))
            break;
    }
    Collect();
}

void RecoveryWriter::EndHungChild()
{
    if (m_child <= 0)
        return;
    // A child that does not end in its time is taken for hung (a lock held by another thread of
    // the parent when it was made, say): no child is made again in this run.
    SetWay(Way::Here);
    kill(m_child, SIGKILL);
    m_reportText = "0the copy took too long and was given up";
    Collect();
}
