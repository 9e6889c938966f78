#pragma once
// The written text of a document as its file on disk holds it, kept from the last load or save,
// so that Compare With the file on disk neither reads nor loads the file again while it is as
// the document last read or wrote it (its size, time and the hash of its bytes).
//
// The text is kept in pieces (SaveTextPieces): made between the window's events while the
// document is as on disk, and kept when every piece is made. The pieces then follow every change
// (Note), made again only where a change touched them; the pieces of the text as on disk stay as
// they were. A comparison reads only the pieces that differ, with the pieces on either side of
// them and the head of their section, so that each item read is read as in the whole text (a
// section that gained or lost entries: those between the pieces alike at its start and at its
// end with the nearest entry of each of their families on either side, where its entries are
// numbered, each keyword once; else all of it). Where an entry was renumbered (a
// reference elsewhere may follow it), a section came or went, or an entry came or went among
// entries read apart, both whole texts are compared instead.
//
// Memory: the pieces of the text as on disk hold about the size of the written text; those of
// the text now share every piece no change touched.
//
// Before the text as on disk is kept (changes came at once after the open or the save), the
// items the changes since touched are known, and the history still holds the file's state: the
// comparison takes the document back to that state through its steps (no one told: the window
// never sees it there), writes there the pieces of the items touched, brings the document
// forward again and writes them as they are now. The
// pieces of every other item are alike on both sides and written only where they are read
// beside those. This keeps nothing but the items touched.

#include "compare/EdsComparison.h"
#include "document/SaveTextPieces.h"
#include "model/DiskStamp.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class CTARNODoc;
class EDSItem;
struct DocumentChange;

class DiskSideText {
public:
    explicit DiskSideText(CTARNODoc& doc);
    DiskSideText(const DiskSideText&) = delete;
    DiskSideText& operator=(const DiskSideText&) = delete;

    // The document changed as change tells (every change its history tells of).
    void Note(const DocumentChange& change);
    // The document may be as its file on disk now without a change told (it was saved): the
    // items touched since are followed from here.
    void LookAgain();
    // While the document is as on disk and its text as on disk is not kept yet: makes its
    // pieces until budget has passed, and keeps the text once every piece is made; once it is
    // kept, makes the pieces of the text now that changes made old. False while pieces are left
    // to make; true when nothing is left to do now. Call it between two events of the window.
    bool Make(std::chrono::nanoseconds budget);
    // Whether the text kept is that of the document's file as the document last read or wrote it.
    bool Kept() const;
    // The size of the text kept (0 while none is).
    size_t KeptSize() const { return m_disk ? m_disk->Size() : 0; }

    // The differences from the file on disk to the document as it stands (a pending form edit
    // committed first); nullopt when neither the text kept nor the history tells the file's
    // text (the file changed or went since, a change outside the steps, items added or taken
    // before the text was kept): the file is then read and loaded.
    std::optional<std::vector<Difference>> CompareWithDisk(const CompareOptions& options = {});

    // The pieces of the text now, made again where changes touched them: whoever needs the
    // document's text in pieces (a recovery copy) shares them rather than making its own.
    SaveTextPieces& Pieces() { return m_pieces; }

    // How the last comparison went: with the pieces that differ, or with the whole texts; or
    // with the pieces the steps since the file's state touched (no text kept yet).
    enum class Way { None, Pieces, Whole, Steps };
    Way LastWay() const { return m_lastWay; }

private:
    // Whether the document is as its file on disk: nothing changed since its load or save.
    bool AsOnDisk() const;
    // The items touched since the document was last as on disk start again from none.
    void TrackFromHere();
    // The comparison without the text kept: see above. nullopt when it cannot tell.
    std::optional<std::vector<Difference>> CompareByStepsBack(const CompareOptions& options);

    CTARNODoc& m_doc;
    SaveTextPieces m_pieces;
    std::shared_ptr<const PiecedText> m_disk;
    DiskStamp m_stamp;
    Way m_lastWay = Way::None;
    // Whether every change since the document was last as on disk was told, each of them a
    // change of entries' or sections' values (none added, taken or moved), and the items they
    // touched.
    bool m_tracking = false;
    std::unordered_set<const EDSItem*> m_touched;
};

// The comparison of two texts in pieces (the old one first): the pieces that differ, read with
// their neighbours, or both whole texts where that could tell otherwise (see DiskSideText).
// document names the fields of the new one. way tells which was done.
std::vector<Difference> ComparePiecedTexts(const PiecedText& oldText, const PiecedText& newText, CTARNODoc& document,
                                           const CompareOptions& options, DiskSideText::Way* way = nullptr);
