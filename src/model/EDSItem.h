#pragma once
// Root of every section and every keyword entry. The kind word, not the class, is what the
// rest of the program tests: it says which section an item is or belongs to, what kind of
// entry it is and how a section behaves.
//
// The value functions (number parsing, the field value checker, dates and times, complex
// values) need no item state; they are reachable as EDSItem::ParseUInt32 and so on.

#include "model/ComplexValues.h"
#include "model/DateTimeValues.h"
#include "model/FieldValueChecker.h"
#include "model/ItemKind.h"
#include "model/NumberParsing.h"

#include <memory>

class CErrorLog;
class EDSDocument;
class ItemState;
struct SectionKindHooks;

class EDSItem : public NumberParsing, public FieldValueChecker, public DateTimeValues, public ComplexValues {
public:
    EDSItem() = default;
    virtual ~EDSItem() = default;
    EDSItem(const EDSItem&) = delete;
    EDSItem& operator=(const EDSItem&) = delete;

    // Copies kind word and instance number of source (an item of the same class). The tree
    // handle is not copied: the copy gets its own node. doc is the document the copy goes
    // into (an entry does not know its document; a section's is its own).
    virtual void Copy(const EDSItem* source, EDSDocument* doc);
    // Checks the item and adds its findings to log; doc is the document checked, whose other
    // sections a check may consult. The base checks nothing.
    virtual void Validate(CErrorLog* log, EDSDocument* doc);

    // What the item holds of its own now (see ItemState), and the item put back as a state of
    // it holds it. Every concrete class saves and restores all it adds (StateParts.h makes that
    // two lines); a state made by another class is ignored.
    virtual std::unique_ptr<ItemState> SaveState() const = 0;
    virtual void RestoreState(const ItemState& state) = 0;

    // What the family of the item's section kind answers beyond every item (SectionKindHooks):
    // the hooks its record hands out. Only a stand-in of a kind in a test answers others, so
    // that the shell's side of a hook is tested without the family. Asked through HooksOf.
    virtual const SectionKindHooks& KindHooks() const;

    int GetSectionKind() const { return SectionKindOf(m_dwKind); }
    int GetEntryKindValue() const { return EntryKindValueOf(m_dwKind); }
    bool IsSection() const { return IsSectionWord(m_dwKind); }
    bool IsVendorSpecific() const { return IsVendorSpecificWord(m_dwKind); }
    bool IsKeywordEntry() const { return IsKeywordEntryWord(m_dwKind); }
    bool HasTrait(uint32_t trait) const { return ::HasTrait(m_dwKind, trait); }
    bool IsClosedSection() const { return IsClosedSectionWord(m_dwKind); }

    // The N of a numbered section ([Connection ManagerN]); a connection entry carries the N
    // of its connection manager section; 0 otherwise.
    int m_nInstance = 0;
    // The line of the file (from 1) where the item begins: a section's header, an entry's
    // keyword. 0 for an item not read from a file, and until the loader notes the lines.
    uint32_t m_nLine = 0;
    // The navigation tree's node of this item, null until the tree inserts it. Opaque here.
    void* m_hTreeItem = nullptr;
    ItemKind m_dwKind = 0;
};
