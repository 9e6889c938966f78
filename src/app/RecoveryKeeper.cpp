#include "app/RecoveryKeeper.h"

#include "app/RecoveryStore.h"
#include "app/RecoveryWriter.h"
#include "document/CTARNODoc.h"
#include "document/RecoveryFile.h"
#include "document/SaveTextPieces.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>

RecoveryKeeper::RecoveryKeeper(RecoveryStore& store, std::function<CTARNODoc*()> document,
                               std::function<int()> interval, std::function<void(const QString&)> failed,
                               QObject* parent)
    : QObject(parent), m_store(store), m_document(std::move(document)), m_interval(std::move(interval)),
      m_failed(std::move(failed))
{
    setObjectName(QStringLiteral("recoveryKeeper"));
    m_writer = new RecoveryWriter(this);
    connect(m_writer, &RecoveryWriter::Finished, this, &RecoveryKeeper::OnWritten);
    m_timer = new QTimer(this);
    m_timer->setInterval(kLookEvery);
    connect(m_timer, &QTimer::timeout, this, &RecoveryKeeper::Look);
    m_slices = new QTimer(this);
    m_slices->setSingleShot(true);
    m_slices->setInterval(0);
    connect(m_slices, &QTimer::timeout, this, [this] { MakePieces(); });
    // What the document holds now is on disk already (a file just read) or is no change yet.
    if (CTARNODoc* doc = m_document())
        m_seenCount = m_keptCount = doc->GetEditCount();
    m_lastChange = m_firstUnkept = m_lastKeep = Clock::now();
}

RecoveryKeeper::~RecoveryKeeper() = default;

bool RecoveryKeeper::IsWriting() const
{
    return m_bMaking || m_writer->IsRunning();
}

bool RecoveryKeeper::InPieces(const CTARNODoc& doc) const
{
    const RecoveryWriter::Way way = RecoveryWriter::GetWay();
    return way == RecoveryWriter::Way::Pieces ||
           (way == RecoveryWriter::Way::BySize && doc.GetWrittenSizeHint() > RecoveryWriter::kLargestTextMadeHere);
}

SaveTextPieces& RecoveryKeeper::PiecesOf(CTARNODoc& doc)
{
    if (SaveTextPieces* shared = m_sharedPieces ? m_sharedPieces(doc) : nullptr) {
        m_pieces.reset();
        m_piecesOf = nullptr;
        return *shared;
    }
    if (!m_pieces || m_piecesOf != &doc) {
        m_pieces = std::make_unique<SaveTextPieces>(doc);
        m_piecesOf = &doc;
    }
    return *m_pieces;
}

void RecoveryKeeper::Note(const DocumentChange& change)
{
    if (m_pieces && m_piecesOf == m_document())
        m_pieces->Note(change);
}

bool RecoveryKeeper::Behind(const CTARNODoc& doc) const
{
    return (doc.IsModified() || m_bHasCopy) && doc.GetEditCount() != m_keptCount;
}

void RecoveryKeeper::Wake()
{
    // Never a copy from here: a change may be halfway through when it is announced. The
    // timer looks between two events of the window.
    if (!m_timer->isActive())
        m_timer->start();
}

void RecoveryKeeper::Look()
{
    CTARNODoc* doc = m_document();
    if (!doc) {
        m_timer->stop();
        return;
    }
    const Clock::time_point now = Clock::now();
    const uint64_t count = doc->GetEditCount();
    if (count != m_seenCount) {
        // The first change that the copy does not hold starts the longest wait.
        if (m_seenCount == m_keptCount)
            m_firstUnkept = now;
        m_seenCount = count;
        m_lastChange = now;
    }
    // Back to what its file holds (undone to the last save, say): nothing unsaved to keep.
    if (!doc->IsModified() && m_bHasCopy && !IsWriting()) {
        Discard();
        m_timer->stop();
        return;
    }
    const int seconds = m_interval();
    if (!Behind(*doc) || seconds <= 0) {
        if (!IsWriting())
            m_timer->stop();
        return;
    }
    // A command may be halfway while it asks the user something.
    if (IsWriting() || QApplication::activeModalWidget())
        return;
    const Clock::duration interval = std::chrono::seconds(seconds);
    // A few seconds after the last change; during a long run of changes once per interval;
    // never sooner than an interval after the copy before.
    Clock::time_point due = std::min(m_lastChange + kQuietTime, m_firstUnkept + interval);
    if (m_bKeptOnce)
        due = std::max(due, m_lastKeep + interval);
    if (now >= due)
        Keep();
}

