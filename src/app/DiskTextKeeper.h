#pragma once
// Keeps, for one document window, the written text of its document as the file on disk holds it
// (DiskSideText), so that Compare With the file on disk reads and loads nothing while the file is
// as the document last read or wrote it. The text is made on the window's thread in slices of a
// few milliseconds between its events, a little after the document was read or saved (or came
// back to that state by undo), and the pieces of the text now are brought up to date the same way
// a little after each change.

#include "compare/EdsComparison.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CTARNODoc;
class DiskSideText;
class QTimer;
class SaveTextPieces;
struct DocumentChange;

class DiskTextKeeper : public QObject {
    Q_OBJECT
public:
    // How long one slice of the making may take, and how long the document stays unchanged
    // before the making starts: short, so that the text of a file just opened is kept before
    // the user's first edit, which else leaves none kept until the document is saved (or its
    // changes undone).
    static constexpr std::chrono::milliseconds kSlice{3};
    static constexpr std::chrono::milliseconds kQuietTime{100};

    // document answers the document (null once it is gone).
    DiskTextKeeper(std::function<CTARNODoc*()> document, QObject* parent);
    ~DiskTextKeeper() override;

    // The keeper of a document window.
    static DiskTextKeeper* Of(const QObject* frame);

    // The document changed as change tells (every change the history tells of).
    void Note(const DocumentChange& change);
    // The document may have come back to its file's state, or was saved: looks again a little later.
    void Wake();
    // Makes now whatever is left to make; true when the text as on disk is kept.
    bool MakeNow();
    bool Kept() const;
    // The differences from the file on disk to the document; nullopt when neither the text kept
    // nor the steps since the file's state tell them (see DiskSideText::CompareWithDisk).
    std::optional<std::vector<Difference>> CompareWithDisk();
    // The text of the document (null while there is none).
    DiskSideText* Text() const { return m_text.get(); }
    // The pieces of the text now of doc (see DiskSideText::Pieces); null when doc is not the
    // window's document.
    SaveTextPieces* PiecesOf(CTARNODoc& doc);

private:
    DiskSideText* TextOf(CTARNODoc& doc);
    void Slice();

    std::function<CTARNODoc*()> m_document;
    std::unique_ptr<DiskSideText> m_text;
    const CTARNODoc* m_textOf = nullptr;
    QTimer* m_timer = nullptr;
};
