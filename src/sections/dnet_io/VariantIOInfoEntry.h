#pragma once
// One SelectionN block of [Variant_IO_Info]: the selection value written on its SelectionN and
// EndSelectionN lines, the comments of both lines, and a whole [IO_Info] body (Default mask,
// info lines, Input/Output entries, vendor-specific keywords) that the block owns.
//
// The block also keeps what [Internationalization] holds for it: how many translations stand
// in the block there, and the comments of that section's SelectionN and EndSelectionN lines
// and of their fields. This family neither reads nor writes them.

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <array>
#include <memory>
#include <string>

class EDSDocument;
class IOInfoSection;

// The values of a SelectionN block line, copied whole by one assignment. The body and what
// [Internationalization] keeps for the block are copied apart.
struct VariantIOInfoValues {
    std::string m_strSelectionValue;
    // The SelectionN line's keyword comment (ahead) and value comment (behind).
    CommentPair m_selectionComments;
    CommentPair m_endSelectionComments;

    bool operator==(const VariantIOInfoValues&) const = default;
};

class VariantIOInfoEntry : public Entry, public VariantIOInfoValues {
public:
    // An empty block of document: stem "Selection", N 0, kind word 7, an empty body.
    explicit VariantIOInfoEntry(EDSDocument& document);
    ~VariantIOInfoEntry() override;

    // Copies a whole block: selection value, comments and body. The [Internationalization]
    // count and comments belong to the source's document and start empty.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The block's values, what it keeps for [Internationalization] and its body's own values
    // (the body's entries are items of their own).
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // The block check: the selection value, then the body under the block's label.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // One translation of an item of this block is gone; with the last one the comments kept
    // for [Internationalization] go too.
    void ReleaseIntlEntry();

    // SelectionN line, the body, EndSelectionN line (repeating the selection value).
    void WriteEDS(TextWriter* file) const;
    // "[Variant_IO_Info] - SelectionN": what opens the messages about the block.
    std::string Label() const;

    // The block's body; it lives as long as the block.
    IOInfoSection& GetBody() const { return *m_pBody; }

    // The [Internationalization] entries that translate items of this block.
    int m_nIntlEntryCount = 0;
    // The comments [Internationalization] keeps for this block: of its SelectionN line, of
    // that line's field, of its EndSelectionN line and of that line's field.
    std::array<std::string, 4> m_intlLineComments;

private:
    std::unique_ptr<IOInfoSection> m_pBody;
};
