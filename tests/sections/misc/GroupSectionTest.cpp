// [Groups]: groups whose members are linked both ways to the entries of [Params] and [Assembly]
// (or to the keywords of those sections kept whole), the missing-member question, renumbering,
// the class keywords, the checks and the written layout.

#include "sections/misc/MiscFixtures.h"

#include "sections/misc/GroupEntry.h"
#include "sections/misc/GroupSection.h"

#include <gtest/gtest.h>

namespace {

// The box that follows the specific message when a load is refused.
const std::string kLoadEnd = LoadEnd("Groups");
const std::string kRenumbered = "[Groups] - GroupNs have been renumbered as the N must start at one and increment by "
                                "one. If implemented check, if N corresponds to the Parameter Group instance number "
                                "in the device.";
// The end of the question asked for a member that is not found. The text before it names the
// group, the member looked for and, where that differs, the field as spelled.
const std::string kFurther = " cannot be referenced. This field will be deleted.\n\nShow this message for further "
                             "missing references?\n";

// Serves both as input and as expected output, so it must already have the writer's layout. Group2
// counts 13 fields: eleven times parameter 1, wrapped after the tenth, and the nested references
// Assem5:1 and Assem5[2].
const std::string kNormalised = "$ before header\n"
                                "[Groups]        $ behind header\n"
                                "    $ before revision\n"
                                "        Revision = 2;                   $ revision\n"
                                "        Object_Name = \"Parameter Group Object\";\n"
                                "        Object_Class_Code = 0x10;\n"
                                "        MaxInst = 3;\n"
                                "    $ before group\n"
                                "        Group1 =                        $ group\n"
                                "                $ before name\n"
                                "                \"Drive \\\"A\\\"\",          $ name\n"
                                "                5,                      $ count\n"
                                "                $ before members\n"
                                "                1,Proxy2,Assem5,Array6,ConstructedParam4;    $ members\n"
                                "        Group2 =\n"
                                "                \"\",\n"
                                "                13,\n"
                                "                1,1,1,1,1,1,1,1,1,1,\n"
                                "                1,Assem5:1,Assem5[2];\n"
                                "        VendorKey = 1;\n"
                                "        7Vendor = 2;\n"
                                "\n";

// Gives null when the section is not a GroupSection, so a test that expects one should check the
// document first.
GroupSection* GroupsOf(const MiscEds& eds)
{
    return dynamic_cast<GroupSection*>(eds.Get(kSectionKindGroups));
}

// The index counts entries, not lines of the section: in kNormalised index 0 is Group1, although
// Revision and the other class keywords stand before it.
GroupEntry* GroupOf(const MiscEds& eds, int index)
{
    GroupSection* section = GroupsOf(eds);
    return section ? dynamic_cast<GroupEntry*>(section->GetEntry(index)) : nullptr;
}

// The keywords of a group's members, in member order.
Strings Members(const GroupEntry& group)
{
    Strings keywords;
    // Stops at CountMembers() rather than at the end of m_links, since a translation link may
    // stand behind the members.
    for (int i = 0; i < group.CountMembers(); ++i)
        keywords.push_back(group.m_links[static_cast<size_t>(i)]->GetKeyword());
    return keywords;
}

}  // namespace

TEST(GroupSectionTest, WritesTheNormalisedLayoutBackByteForByte)
{
    MiscEds eds(kReferencedEntries + kNormalised);
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    EXPECT_EQ(eds.Write(kSectionKindGroups), Crlf(kNormalised));
    EXPECT_EQ(eds.Check(kSectionKindGroups), Strings{});
    const GroupEntry* group = GroupOf(eds, 0);
    ASSERT_NE(group, nullptr);
    // A bare number in a member field names a ParamN and ProxyN names a ProxyParamN, while AssemN,
    // ArrayN and ConstructedParamN are spelled out. So 1 and Proxy2 are found as Param1 and
    // ProxyParam2.
    EXPECT_EQ(Members(*group), (Strings{"Param1", "ProxyParam2", "Assem5", "Array6", "ConstructedParam4"}));
    // The enclosing quotes are gone but the escape sequences stay as they are in the file, which
    // lets the name be written back unchanged.
    EXPECT_EQ(group->m_strName, "Drive \\\"A\\\"");
    // Every member holds the group.
    Entry* param1 = eds.Get(kSectionKindParams)->FindEntryByKeyword("Param1");
    // Counts links to this one group; Group2 also has Param1 as a member, but is a different
    // pointer.
    EXPECT_EQ(std::count(param1->m_links.begin(), param1->m_links.end(), group), 1);
    // Eleven, not the 13 in the file: the two nested references are counted when the field is
    // written but are not members.
    EXPECT_EQ(GroupOf(eds, 1)->m_nMemberCount, 11u);
}

