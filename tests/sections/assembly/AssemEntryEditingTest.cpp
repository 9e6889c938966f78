// What the Assem entry form stores: the member size a reference suggests, the descriptor text
// with its marks and the marks set in the "Set M" dialog, the path, Module and Not Addressable
// fields that exclude one another, and members updated and moved with their links.

#include "sections/assembly/AssemblyFixtures.h"

#include "sections/assembly/AssemEntryEditing.h"
#include "sections/params/ConstructedParamEntry.h"

#include <gtest/gtest.h>

#include <optional>

using namespace AssemEntryEditing;

// Checks the editing functions behind the Assem entry form, which derive texts and sizes from an
// entry or change its fields in place, and the member operations of AssemEntry itself. The
// descriptor and path tests work on a lone AssemEntry, decoding a word into fields before marks
// are laid over it. The size and member tests use an AssemblyDoc, where parameters are added
// before the section is read so that members can find and link them. Through these links, a
// parameter's link list has to agree with the members naming it after every edit.
TEST(AssemEntryEditingTest, AReferenceSuggestsTheSizeOfWhatItNames)
{
    AssemblyDoc d;
    const uint32_t dataSizeModule = 1u << 5;
    const uint32_t maxValueModule = 1u << 10;
    // Sizes are bits, as text. A plain type gives Data Size times 8. String types add their length
    // prefix to the characters: STRING (2 + 10 * 1) * 8 = 96, STRING2 (2 + 4 * 2) * 8 = 80,
    // STRINGN (4 + 3 * 2) * 8 = 80, SHORT_STRING (1 + 8) * 8 = 72. An empty text means the size
    // can't be computed, which differs from no value at all.
    const struct {
        const char* name;
        Entry* entry;
        std::optional<std::string> size;
    } params[] = {
        {"UINT of Data Size 2", d.AddParam("Param", 1, "7", "2"), "16"},
        {"STRING of Max Value 10, Data Size 1", d.AddParam("Param", 2, "16", "1", "10"), "96"},
        {"STRING2 of Max Value 0x4, Data Size 2", d.AddParam("Param", 3, "21", "2", "0x4"), "80"},
        {"STRINGN of Max Value 3, Data Size 2", d.AddParam("Param", 4, "25", "2", "3"), "80"},
        {"SHORT_STRING of Max Value 8, Data Size 1", d.AddParam("Param", 5, "26", "1", "8"), "72"},
        {"a type that is no number counts as 0", d.AddParam("Param", 6, "x", "4", "9"), "32"},
        {"Data Size not a number", d.AddParam("Param", 7, "7", "two"), ""},
        {"Data Size empty", d.AddParam("Param", 8, "7", ""), ""},
        {"Data Size Module", d.AddParam("ProxyParam", 9, "7", "", "", dataSizeModule, EntryKindValue(EK_Proxy)), ""},
        {"STRING of Max Value Module", d.AddParam("ProxyParam", 10, "16", "1", "", maxValueModule, EntryKindValue(EK_Proxy)),
         ""},
    };
    for (const auto& c : params)
        EXPECT_EQ(SuggestedMemberSize(*c.entry), c.size) << c.name;

    // Only a literal size yields a suggestion: 4 bytes give 32 bits, while Module and a size
    // naming a parameter give an empty text.
    ASSERT_TRUE(d.Read("Assem1 = \"\", \"\", 4, 0, , ;\n"
                       "ProxyAssem2 = \"\", \"\", Module, 0, , ;\n"
                       "AssemExa3 = \"\", \"\", Param1, 0, , ;\n"
                       "Variant1 = \"V\", \"\", , , , Param1, 1, Param1, 2, Param1;\n"
                       "Array1 = \"A\",\"\",0x0000,\"\",,,,8,Param1,1,4;\n"));
    AssemSection* assembly = d.Assembly();
    EXPECT_EQ(SuggestedMemberSize(*d.Assem("Assem1")), "32");
    EXPECT_EQ(SuggestedMemberSize(*d.Assem("ProxyAssem2")), "");
    EXPECT_EQ(SuggestedMemberSize(*d.Assem("AssemExa3")), "");
    // Of a Variant or an Array no size is known: the member size stays as typed.
    EXPECT_EQ(SuggestedMemberSize(*assembly->FindEntryByKeyword("Variant1")), std::nullopt);
    EXPECT_EQ(SuggestedMemberSize(*assembly->FindEntryByKeyword("Array1")), std::nullopt);

    // A constructed parameter holds its Data Size in bytes.
    ConstructedParamEntry constructed;
    // The default entry already suggests ten bytes, 10 * 8 = 80 bits.
    EXPECT_EQ(SuggestedMemberSize(constructed), "80");
}

