// The members of a GroupN as its form edits them: the entries offered, and members moved out
// of a group and within it.

#include "sections/misc/MiscFixtures.h"

#include "sections/misc/GroupEditing.h"
#include "sections/misc/GroupEntry.h"
#include "sections/misc/GroupSection.h"

#include <gtest/gtest.h>

using namespace GroupEditing;

namespace {

// A null pointer in the list comes out as "<null>", so a wrong result shows up in the comparison
// instead of crashing the test.
Strings Keywords(const std::vector<Entry*>& entries)
{
    Strings keywords;
    for (const Entry* entry : entries)
        keywords.push_back(entry ? entry->GetKeyword() : "<null>");
    return keywords;
}

// Cuts the link list at CountMembers(), because links that are not members may follow the members
// in m_links.
Strings Members(const GroupEntry& group)
{
    return Keywords(std::vector<Entry*>(group.m_links.begin(), group.m_links.begin() + group.CountMembers()));
}

}  // namespace

TEST(GroupEditingTest, TheEntriesOfferedAreThoseThatMayBeMembersAndAreNone)
{
    MiscEds eds("[Params]\n"
                "        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n"
                "        ProxyParam2 = 0,,,0x0000,0xC7,2,\"Two\",\"\",\"\",0,100,5;\n"
                "        ProxiedParam3 = 0,,,0x0000,0xC7,2,\"Three\",\"\",\"\",0,100,5;\n"
                "        ConstructedParam4 = 1;\n"
                "[Assembly]\n"
                "        Assem5 = \"In\",,2,0x0000,,;\n"
                "        Array6 = \"A\",\"\",0x0000,\"\",,,,8,Param1,1,4;\n"
                "[Groups]\n"
                "        Group1 = \"G\", 1, 1;\n");
    auto* group = dynamic_cast<GroupEntry*>(eds.Get(kSectionKindGroups)->GetEntry(0));
    ASSERT_NE(group, nullptr);
    // Param1 is left out because Group1 already holds it, and ProxiedParam3 because it may not be
    // a member. The rest come in document order, [Params] before [Assembly].
    EXPECT_EQ(Keywords(MemberCandidates(*eds.Doc(), *group)),
              (Strings{"ProxyParam2", "ConstructedParam4", "Assem5", "Array6"}));

    Entry* assem5 = eds.Get(kSectionKindAssembly)->FindEntryByKeyword("Assem5");
    group->AddMember(assem5);
    group->AddMember(eds.Get(kSectionKindParams)->FindEntryByKeyword("ProxyParam2"));
    EXPECT_EQ(Keywords(MemberCandidates(*eds.Doc(), *group)), (Strings{"ConstructedParam4", "Array6"}));
    EXPECT_EQ(Members(*group), (Strings{"Param1", "Assem5", "ProxyParam2"}));

    // The first call unlinks both sides and lowers the count from 3 to 2. The second finds no such
    // member and returns false. Assem5 is then offered again at its place in the document, not at
    // the end.
    ASSERT_TRUE(RemoveMember(*group, assem5));
    EXPECT_FALSE(RemoveMember(*group, assem5));
    EXPECT_TRUE(assem5->m_links.empty());
    EXPECT_EQ(group->m_nMemberCount, 2u);
    EXPECT_EQ(Keywords(MemberCandidates(*eds.Doc(), *group)), (Strings{"ConstructedParam4", "Assem5", "Array6"}));
}

// The indices are positions among the members, and -1 as target means the end. Moving 0 onto 2
// puts Group1 before Group3, giving 2, 1, 3, 4. A move that changes nothing returns false: 3 to -1
// is already last, and 1 already stands before 2. So does 4, which is past the last of four
// members.
TEST(GroupEditingTest, AMemberMovesBeforeTheMemberItIsDroppedOn)
{
    GroupEntry group;
    std::vector<std::unique_ptr<GroupEntry>> members;
    for (uint32_t n = 1; n <= 4; ++n) {
        members.push_back(std::make_unique<GroupEntry>());
        members.back()->m_nNumber = n;
        group.AddMember(members.back().get());
    }
    const struct {
        int from;
        int to;
        bool moved;
        Strings order;
    } cases[] = {
        {2, 0, true, {"Group3", "Group1", "Group2", "Group4"}},
        {0, 2, true, {"Group2", "Group1", "Group3", "Group4"}},
        {0, -1, true, {"Group2", "Group3", "Group4", "Group1"}},
        {3, -1, false, {"Group1", "Group2", "Group3", "Group4"}},
        {1, 2, false, {"Group1", "Group2", "Group3", "Group4"}},
        {4, 0, false, {"Group1", "Group2", "Group3", "Group4"}},
    };
    for (const auto& c : cases) {
        // All cases share one group, so each starts by sorting the links back to 1, 2, 3, 4.
        std::stable_sort(group.m_links.begin(), group.m_links.end(),
                         [](const Entry* a, const Entry* b) { return a->m_nNumber < b->m_nNumber; });
        EXPECT_EQ(MoveMember(group, c.from, c.to), c.moved) << c.from << ">" << c.to;
        EXPECT_EQ(Members(group), c.order) << c.from << ">" << c.to;
    }
    // The members are declared after the group and destroyed before it, so the links are taken
    // apart while both sides still exist.
    for (auto& member : members)
        GroupEditing::RemoveMember(group, member.get());
}
