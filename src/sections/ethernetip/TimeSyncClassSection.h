#pragma once
// [Time Sync Class]: an object class section with the keyword AssociatedInterfaceObjects, the
// CIP paths of the interface objects that the time synchronisation uses, kept without their
// quotes and written as one brace group of quoted paths.

#include "sections/objectclass/ObjectClassSection.h"

#include <memory>
#include <string>
#include <vector>

class TimeSyncClassSection : public ObjectClassSection {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit TimeSyncClassSection(EDSDocument& document);

    // The section and its entries, the paths and the keyword's comments.
    void Copy(const EDSItem* source, EDSDocument* doc) override;

    // The paths in order (for example 20 F6 24 01).
    std::vector<std::string> m_associatedInterfaceObjects;
    // The comments before and behind the keyword line.
    CommentPair m_keywordComments;

protected:
    // Every field of the keyword is split as a complex value, and every element of it that is
    // not empty is a path, losing its quotes where it has them. The comments of the fields and
    // of the elements join those of the keyword line.
    RowResult ParseClassSpecific(NewEDSParser* parser, const KeywordRow& row, ObjectClassEntry& entry) override;
    // The keyword (only with paths), an empty line and the paths, with no empty line after them.
    void WriteClassSpecific(TextWriter* file) override;
};