TEST(AssemEntryEditingTest, TheDescriptorTextShowsEveryBitAndItsMarks)
{
    AssemEntry entry;
    // 0x0310 sets bits 9 and 8, so Write Allowed is 3, and bit 4, Not Addressable. The text runs
    // from bit 15 down to bit 0.
    entry.m_wDescriptor = 0x0310;
    AssemSection::DecodeAssemDescriptor(entry);
    EXPECT_EQ(DescriptorText(entry), "0b0000001100010000");
    // An empty item means no bit of that field is marked, so its plain value applies.
    EXPECT_EQ(MarkedFieldItem(entry, DF_WriteAllowed), "");

    // Bits 1 to 3 marked: the Assem Type list shows MMM; bit 9 marked: Write Allowed 0M1.
    entry.m_dwDescriptorMask = 0x020E;
    EXPECT_EQ(DescriptorText(entry), "0b000000M10001MMM0");
    // Two characters of prefix plus sixteen bits; a mark replaces a digit and never changes the
    // length.
    EXPECT_EQ(DescriptorText(entry).size(), 18u);
    EXPECT_EQ(MarkedFieldItem(entry, DF_AssemType), "MMM");
    EXPECT_EQ(MarkedFieldItem(entry, DF_WriteAllowed), "0M1");
    EXPECT_EQ(MarkedFieldItem(entry, DF_NullIndirectHandling), "");

    // Switching to Module discards both the bits and the marks, so switching back starts from a
    // zero word and doesn't restore 0x0310.
    SetDescriptorModule(entry, true);
    EXPECT_EQ(DescriptorText(entry), "Module");
    EXPECT_EQ(entry.m_dwDescriptorMask, 0u);
    EXPECT_EQ(entry.EncodeDescriptor(), 0);
    SetDescriptorModule(entry, false);
    EXPECT_EQ(DescriptorText(entry), "0b0000000000000000");
}

