#pragma once
// One InputN, OutputN, InputExaN or OutputExaN entry of [IO_Info] or of a [Variant_IO_Info]
// selection block: seven fields with a comment before and behind each, and the two comments
// of its keyword line. Its Name is the entry's name (Entry::m_strName), so the tree label
// follows it. The check of an entry is shared by [IO_Info] and every selection block; each
// passes the label that opens its messages.
//
// Connection Path and the Size of an Exa entry may name an entry of [Params] or [Assembly] by
// its keyword. Such references are text only: no link joins the two, and the check reports
// what no longer resolves.

#include "model/Entry.h"
#include "model/KeywordLines.h"
#include "sections/dnet_io/IOTypeMask.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class TextWriter;

// The values of an I/O entry, copied whole by one assignment.
struct IOInfoEntryValues {
    // The seven fields in the order of the file.
    enum Field { kSize, kSignificantBits, kMask, kName, kConnPathSize, kConnPath, kHelpString, kFieldCount };

    std::string m_strSize;
    std::string m_strSignificantBits;
    IOTypeMask m_wMask = 0;
    std::string m_strConnPathSize;
    // Without the enclosing double quotes of a path; a reference keyword as written.
    std::string m_strConnPath;
    // Without the enclosing double quotes.
    std::string m_strHelpString;
    CommentPair m_keywordComments;
    std::array<CommentPair, kFieldCount> m_fieldComments;

    bool operator==(const IOInfoEntryValues&) const = default;
};

class IOInfoEntry : public Entry, public IOInfoEntryValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // An empty entry of no kind yet (kind word 6, empty stem, N 0).
    IOInfoEntry();

    // Copies the seven fields, the mask and every comment of another entry of this class. Kind
    // and N are the receiving section's; references stay text.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // Same field texts (exact) and mask; comments, stem and N do not count.
    bool IsEqual(const Entry* other) const override;

    // Checks the fields and adds the findings to log, each opened by label, " - " and the
    // keyword. References are looked up in doc. Size, Significant Bits and Connection Path Size
    // are left trimmed, and so is Connection Path whenever it is looked up.
    void ValidateIOEntry(CErrorLog* log, EDSDocument* doc, const std::string& label);

    // Writes the keyword line and the seven field lines, comments behind them at column 40.
    void WriteEDS(TextWriter* file) const;

    // Whether this entry is of the Exa group (InputExa, OutputExa).
    bool IsExa() const;
    // The stem of an entry kind (shifted value): "Input", "Output", "InputExa", "OutputExa";
    // empty for any other kind.
    static std::string_view StemOfKind(int kind);
    // Whether a Connection Path names an entry rather than holding a path: its trimmed,
    // upper-cased text begins with PARAM, ASSEM or VARIANT.
    static bool IsReferencePath(std::string_view path);
};