TEST(GroupSectionTest, GroupsAreRenumberedFromOne)
{
    MiscEds eds(kReferencedEntries + "[Groups]\nGroup3 = \"Drive\", 3, 1, Proxy2, Assem5;\nGroup7 = \"B\", 1, 1;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // One box covers the whole section, although both groups change: 3 becomes 1 and 7 becomes 2.
    EXPECT_EQ(eds.Boxes(), Strings{kRenumbered});
    EXPECT_EQ(eds.Write(kSectionKindGroups), Crlf("[Groups]\n"
                                                  "        Group1 =\n"
                                                  "                \"Drive\",\n"
                                                  "                3,\n"
                                                  "                1,Proxy2,Assem5;\n"
                                                  "        Group2 =\n"
                                                  "                \"B\",\n"
                                                  "                1,\n"
                                                  "                1;\n"
                                                  "\n"));
    EXPECT_TRUE(GroupOf(eds, 0)->m_bRenumbered);
    EXPECT_TRUE(GroupOf(eds, 1)->m_bRenumbered);

    // Two spellings of one N are both read; the second becomes the next group.
    MiscEds twice(kReferencedEntries + "[Groups]\nGroup1 = \"A\", 1, 1;\nGroup01 = \"B\", 1, 3;\n");
    // Group1 and Group01 are different keywords with the same number, so this is a case for
    // renumbering. Group1 and group1, which differ in case alone, are refused as duplicates.
    ASSERT_NE(twice.Doc(), nullptr);
    EXPECT_EQ(twice.Boxes(), Strings{kRenumbered});
    EXPECT_EQ(Keywords(GroupsOf(twice)), (Strings{"Group1", "Group2"}));
    // The first group already has the number it should have, so its flag stays clear; the second
    // goes from 1 to 2 and is marked.
    EXPECT_FALSE(GroupOf(twice, 0)->m_bRenumbered);
    EXPECT_TRUE(GroupOf(twice, 1)->m_bRenumbered);
}

TEST(GroupSectionTest, MembersThatCannotBeResolvedAreDroppedAfterAQuestion)
{
    MiscEds eds(kReferencedEntries + "[Groups]\nGroup1 = \"G\", 5, Param7, Assem9, Proxy8, 3, x;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // Param7 and x are neither plain numbers nor a known stem for a member field, so they are
    // looked up as Param0, with the field in brackets. Field 3 finds Param3 and raises no
    // question, which leaves four boxes for five fields.
    EXPECT_EQ(eds.Boxes(), (Strings{"[Groups] - Group1 - Param0 (Param7)" + kFurther, "[Groups] - Group1 - Assem9" + kFurther,
                                    "[Groups] - Group1 - ProxyParam8 (Proxy8)" + kFurther,
                                    "[Groups] - Group1 - Param0 (x)" + kFurther}));
    for (const RecordedBox& box : eds.eds.host.boxes)
        EXPECT_EQ(box.type, MB_YESNO);
    // The count written is that of the members found.
    EXPECT_EQ(eds.Write(kSectionKindGroups),
              Crlf("[Groups]\n        Group1 =\n                \"G\",\n                1,\n                3;\n\n"));

    // No: no further question, and the members still go.
    RecordingHost host;
    TempDir dir;
    host.logDirectory = dir.Path().string();
    // The single answer goes to the question about 9. Neither 8 in the same group nor Assem9 in
    // the next one may raise a second box.
    host.answers = {IDNO};
    WriteBytes(dir / "a.eds", std::string(kMinimalEds) + kReferencedEntries +
                                   "[Groups]\nGroup1 = \"G\", 3, 9, 1, 8;\nGroup2 = \"H\", 2, Assem9, 3;\n");
    auto doc = OpenEDS(dir / "a.eds", host);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(host.BoxTexts(), Strings{"[Groups] - Group1 - Param9 (9)" + kFurther});
    // The answer is kept on the section, not on the group, which is why it also holds for Group2.
    EXPECT_FALSE(dynamic_cast<GroupSection*>(doc->FindSection(kSectionKindGroups, 0))->m_bAskMissingReferences);

    // An empty member field asks nothing; what is written reads back without a box.
    MiscEds empty(kReferencedEntries + "[Groups]\nGroup1 = \"G\", 2, 1, ;\n");
    // The empty field after the last comma counts towards the 2 in the file, so the load accepts
    // the count. It yields no member, so the count written is 1.
    ASSERT_NE(empty.Doc(), nullptr);
    EXPECT_EQ(empty.Boxes(), Strings{});
    const std::string written = empty.Write(kSectionKindGroups);
    EXPECT_EQ(written, Crlf("[Groups]\n        Group1 =\n                \"G\",\n                1,\n                1;\n\n"));
    // Reads the output again to show that the corrected count agrees with the members written.
    MiscEds reopened(kReferencedEntries + written);
    ASSERT_NE(reopened.Doc(), nullptr);
    EXPECT_EQ(reopened.Boxes(), Strings{});
}

// Each text must leave no document and raise exactly two boxes, the specific message and then
// kLoadEnd. The first case leaves out kReferencedEntries on purpose, since a group needs [Params]
// or [Assembly]. GROUP and Group0 fail alike because N must be there and start at one. The last
// case has another keyword between Group1 and group1, so duplicates are found without being
// neighbours and regardless of case.
TEST(GroupSectionTest, ReadingRefusesAndEndsTheLoad)
{
    const struct {
        std::string text;
        std::string box;
    } cases[] = {
        {"[Groups]\nGroup1 = \"G\", 1, 1;\n", "[Groups] - Neither a [Params] section nor an [Assembly] section exists."},
        {kReferencedEntries + "[Groups]\nGROUP = \"G\", 1, 1;\n",
         "[Groups] - GROUP - N of GroupN is missing or has wrong Data Type."},
        {kReferencedEntries + "[Groups]\nGroup0 = \"G\", 1, 1;\n",
         "[Groups] - Group0 - N of GroupN is missing or has wrong Data Type."},
        {kReferencedEntries + "[Groups]\nGroup1 = \"G\", 2, 1;\n",
         "[Groups] - Group1 - Number of Members does not correspond with\nthe actual number of members in this group."},
        {kReferencedEntries + "[Groups]\nGroup1 = \"G\", two, 1;\n",
         "[Groups] - Group1 - Number of Members has wrong data type."},
        {kReferencedEntries + "[Groups]\nGroup1 = G, 1, 1;\n",
         "[Groups] - Group1 - Field value has wrong data type (enclosing double quotes are missing)."},
        {kReferencedEntries + "[Groups]\nGroup1 = \"G\", 1, 1;\nMaxInst = 1;\ngroup1 = \"H\", 1, 1;\n",
         "[Groups] - group1 - Duplicate entry keyword."},
    };
    for (const auto& c : cases) {
        MiscEds eds(c.text);
        EXPECT_EQ(eds.Doc(), nullptr) << c.text;
        EXPECT_EQ(eds.Boxes(), (Strings{c.box, kLoadEnd})) << c.text;
    }
    // Class keywords alone need neither section; GROUPX is no GroupN.
    MiscEds alone("[Groups]\nRevision = 1, 2;\nGROUPX = 1;\n");
    // The surplus field of Revision is dropped with a message and the load goes on, unlike the
    // refusals above.
    ASSERT_NE(alone.Doc(), nullptr);
    EXPECT_EQ(alone.Boxes(), Strings{"[Groups] - Revision - Too many fields. They will be removed."});
    EXPECT_EQ(alone.Write(kSectionKindGroups), Crlf("[Groups]\n        Revision = 1;\n        GROUPX = 1;\n\n"));
}

TEST(GroupSectionTest, TheObjectHeaderStandsAtRevisionsPlace)
{
    // Without Revision too; the values written are the section's own, their comments go.
    MiscEds eds("[Groups]\nMaxInst = 2;\nObject_Class_Code = 0x99; $ code\nObject_Name = \"Mine\";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // The header comes first even though the file has MaxInst before it and the two names in
    // reverse order. 0x99 is replaced by 0x10 and "Mine" by the fixed name, while MaxInst keeps
    // its value.
    EXPECT_EQ(eds.Write(kSectionKindGroups), Crlf("[Groups]\n"
                                                  "        Object_Name = \"Parameter Group Object\";\n"
                                                  "        Object_Class_Code = 0x10;\n"
                                                  "        MaxInst = 2;\n"
                                                  "\n"));
    GroupSection* groups = GroupsOf(eds);
    // Blanks alone count as empty and give a warning, because saving fills the name in. A class
    // code that is not a number gives an error.
    groups->m_strObjectName = "  ";
    groups->m_strObjectClassCode = "x";
    EXPECT_EQ(eds.Check(kSectionKindGroups),
              (Strings{"Warning: [Groups] - Object_Name - This required field is empty, TARNO will add automatically "
                       "when you save file.",
                       "Error: [Groups] - Object_Class_Code - Field value has wrong data type (0 to 4294967295 or 0x0 "
                       "to 0xFFFFFFFF)."}));
    // The check changes the field it looks at: the two blanks have become an empty string.
    EXPECT_EQ(groups->m_strObjectName, "");
}

TEST(GroupSectionTest, ChecksWithTheirMessages)
{
    // Group1 loads because its nested reference satisfies the count of 1, yet it has no member,
    // and the check reports that as an error.
    MiscEds eds(kReferencedEntries + "[Groups]\nGroup1 = \"G\", 1, Assem5:1;\nGroup2 = \"H\", 1, 1;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Check(kSectionKindGroups), Strings{"Error: [Groups] - Group1 - Does not contain any members."});
    // Written as it is stored, a nested reference that is not one field would not read back.
    GroupOf(eds, 1)->m_nestedReferences = {"A:1, B"};
    // \q is no escape sequence, so the backslash counts as a plain character. The nested reference
    // set above holds a comma and would be read back as two fields.
    GroupOf(eds, 1)->m_strGroupName = "a\\q";
    EXPECT_EQ(eds.Check(kSectionKindGroups),
              (Strings{"Error: [Groups] - Group1 - Does not contain any members.",
                       "Warning: [Groups] - Group2 - Group Name String: Do not use \\ as a simple character, but only "
                       "in String Escape Sequences.",
                       "Error: [Groups] - Group2 - Nested Member Reference: Invalid Field Value. It cannot be written "
                       "as read."}));
    // A group without members ends with its count.
    GroupOf(eds, 0)->m_nestedReferences.clear();
    // Both sides are cut to 80 characters, which ends within the keyword Group2. The values
    // spoiled above are written after that point and stay out of the comparison.
    EXPECT_EQ(eds.Write(kSectionKindGroups).substr(0, 80),
              Crlf("[Groups]\n        Group1 =\n                \"G\",\n                0;\n        Group2").substr(0, 80));
}

TEST(GroupSectionTest, MembersFollowTheirEntries)
{
    // Param1 is a member twice, which the file format allows here and which the deletion below
    // relies on.
    MiscEds eds(kReferencedEntries + "[Groups]\nGroup1 = \"G\", 3, 1, Assem5, 1;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    GroupEntry* group = GroupOf(eds, 0);
    Section* params = eds.Get(kSectionKindParams);

    // A translation stays the last link; members added later go before it.
    TestEntry translation("DescText", 0x021A);
    // AddLink appends a link that is no member, so m_links is now longer than the member count.
    group->AddLink(&translation);
    group->AddMember(params->FindEntryByKeyword("Param3"));
    EXPECT_EQ(Members(*group), (Strings{"Param1", "Assem5", "Param1", "Param3"}));
    EXPECT_EQ(group->m_links.back(), &translation);
    // The translation is in m_links but behind the members, so it has no member index.
    EXPECT_EQ(group->IndexOfMember(&translation), -1);
    EXPECT_EQ(group->IndexOfMember(params->FindEntryByKeyword("Param3")), 3);
    // Three members were read and one was added; the translation is not counted.
    EXPECT_EQ(group->m_nMemberCount, 4u);

    // Deleting a member anywhere drops every occurrence of it; no pointer stays behind.
    ASSERT_TRUE(params->RemoveEntry(params->FindEntryByKeyword("Param1")));
    // Both occurrences of Param1 go at once and the count falls from 4 to 2, with the order of the
    // others kept.
    EXPECT_EQ(Members(*group), (Strings{"Assem5", "Param3"}));
    EXPECT_EQ(group->m_nMemberCount, 2u);
    // The translation is a local object declared after eds and so destroyed before it. Unlinking
    // it here keeps the group from holding a pointer to it.
    group->RemoveLink(&translation, -1);
    EXPECT_EQ(eds.Write(kSectionKindGroups),
              Crlf("[Groups]\n        Group1 =\n                \"G\",\n                2,\n                Assem5,3;\n\n"));

    // Deleting the group leaves its members free of it.
    Entry* assem5 = eds.Get(kSectionKindAssembly)->FindEntryByKeyword("Assem5");
    ASSERT_TRUE(GroupsOf(eds)->RemoveEntry(group));
    EXPECT_TRUE(assem5->m_links.empty());
}

TEST(GroupSectionTest, APastedGroupFindsItsMembersInItsNewDocument)
{
    MiscEds source(kReferencedEntries + kNormalised);
    // The target has just two of the five entries that the source's Group1 refers to, and an empty
    // [Groups] section to paste into.
    MiscEds target("[Params]\n        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n"
                   "[Assembly]\n        Assem5 = \"In\",,2,0x0000,,;\n[Groups]\n");
    ASSERT_NE(source.Doc(), nullptr);
    ASSERT_NE(target.Doc(), nullptr);
    Section* groups = target.Get(kSectionKindGroups);
    // The number 4 is kept although it is the first group here: adding an entry does not renumber,
    // as reading a file does.
    EntryId id{4, EntryKindValue(EK_Normal)};
    auto* pasted = dynamic_cast<GroupEntry*>(groups->AddEntry(nullptr, &id));
    ASSERT_NE(pasted, nullptr);
    // The members are looked up again in the document passed in. ProxyParam2, Array6 and
    // ConstructedParam4 do not exist there and are dropped, so the count goes from 5 to 2.
    pasted->Copy(GroupOf(source, 0), target.Doc());
    EXPECT_EQ(Members(*pasted), (Strings{"Param1", "Assem5"}));
    // Compares pointers, because a link still leading to the source's Param1 would show the same
    // keyword.
    EXPECT_EQ(pasted->m_links[0], target.Get(kSectionKindParams)->FindEntryByKeyword("Param1"));
    EXPECT_EQ(pasted->m_nMemberCount, 2u);
    EXPECT_EQ(target.Write(kSectionKindGroups), Crlf("[Groups]\n"
                                                     "    $ before group\n"
                                                     "        Group4 =                        $ group\n"
                                                     "                $ before name\n"
                                                     "                \"Drive \\\"A\\\"\",          $ name\n"
                                                     "                2,                      $ count\n"
                                                     "                $ before members\n"
                                                     "                1,Assem5;               $ members\n"
                                                     "\n"));

    // The whole section goes with its class keywords and comments.
    MiscEds empty(kReferencedEntries);
    // This document has all the referenced entries, so no member is lost and the text must come
    // out the same as the source's.
    ASSERT_NE(empty.Doc()->CreateSectionCopy(*GroupsOf(source)), nullptr);
    EXPECT_EQ(empty.Write(kSectionKindGroups), Crlf(kNormalised));
}

TEST(GroupSectionTest, KeptEntriesAreWrittenInTheSpellingOfTheFile)
{
    // The fields differ from the entries in leading zero and case: 07 is to find PARAM7, PROXY2
    // proxyparam2 and Assem5 assem5.
    const std::string members = "[Groups]\nGroup1 = \"G\", 3, 07, PROXY2, Assem5;\n";
    const std::string written = "[Groups]\n        Group1 =\n                \"G\",\n                3,\n";
    // Kept whole, a keyword counts by the stem and number it spells and is written as spelled.
    KeptWholeDoc kept("        PARAM7 = 0;\n        proxyparam2 = 0;\n", "        assem5 = 1;\n");
    Section* groups = kept.Read(kSectionKindGroups, members);
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(kept.host.BoxTexts(), Strings{});
    TextWriter writer;
    groups->DumpEDS(&writer);
    // Parameters are written by number, so 07 becomes 7 and PROXY2 becomes Proxy2. The assembly
    // takes the spelling of the kept keyword, assem5, not that of the member field.
    EXPECT_EQ(writer.Data(), Crlf(written + "                7,Proxy2,assem5;\n\n"));

    // Read by their own sections, the entries are written in their own spelling.
    MiscEds eds("[Params]\n        PARAM7 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",0,1,0;\n"
                "        proxyparam2 = 0,,,0x0000,0xC7,2,\"B\",\"\",\"\",0,1,0;\n"
                "[Assembly]\n        assem5 = \"In\",,2,0x0000,,;\n" +
                members);
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    // The same members now link to real entries, and the assembly comes out as Assem5 although its
    // section spells it assem5.
    EXPECT_EQ(eds.Write(kSectionKindGroups), Crlf(written + "                7,Proxy2,Assem5;\n\n"));
}
