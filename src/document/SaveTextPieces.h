#pragma once
// The text a save would write (CTARNODoc::BuildSaveBytes, the check left out), kept from one
// edit to the next in pieces that never change once made, so that another thread can join and
// write them while the document goes on changing: one piece per section, and for a section
// written in parts (Section::WritesInParts) one for its head, one per entry and one for its
// tail. Told of every change of the document (Note), it makes again only the pieces the change
// touched; a change of the document-wide values, one it cannot place and one it was not told of
// (the document's edit count moved without a Note: a load, a save, a change outside the
// history, a form's edit not yet a step) make every piece again.
//
// A Safety EDS carries the CRC of its own text in [File]: the pieces hold that line with the
// value the document has, and whoever joins them computes the CRC and fills it in
// (PiecedText::WriteTo), as a save computes it from a first pass.
//
// The first Make after a load has every entry to register and every piece to make: each step
// of it (the register, a section's pieces, the list of a section's pieces in order) goes on in
// the next Make where the budget stopped it, so that no slice of the window's time runs long.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Section.h"
#include "model/SectionKindHooks.h"

class CTARNODoc;
class Entry;
class TextSink;
class TextWriter;
struct DocumentChange;

// The text in pieces, as SaveTextPieces made it at one moment; needs no document.
struct PiecedText {
    using Piece = std::shared_ptr<const std::string>;

    std::vector<Piece> pieces;
    // For a Safety EDS with an EDSFileCRC line: the piece that holds it, the same piece written
    // with "0x00000000" for the value, and where the eight digits begin in it.
    bool fillCRC = false;
    size_t crcPiece = 0;
    Piece crcTemplate;
    size_t crcDigits = 0;
    // Each section's pieces, in the order of the text: the first, how many, and whether they are
    // the section's head, one piece per entry in the order of its entries, and its tail (a
    // section written in parts with nothing written between its entries).
    struct SectionSpan {
        size_t first = 0;
        size_t count = 0;
        bool entryPieces = false;
    };
    std::vector<SectionSpan> sections;

    size_t Size() const;
    // Gives sink the text piece by piece (with the CRC filled in); false when it did not take
    // them all.
    bool WriteTo(TextSink& sink) const;
    // The whole text in one string.
    std::string Joined() const;
};

class SaveTextPieces {
public:
    using Piece = PiecedText::Piece;

    explicit SaveTextPieces(CTARNODoc& doc);
    ~SaveTextPieces();
    SaveTextPieces(const SaveTextPieces&) = delete;
    SaveTextPieces& operator=(const SaveTextPieces&) = delete;

    // The document changed as change tells.
    void Note(const DocumentChange& change);
    // Every piece is made again.
    void Forget();
    // Makes the pieces that are out of date, until every one is made or budget has passed
    // (a piece is never split: it may run over by one piece). True when every piece is made:
    // Text() then holds the document's text as it is now. Call it between two events of the
    // window, never while a change is under way.
    bool Make(std::chrono::nanoseconds budget);
    // The text of the last Make that answered true.
    const PiecedText& Text() const { return *m_text; }
    // The same, shared: the thread that writes it holds it with one count, not one per piece.
    std::shared_ptr<const PiecedText> SharedText() const { return m_text; }
    // How many pieces were made since this was made (tests and benchmarks look at it).
    uint64_t PiecesMade() const { return m_nMade; }

private:
    struct SectionPieces {
        bool parted = false;
        // Written whole: its text; in parts: its head.
        Piece head;
        Piece tail;
        std::unordered_map<const Entry*, Piece> entries;
        uint64_t entryPartsKey = 0;
        // The pieces in the order of the text, once all are made; while they are made, those
        // of the entries before next, with joint as it stands after them.
        std::vector<Piece> ordered;
        // How many of the ordered pieces are written between two entries.
        size_t joints = 0;
        bool complete = false;
        size_t next = 0;
        PartJoint joint;
        // For [File] of a Safety EDS: its text with "0x00000000" for the CRC, and where the
        // digits begin (npos without a CRC line).
        Piece crcTemplate;
        size_t crcDigits = std::string::npos;
    };

    // An entry of a section (its section when known) changed, was added or removed: its
    // pieces go. False when the entry is not known.
    bool EntryTouched(const Entry& entry, const Section* section);
    // The same for a changed entry and, when what others write of it may have changed, the
    // entries linked with it either way.
    bool EntryAndLinksTouched(const Entry& entry, const Section* section, bool linksToo);
    void SectionTouched(const Section& section);
    // The pieces of section must be gone through again from its first entry.
    static void Unordered(SectionPieces& pieces);
    // Registers the entries of the document from where the last call stopped; false when the
    // budget passed first.
    bool Register(const std::chrono::steady_clock::time_point& end);
    // A change told while the entries are being registered.
    void NoteWhileRegistering(const DocumentChange& change);
    // Makes the pieces of one section; false when the budget passed first.
    bool MakeSection(Section& section, SectionPieces& pieces, const std::chrono::steady_clock::time_point& end);
    Piece Written(const std::function<void(TextWriter&)>& write);
    void MakeCRCTemplate(Section& file, SectionPieces& pieces);

    CTARNODoc& m_doc;
    std::unordered_map<const Section*, SectionPieces> m_sections;
    // Every entry of the document: its section, and its kind and number as its pieces and
    // those of the entries that name it were made with.
    struct Owner {
        const Section* section = nullptr;
        uint32_t kind = 0;
        uint32_t number = 0;
    };
    std::unordered_map<const Entry*, Owner> m_owners;
    void Own(const Entry& entry, const Section& section);
    // Whether any piece is known, and the document's count of untold changes they follow.
    bool m_bKnown = false;
    // Whether every entry is registered, and where the registering goes on.
    bool m_bRegistered = false;
    size_t m_registerSection = 0;
    size_t m_registerEntry = 0;
    uint64_t m_untoldCount = 0;
    // The document's count of changes outside the history they follow.
    uint64_t m_outsideCount = 0;
    std::shared_ptr<const PiecedText> m_text;
    uint64_t m_nMade = 0;
};