void RecoveryKeeper::Keep()
{
    CTARNODoc* doc = m_document();
    if (!doc)
        return;
    if (m_path.empty())
        m_path = m_store.NewCopyPath();
    m_lastKeep = Clock::now();
    if (InPieces(*doc)) {
        m_bMaking = true;
        MakePieces();
        return;
    }
    m_writingCount = doc->GetEditCount();
    const auto keptAt = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    m_writer->Start(*doc, RecoveryHeader::Of(*doc, keptAt.count()), m_path);
}

void RecoveryKeeper::MakePieces(bool all)
{
    if (!m_bMaking)
        return;
    CTARNODoc* doc = m_document();
    if (!doc) {
        m_bMaking = false;
        return;
    }
    // Never while a change is under way: a command that asks the user something has its step
    // open until the answer.
    if (!all && (doc->OpenStep() || QApplication::activeModalWidget())) {
        m_slices->start(50);
        return;
    }
    SaveTextPieces& pieces = PiecesOf(*doc);
    bool made = false;
    {
        QuietDocument quiet(*doc);
        const auto budget = all ? std::chrono::nanoseconds::max() / 2 : std::chrono::nanoseconds(kSlice);
        made = pieces.Make(budget);
    }
    if (!made) {
        m_slices->start(0);
        return;
    }
    m_bMaking = false;
    // The copy holds the document as it is at this moment, with the changes made between the
    // slices.
    m_writingCount = doc->GetEditCount();
    const auto keptAt = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    m_writer->StartPieces(pieces.SharedText(), RecoveryHeader::Of(*doc, keptAt.count()), m_path);
}

void RecoveryKeeper::OnWritten(bool written, const QString& reason)
{
    if (!written) {
        // One message until a copy is kept again, whatever the number of documents and edits.
        if (!m_store.m_bFailureTold) {
            m_store.m_bFailureTold = true;
            if (m_failed)
                m_failed(reason);
        }
        return;
    }
    m_store.m_bFailureTold = false;
    m_keptCount = m_writingCount;
    m_bHasCopy = true;
    m_bKeptOnce = true;
    m_firstUnkept = Clock::now();
}

void RecoveryKeeper::KeepNow()
{
    CTARNODoc* doc = m_document();
    MakePieces(true);
    if (m_writer->IsRunning())
        m_writer->Wait();
    if (doc && Behind(*doc)) {
        Keep();
        MakePieces(true);
    }
    if (m_writer->IsRunning())
        m_writer->Wait();
}

void RecoveryKeeper::Discard()
{
    // A copy half made is not written.
    m_bMaking = false;
    m_slices->stop();
    if (m_writer->IsRunning())
        m_writer->Wait();
    if (!m_path.empty())
        RecoveryStore::Remove(m_path);
    m_bHasCopy = false;
    if (CTARNODoc* doc = m_document())
        m_seenCount = m_keptCount = doc->GetEditCount();
}

void RecoveryKeeper::TakeCopy(const std::string& path)
{
    m_path = path;
    m_bHasCopy = true;
    m_bKeptOnce = true;
    m_lastKeep = Clock::now();
    if (CTARNODoc* doc = m_document())
        m_seenCount = m_keptCount = doc->GetEditCount();
    Wake();
}
