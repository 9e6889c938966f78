#pragma once
// How a file on disk is laid out, as far as a save changes it beyond what the user edited: its
// lines, its line ends and its first line. A file another tool wrote is saved in TARNO's layout
// (its header comment first, Windows line ends, one keyword a line): the first save of it
// changes more lines than were edited, and the user is told so once.

#include <cstdint>
#include <string>
#include <string_view>

class CTARNODoc;

struct FileLayout {
    // False when the file could not be read (then nothing else holds).
    bool read = false;
    // Lines, the last one counted also without a line end.
    uint64_t lines = 0;
    // Lines ended by a line feed without a carriage return before it.
    uint64_t bareLineFeeds = 0;
    // Whether the first line is TARNO's header comment.
    bool tarnoHeader = false;

    // Reads the file at path a piece at a time (a large file is never held whole).
    static FileLayout Of(const std::string& path);
    // The same of a text in memory.
    static FileLayout OfText(std::string_view text);
    // Whether a save writes this file in another layout whatever was edited: its line ends are
    // not all Windows line ends, or it lacks TARNO's header comment.
    bool IsForeign() const { return read && lines > 0 && (bareLineFeeds > 0 || !tarnoHeader); }
};

// What the first save of name changed of its layout, from before to after, as the user is told
// it; empty when before was TARNO's layout already (or could not be read).
std::string LayoutChangeText(const std::string& name, const FileLayout& before, const FileLayout& after);

// A host that tells the user what the first save of a file another program wrote changed of its
// layout (the program's host does; a tool that writes files tells nothing). A save finds it as a
// side of the document's host.
class LayoutNotices {
public:
    virtual ~LayoutNotices() = default;
    // Told once, after the save; text says what changed. before is the file as it was (its
    // backup, or the file itself after a save under another name), empty when none is left to
    // compare with.
    virtual void TellLayoutChanged(CTARNODoc& doc, const std::string& text, const std::string& before) = 0;
};
