#include "app/DiskTextKeeper.h"

#include "app/RecoveryWriter.h"
#include "compare/DiskSideText.h"
#include "document/CTARNODoc.h"

#include <QApplication>
#include <QTimer>

#include <exception>

DiskTextKeeper::DiskTextKeeper(std::function<CTARNODoc*()> document, QObject* parent)
    : QObject(parent), m_document(std::move(document))
{
    setObjectName(QStringLiteral("diskTextKeeper"));
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { Slice(); });
    Wake();
}

DiskTextKeeper::~DiskTextKeeper() = default;

DiskTextKeeper* DiskTextKeeper::Of(const QObject* frame)
{
    return frame ? frame->findChild<DiskTextKeeper*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

DiskSideText* DiskTextKeeper::TextOf(CTARNODoc& doc)
{
    if (!m_text || m_textOf != &doc) {
        m_text = std::make_unique<DiskSideText>(doc);
        m_textOf = &doc;
    }
    return m_text.get();
}

SaveTextPieces* DiskTextKeeper::PiecesOf(CTARNODoc& doc)
{
    return &doc == m_document() ? &TextOf(doc)->Pieces() : nullptr;
}

void DiskTextKeeper::Note(const DocumentChange& change)
{
    if (m_text && m_textOf == m_document())
        m_text->Note(change);
    Wake();
}

void DiskTextKeeper::Wake()
{
    // The text follows the document from now: the changes that come before its text is made
    // are told to it, so that a comparison meanwhile can take their steps back.
    if (CTARNODoc* doc = m_document())
        TextOf(*doc)->LookAgain();
    m_timer->start(kQuietTime);
}

void DiskTextKeeper::Slice()
{
    CTARNODoc* doc = m_document();
    if (!doc)
        return;
    // Never while a change is under way: a command that asks the user something has its step
    // open until the answer.
    if (doc->OpenStep() || QApplication::activeModalWidget()) {
        m_timer->start(kQuietTime);
        return;
    }
    bool made = true;
    try {
        QuietDocument quiet(*doc);
        made = TextOf(*doc)->Make(kSlice);
    } catch (const std::exception&) {
        // Nothing is lost but time: without the text kept, the file is read and loaded.
        m_text.reset();
        m_textOf = nullptr;
    }
    if (!made)
        m_timer->start(0);
}

bool DiskTextKeeper::MakeNow()
{
    CTARNODoc* doc = m_document();
    if (!doc || doc->OpenStep())
        return false;
    m_timer->stop();
    QuietDocument quiet(*doc);
    TextOf(*doc)->Make(std::chrono::nanoseconds::max() / 2);
    return m_text->Kept();
}

bool DiskTextKeeper::Kept() const
{
    return m_text && m_textOf == m_document() && m_text->Kept();
}

std::optional<std::vector<Difference>> DiskTextKeeper::CompareWithDisk()
{
    CTARNODoc* doc = m_document();
    if (!doc || !m_text || m_textOf != doc || doc->OpenStep())
        return std::nullopt;
    QuietDocument quiet(*doc);
    return m_text->CompareWithDisk();
}
