/*
 * Implements a selection block as an entry that owns a complete IOInfoSection as its body.
 * Copying, checking, saving and restoring deal with the block's own values first and then with the
 * body; writing puts the body between the two selection lines. The values of those lines sit in
 * one base struct, so a single assignment moves them. The translation count and its comments are
 * apart from that struct: saved states carry them, Copy does not.
 */
#include "sections/dnet_io/VariantIOInfoEntry.h"

#include "model/CErrorLog.h"
#include "model/DataTypes.h"
#include "model/EntryState.h"
#include "model/HeapBytes.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/dnet_io/IOInfoSection.h"

#include <fmt/printf.h>

#include <typeinfo>

namespace {

using KeywordLines::WriteLine;

// Comments behind the lines of a block, its body's included, stand at this column.
constexpr int kBlockCommentColumn = 40;

}  // namespace

VariantIOInfoEntry::VariantIOInfoEntry(EDSDocument& document) : m_pBody(std::make_unique<IOInfoSection>(document))
{
    m_dwKind = kSectionKindVariantIOInfo;
    m_strKeywordStem = "Selection";
}

// Defined here because the header only forward-declares IOInfoSection, and unique_ptr needs the
// full type to destroy it.
VariantIOInfoEntry::~VariantIOInfoEntry() = default;

namespace {

// A block's state: the entry's own values and those of its body (the body's entries are items
// of their own).
class BlockState final : public EntryState {
public:
    using EntryState::EntryState;

    size_t Bytes() const override
    {
        // Adds to the base's figure only what BlockState has beyond EntryState: the difference in
        // size, then heap storage and the body's state.
        return EntryState::Bytes() + sizeof(*this) - sizeof(EntryState) + HeapBytesOf::Of(values) +
               HeapBytesOf::Of(intlLineComments) + (body ? body->Bytes() : 0);
    }
    bool Equals(const ItemState& other) const override
    {
        const auto* same = dynamic_cast<const BlockState*>(&other);
        return same && EntryState::Equals(other) && values == same->values &&
               intlEntryCount == same->intlEntryCount && intlLineComments == same->intlLineComments &&
               body && same->body && body->Equals(*same->body);
    }

    VariantIOInfoValues values;
    int intlEntryCount = 0;
    std::array<std::string, 4> intlLineComments;
    std::unique_ptr<ItemState> body;
};

}  // namespace

void VariantIOInfoEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* block = dynamic_cast<const VariantIOInfoEntry*>(source);
    if (!block)
        return;
    Entry::Copy(source, doc);
    VariantIOInfoValues::operator=(*block);
    m_pBody->Copy(block->m_pBody.get(), doc);
}

std::string VariantIOInfoEntry::Label() const
{
    return "[Variant_IO_Info] - " + GetKeyword();
}

void VariantIOInfoEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    const std::string label = Label();
    // Trims the stored value itself, so a check can change what WriteEDS puts out afterwards.
    m_strSelectionValue = Trim(m_strSelectionValue);
    if (m_strSelectionValue.empty()) {
        log->AddMessage(ES_Error, label + " - Selection Value: This required field is empty.", 0);
    } else {
        std::string message;
        int severity = CheckFieldValue(m_strSelectionValue, CipType::kUINT, message);
        if (severity != -1)
            log->AddMessage(severity, label + " - " + message, 0);
    }
    m_pBody->ValidateBody(log, doc, label, true);
}

void VariantIOInfoEntry::ReleaseIntlEntry()
{
    // A surplus call leaves the count at 0. Going from 2 to 1 keeps the comments, going from 1 to
    // 0 clears them.
    if (m_nIntlEntryCount > 0)
        --m_nIntlEntryCount;
    if (m_nIntlEntryCount == 0)
        m_intlLineComments = {};
}

void VariantIOInfoEntry::WriteEDS(TextWriter* file) const
{
    if (!file)
        return;
    const std::string keyword = GetKeyword();
    // With keyword Selection2 and value 5 this gives "Selection2 = 5;", and "EndSelection2 = 5;"
    // follows the body.
    WriteLine(file, m_selectionComments.before, fmt::sprintf("        %s = %s;", keyword, m_strSelectionValue),
              m_selectionComments.behind);
    m_pBody->WriteBody(file, kBlockCommentColumn);
    WriteLine(file, m_endSelectionComments.before, fmt::sprintf("        End%s = %s;", keyword, m_strSelectionValue),
              m_endSelectionComments.behind);
}

std::unique_ptr<ItemState> VariantIOInfoEntry::SaveState() const
{
    auto state = std::make_unique<BlockState>(typeid(VariantIOInfoEntry));
    SaveEntryPart(*state);
    state->values = *this;
    state->intlEntryCount = m_nIntlEntryCount;
    state->intlLineComments = m_intlLineComments;
    state->body = m_pBody->SaveState();
    return state;
}

void VariantIOInfoEntry::RestoreState(const ItemState& state)
{
    const auto* block = dynamic_cast<const BlockState*>(&state);
    // A state saved for another type is ignored and leaves the block unchanged.
    if (!block || block->SavedFor() != typeid(VariantIOInfoEntry))
        return;
    RestoreEntryPart(*block);
    static_cast<VariantIOInfoValues&>(*this) = block->values;
    m_nIntlEntryCount = block->intlEntryCount;
    m_intlLineComments = block->intlLineComments;
    // The body is restored in place, not replaced, so a reference from GetBody stays valid.
    if (block->body)
        m_pBody->RestoreState(*block->body);
}
