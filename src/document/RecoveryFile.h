#pragma once
// The recovery copy of a document with unsaved changes: a short header that says whose text it
// is (the file's path, or a new document with its network type), when it was kept, and what the
// file on disk looked like at the last load or save; then the text a save would write (also
// when the check would refuse the save); then a closing line with the text's size and hash, by
// which a copy cut short or damaged is told from a whole one.
//
//     TARNO recovery file
//     Version: 1
//     Name: dev.eds
//     File: /home/user/dev.eds          (not for a new document)
//     Network: 3
//     Safety: 0
//     Kept: 1714566896                  (seconds since 1970, UTC)
//     Disk: 12345 1714560000123456789 8c2f...   (size, time in ns, hash or -; not when absent)
//     Text:
//     <the bytes of the EDS>
//     End: <size of the text> <its hash>
//
// Names and paths are bytes: a byte below 32, 127 and "%" are written as "%XX".

#include "model/DiskStamp.h"
#include "model/NetworkType.h"

#include <cstdint>
#include <string>
#include <string_view>

class CTARNODoc;
struct PiecedText;

struct RecoveryHeader {
    // The document's name as its window shows it ("dev.eds", "<No Name> #2").
    std::string name;
    // Its file; empty for a new document that was never saved.
    std::string path;
    NetworkType networkType = NetworkType::Unknown;
    bool safety = false;
    // When the text was kept, in seconds since 1970 (UTC).
    int64_t keptAt = 0;
    // The file on disk at the document's last load or save.
    DiskStamp disk;

    // The header of doc now, kept at keptAt.
    static RecoveryHeader Of(const CTARNODoc& doc, int64_t keptAt);
};

// What reading a recovery file found.
struct RecoveryContent {
    enum class Status {
        Whole,
        // Not a recovery file, cut short, or changed since it was written.
        Damaged,
        // Written by a later TARNO, in a version of the format this one does not know.
        LaterVersion,
        // The file could not be read at all.
        Unreadable,
    };
    Status status = Status::Unreadable;
    // Why it is not whole, in words for the user.
    std::string reason;
    // As much of the header as could be read.
    RecoveryHeader header;
    // The EDS text, only when whole.
    std::string text;
};

class RecoveryFile {
public:
    static constexpr int kVersion = 1;
    // How every recovery file's name ends.
    static constexpr std::string_view kSuffix = ".tarno-recovery";

    // Writes doc's text with header into the recovery file at path, replacing the one there in
    // one step (as a save replaces a file), readable by its owner alone. The text is what a
    // save writes, the document's check left out; writing a Safety EDS stores its CRC in [File]
    // as a save does. False, with reason set, when it could not be written; the file at path
    // is then as it was.
    static bool Write(CTARNODoc& doc, const RecoveryHeader& header, const std::string& path, std::string& reason);
    // The same with the text made before (CTARNODoc::BuildSaveBytes): needs no document, so
    // another thread may write it.
    static bool WriteText(const RecoveryHeader& header, std::string_view text, const std::string& path,
                          std::string& reason);
    // The same with the text in pieces (SaveTextPieces), the CRC of a Safety EDS filled in
    // here: needs no document either.
    static bool WritePieces(const RecoveryHeader& header, const PiecedText& text, const std::string& path,
                            std::string& reason);
    // The whole recovery file of text with header, in memory.
    static std::string Bytes(const RecoveryHeader& header, std::string_view text);
    // Reads the recovery file at path; never throws, whatever the file holds.
    static RecoveryContent Read(const std::string& path);
    // The same of its bytes.
    static RecoveryContent Parse(std::string_view bytes);

    // The header's lines, up to and with "Text:".
    static std::string HeaderText(const RecoveryHeader& header);
    // The closing line of a text of size bytes with hash.
    static std::string EndLine(uint64_t size, uint64_t hash);
};
