#pragma once
// [Groups]: the parameter groups of a device, each a GroupEntry whose members are entries of
// [Params] and [Assembly], and the class keywords of the Parameter Group Object. It is read after
// [Params] and [Assembly], so that members are linked at once.

#include "sections/misc/GroupEntry.h"
#include "sections/misc/NumberedEntrySection.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class GroupSection : public NumberedEntrySection<GroupEntry> {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // The class keywords, in the order in which they are written.
    enum ClassKeyword { kRevision, kMaxInst, kNumberOfStaticInstances, kMaxNumberOfDynamicInstances, kClassKeywordCount };

    explicit GroupSection(EDSDocument& document);

    // The groups with their members resolved in doc, and the class keywords, comments and
    // flags of the section.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The Object_Name and Object_Class_Code when the section has them, then every entry.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // Reads the section; false, after its box, when the load must end. A member that cannot be
    // resolved is dropped after a Yes/No box; No silences the next ones. The groups are then
    // numbered 1, 2, 3 ..., and a renumbering is announced and marked on each entry.
    bool Parse(NewEDSParser* parser) override;
    // The groups are numbered 1, 2, 3 ... in list order (after a delete or a move).
    bool RenumberEntries() override
    {
        NumberInListOrder();
        return true;
    }
    // After a delete the groups are numbered 1, 2, 3 ... again.
    void CloseNumberGaps() override { NumberEntriesInListOrder(); }

    static const char* ClassKeywordName(ClassKeyword keyword);

    // The first field of each class keyword as read; empty for an absent keyword.
    std::array<std::string, kClassKeywordCount> m_classValues;
    std::array<CommentPair, kClassKeywordCount> m_classComments;
    // The file has Object_Name or Object_Class_Code: both are written, with the section's
    // object name and class code, and checked.
    bool m_bObjectHeader = false;
    // While set, reading asks about each member that cannot be resolved.
    bool m_bAskMissingReferences = true;

protected:
    bool ReadEntry(NumberedKeywordReader& numbers, const KeywordRow& row) override;
    // The class keywords and the object header; any other keyword is kept.
    bool ReadOtherKeyword(NewEDSParser* parser, NumberedKeywordReader& numbers, const KeywordRow& row) override;
    // Group1 and Group01 are both read; the renumbering makes the second Group2.
    bool NumbersMayRepeat() const override { return true; }
    // The class keywords.
    void WriteBeforeEntries(TextWriter* file) override;

private:
    // Links the entry a member names, keeps a nested member reference, or drops the member
    // with its box.
    void ReadMember(GroupEntry& group, const std::string& keyword, std::string_view text);
    // Gives the groups the numbers 1, 2, 3 ... in list order; whether a number changed.
    bool RenumberGroups();

    Section* m_pParams = nullptr;
    Section* m_pAssembly = nullptr;
};