// Single bits follow the change from the old mask to the new one, while the three multi-bit fields
// come from the values passed in. In "unmarked and kept", bit 4 leaves the mask and clears, bit 11
// stays and becomes 1, and type 2, null handling 1 and write 3 add 0x0004, 0x0020 and 0x0300,
// giving 0x0B24 beneath the mark.
TEST(AssemEntryEditingTest, MarksSetInTheDialogSetTheBitsTheyMarkAndClearTheOnesTheyNoLongerMark)
{
    const struct {
        const char* name;
        uint16_t word;
        uint32_t before;
        uint32_t marks;
        int assemType, nullHandling, writeAllowed;
        const char* text;
        int allowValueEdit, notAddressable, indirect;
        uint16_t reserved;
    } cases[] = {
        // Bit 0 and bit 15 newly marked: both count as set.
        {"newly marked", 0x0000, 0, 0x8001, 0, 0, 0, "0bM00000000000000M", 1, 0, 0, 0x8000},
        // Bit 4 no longer marked: clear; bit 11 still marked: set; the fields take the values.
        {"unmarked and kept", 0x0010, 0x0810, 0x0800, 2, 1, 3, "0b0000M01100100100", 0, 0, 1, 0},
        // A marked field keeps its bits marked, the values fill the bits beneath.
        {"a field marked", 0x0000, 0, 0x000E, 5, 0, 0, "0b000000000000MMM0", 0, 0, 0, 0},
        {"marks taken away", 0xF011, 0xF011, 0, 0, 0, 1, "0b0000000100000000", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        AssemEntry entry;
        entry.m_wDescriptor = c.word;
        // The word has to be decoded first, since the checks below read the separate fields and
        // not the word.
        AssemSection::DecodeAssemDescriptor(entry);
        entry.m_dwDescriptorMask = c.before;
        ApplyDescriptorMarks(entry, c.marks, c.assemType, c.nullHandling, c.writeAllowed);
        EXPECT_EQ(DescriptorText(entry), c.text) << c.name;
        EXPECT_EQ(entry.m_dwDescriptorMask, c.marks) << c.name;
        // The value is kept even when its bits show as M: type 5 stays 5 under MMM.
        EXPECT_EQ(entry.m_nAssemType, c.assemType) << c.name;
        EXPECT_EQ(entry.m_nNullIndirectHandling, c.nullHandling) << c.name;
        EXPECT_EQ(entry.m_nWriteAllowed, c.writeAllowed) << c.name;
        EXPECT_EQ(entry.m_bAllowValueEdit, c.allowValueEdit) << c.name;
        EXPECT_EQ(entry.m_bNotAddressable, c.notAddressable) << c.name;
        EXPECT_EQ(entry.m_bIndirectParamHandling, c.indirect) << c.name;
        EXPECT_EQ(entry.m_wReservedBits, c.reserved) << c.name;
    }
}

TEST(AssemEntryEditingTest, APathNotAddressableAndModuleExcludeOneAnother)
{
    AssemEntry entry;
    SetAddressable(entry, true, "20 04 24 05");
    // The stored path carries its own quotes, so a present but empty path is two quote characters
    // and an absent one is an empty string.
    EXPECT_EQ(entry.m_strPath, "\"20 04 24 05\"");
    SetNotAddressable(entry, true);
    EXPECT_EQ(entry.m_bNotAddressable, 1);
    EXPECT_EQ(entry.m_strPath, "");

    // Checked again, the path is empty until one is typed; Not Addressable goes.
    SetAddressable(entry, true, "");
    EXPECT_EQ(entry.m_strPath, "\"\"");
    EXPECT_EQ(entry.m_bNotAddressable, 0);
    // Unchecking ignores the text passed along and leaves no path.
    SetAddressable(entry, false, "20 04");
    EXPECT_EQ(entry.m_strPath, "");

    // Not Addressable on a Module path takes the Module path away.
    SetPathModule(entry, true);
    EXPECT_EQ(entry.m_dwModuleFlags, static_cast<uint32_t>(AMF_Path));
    SetNotAddressable(entry, true);
    EXPECT_EQ(entry.m_dwModuleFlags, 0u);

    // The Module path clears Not Addressable unless its bit is marked M.
    SetPathModule(entry, true);
    EXPECT_EQ(entry.m_bNotAddressable, 0);
    entry.m_bNotAddressable = 1;
    entry.m_dwDescriptorMask = 0x10;
    // Module is still on from above, so it is taken off first to make the next call a real switch;
    // mask 0x10 is bit 4, Not Addressable.
    SetPathModule(entry, false);
    SetPathModule(entry, true);
    EXPECT_EQ(entry.m_bNotAddressable, 1);
    EXPECT_EQ(entry.m_strPath, "");
}

TEST(AssemEntryEditingTest, AMemberUpdatedNamesOneEntryOnce)
{
    AssemblyDoc d;
    ParamEntry* param1 = d.AddParam("Param", 1, "7");
    ParamEntry* param2 = d.AddParam("Param", 2, "7");
    ASSERT_TRUE(d.Read("Assem1 = \"\", \"\", , 0, , , 16, Param1;\n"));
    AssemEntry* entry = d.Assem("Assem1");
    // This reference stays valid through the loop because updating changes the member in place and
    // never resizes the list.
    AssemMember& member = entry->m_members[0];
    ASSERT_EQ(param1->m_links, std::vector<Entry*>{entry});

    // The cases build on each other, each starting from the link the previous one left. Without a
    // candidate the typed text is looked up in the document, ignoring case and a bit suffix, so
    // "param1:3" finds Param1 while the text is stored as typed.
    const struct {
        const char* name;
        std::string keyword;
        Entry* candidate;
        Entry* named;
    } cases[] = {
        {"the same entry chosen again", "Param1", param1, param1},
        {"another entry chosen", "Param2", param2, param2},
        {"a parameter typed", "param1:3", nullptr, param1},
        {"the same parameter typed", "Param1", nullptr, param1},
        {"a literal typed", "0x1234", nullptr, nullptr},
        {"nothing", "<None>", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        entry->UpdateMember(member, c.keyword, "8", c.candidate, &d.doc);
        EXPECT_EQ(member.m_pEntry, c.named) << c.name;
        EXPECT_EQ(member.m_strReference, c.keyword) << c.name;
        EXPECT_EQ(member.m_strSize, "8") << c.name;
        // Comparing whole lists catches a stale link as well as a doubled one, notably when the
        // same entry is chosen twice.
        EXPECT_EQ(param1->m_links, c.named == param1 ? std::vector<Entry*>{entry} : std::vector<Entry*>{}) << c.name;
        EXPECT_EQ(param2->m_links, c.named == param2 ? std::vector<Entry*>{entry} : std::vector<Entry*>{}) << c.name;
    }
}

TEST(AssemEntryEditingTest, AMemberDraggedLandsBeforeTheMemberItIsDroppedOn)
{
    AssemblyDoc d;
    ParamEntry* param1 = d.AddParam("Param", 1, "7");
    ASSERT_TRUE(d.Read("Assem1 = \"\", \"\", , 0, , , 1, Param1, 2, A, 3, B, 4, C;\n"));
    AssemEntry* entry = d.Assem("Assem1");
    // The sizes 1 to 4 differ, so joined together they show the order of the members.
    auto sizes = [&] {
        std::string order;
        for (const auto& member : entry->m_members)
            order += member.m_strSize;
        return order;
    };
    // The target index counts before the move: member 1 goes before the one at index 3, turning
    // 1234 into 2314, and so ends at index 2.
    EXPECT_TRUE(entry->MoveMember(0, 3));
    EXPECT_EQ(sizes(), "2314");
    // A target of -1 moves the member to the end.
    EXPECT_TRUE(entry->MoveMember(2, -1));
    EXPECT_EQ(sizes(), "2341");
    // Index 4 is one past the last member, so the move is refused and the order stays.
    EXPECT_FALSE(entry->MoveMember(4, 0));
    EXPECT_EQ(sizes(), "2341");
    // The links go with the member.
    EXPECT_EQ(entry->m_members[3].m_pEntry, param1);
    EXPECT_EQ(param1->m_links, std::vector<Entry*>{entry});
}
