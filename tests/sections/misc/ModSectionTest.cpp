// [Modular]: a chassis or a module, its RackN records and identification keywords, the
// SlotDisplayRule reference into [Params], the checks and the written layout.

#include "sections/misc/MiscFixtures.h"

#include "sections/misc/GroupEntry.h"
#include "sections/misc/ModEntry.h"
#include "sections/misc/ModSection.h"
#include "sections/misc/RackRecord.h"

#include <gtest/gtest.h>

namespace {

// Takes [Modular] texts through loading, checking and writing, once as a chassis and once as a
// module, since one section may not be both. Tables of cases separate what ends the load, what is
// repaired with or without a box, and what is kept and only reported by the check. Rack records
// are examined on their own for slot 0 and for comments that must not move from one rack to the
// next. The later tests cover the link between SlotDisplayRule and its parameter, which both sides
// hold and which has to survive copying and the deletion of the parameter.
const std::string kLoadEnd = LoadEnd("Modular");

// A module in the layout this program writes, with comments at the places that switch a line to
// its long form.
const std::string kNormalisedModule = "$ before header\n"
                                      "[Modular]       $ behind header\n"
                                      "    $ before width\n"
                                      "        Width =                         $ behind width\n"
                                      "                $ before slots\n"
                                      "                2,                      $ slots\n"
                                      "                1;\n"
                                      "        Rack1 =\n"
                                      "                1,0x6c,0x149,1,1,,,,\n"
                                      "                0,3;                    $ compact\n"
                                      "    $ before rack2\n"
                                      "        Rack2 =                         $ rack2\n"
                                      "                1,                      $ vendor\n"
                                      "                12,\n"
                                      "                7,\n"
                                      "                2,\n"
                                      "                $ before minor\n"
                                      "                1,\n"
                                      "                ,,,                     $ reserved\n"
                                      "                ,5;\n"
                                      "        ExternalID = \"01 02\";           $ external\n"
                                      "        GenericID = ;\n"
                                      "        ExternalIDExactMatch = No;\n"
                                      "        Query =                         $ query\n"
                                      "                \"20 04\",\n"
                                      "                0x0E,                   $ service\n"
                                      "                2,\n"
                                      "                $ before empty slot\n"
                                      "                \"00 00\";\n"
                                      "        VendorKey = 1;\n"
                                      "        7Vendor = 2;\n"
                                      "\n";

// It names Param3, so it has to be loaded behind kReferencedEntries; without a [Params] section
// the load would be refused.
const std::string kChassis = "[Modular]\n"
                             "    $ before slots\n"
                             "        DefineSlotsInRack = 4;          $ four\n"
                             "        SlotDisplayRule = Param3;       $ rule\n"
                             "\n";

ModEntry* ModEntryOf(const MiscEds& eds)
{
    // A missing section gives a null pointer, and dynamic_cast passes null through, so one test
    // covers both an absent and a foreign section.
    auto* section = dynamic_cast<ModSection*>(eds.Get(kSectionKindModular));
    return section ? section->GetModEntry() : nullptr;
}

}  // namespace

TEST(ModSectionTest, WritesTheNormalisedLayoutBackByteForByte)
{
    // No [Params] is needed here, because a module has no SlotDisplayRule.
    MiscEds module(kNormalisedModule);
    ASSERT_NE(module.Doc(), nullptr);
    EXPECT_EQ(module.Boxes(), Strings{});
    // Identification numbers keep their spelling: 0x6c and 0x149 in Rack1 come back as
    // hexadecimal. Rack1 stays compact since its only comment is behind the last line, while a
    // comment among the fields of Rack2 puts them on lines of their own.
    EXPECT_EQ(module.Write(kSectionKindModular), Crlf(kNormalisedModule));
    // Missing values do not stop the load or change the layout; they appear only as findings.
    // Rack2 has ",5" as its legal slots, so the first of its two slots is empty, and GenericID is
    // present without a value.
    EXPECT_EQ(module.Check(kSectionKindModular),
              (Strings{"Error: [Modular] - Rack2 - Legal Slots: Required field is empty.",
                       "Error: [Modular] - GenericID - This required field is empty."}));

    MiscEds chassis(kReferencedEntries + kChassis);
    ASSERT_NE(chassis.Doc(), nullptr);
    EXPECT_EQ(chassis.Boxes(), Strings{});
    EXPECT_EQ(chassis.Write(kSectionKindModular), Crlf(kChassis));
    EXPECT_EQ(chassis.Check(kSectionKindModular), Strings{});
}

TEST(ModSectionTest, AModuleWithOneRack)
{
    // A rack has five identification fields, then three reserved ones, and the slots start at the
    // ninth. The slot 0x0 is written back as 0, so slots are stored as decimal numbers, unlike the
    // identification fields.
    MiscEds eds("[Modular]\nWidth = 1;\nRack1 = 1,2,3,4,5,,,,0x0,2;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    EXPECT_EQ(eds.Check(kSectionKindModular), Strings{});
    EXPECT_EQ(eds.Write(kSectionKindModular), Crlf("[Modular]\n"
                                                   "        Width = 1;\n"
                                                   "        Rack1 =\n"
                                                   "                1,2,3,4,5,,,,\n"
                                                   "                0,2;\n"
                                                   "\n"));
    const ModEntry* entry = ModEntryOf(eds);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->m_bHasConnectingSlot);
    // The default "0" is kept although the field is absent, so m_bHasConnectingSlot has to be
    // asked before the value is used. The written Width line shows no second field.
    EXPECT_EQ(entry->m_strConnectingSlot, "0");
    ASSERT_EQ(entry->m_racks.size(), 1u);
    EXPECT_TRUE(entry->m_racks[0].AllowsSlotZero());
}

TEST(ModSectionTest, EachRackKeepsItsOwnValuesAndTheCommentsOfItsFieldsInOrder)
{
    // Rack1 has comments only from the reserved fields on and Rack2 only at its major revision, so
    // a comment taken over from the other rack would be noticed.
    MiscEds eds("[Modular]\nWidth = 1;\n"
                "Rack1 = 1, 2, 3, 4, 5,\n , $ r1\n , $ r2\n ,\n 7, $ s1\n 8; $ s2\n"
                "Rack2 = 9, 8, 7, 6, $ major\n 5, , , , 1;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    const ModEntry* entry = ModEntryOf(eds);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->m_racks.size(), 2u);
    const RackRecord& first = entry->m_racks[0];
    const RackRecord& second = entry->m_racks[1];
    // The joined text is vendor, minor revision and slots: 1, 5 and "7,8" give "157,8", and 9, 5
    // and "1" give "951".
    EXPECT_EQ(first.m_strVendorID + first.m_strMinorRevision + first.m_strLegalSlots, "157,8");
    EXPECT_EQ(second.m_strVendorID + second.m_strMinorRevision + second.m_strLegalSlots, "951");
    // The three reserved fields share one comment place, as do all legal slots. Their comments are
    // joined in reading order with a CRLF between them.
    EXPECT_EQ(first.m_comments[RackRecord::kReserved].behind, "r1\r\nr2");
    EXPECT_EQ(first.m_comments[RackRecord::kLegalSlots].behind, "s1\r\ns2");
    // The empty places matter as much as the filled ones: "major" must not reach the first rack,
    // nor may r1 or s1 reach the second.
    EXPECT_EQ(first.m_comments[RackRecord::kMajorRevision].behind, "");
    EXPECT_EQ(second.m_comments[RackRecord::kMajorRevision].behind, "major");
    EXPECT_EQ(second.m_comments[RackRecord::kReserved].behind, "");
    EXPECT_EQ(second.m_comments[RackRecord::kLegalSlots].behind, "");
}

TEST(ModSectionTest, AnEmptyLegalSlotIsNoSlotZero)
{
    // An empty slot is kept as an empty item and not read as 0, so "1,,2" does not allow slot 0.
    // No slot at all and an empty slot within a list have different findings. A rack that ends
    // after its fifth field is treated like one with an empty ninth.
    const struct {
        std::string rack;
        std::string slots;
        bool zero;
        Strings findings;
    } cases[] = {
        {"1,2,3,4,5,,,,;", "", false, {"Error: [Modular] - Rack1 - No Legal Slot is specified."}},
        {"1,2,3,4,5,,,,1,,2;", "1,,2", false, {"Error: [Modular] - Rack1 - Legal Slots: Required field is empty."}},
        {"1,2,3,4,5,,,,0,;", "0,", true, {"Error: [Modular] - Rack1 - Legal Slots: Required field is empty."}},
        {"1,2,3,4,5;", "", false, {"Error: [Modular] - Rack1 - No Legal Slot is specified."}},
    };
    for (const auto& c : cases) {
        MiscEds eds("[Modular]\nWidth = 1;\nRack1 = " + c.rack + "\n");
        ASSERT_NE(eds.Doc(), nullptr) << c.rack;
        EXPECT_EQ(ModEntryOf(eds)->m_racks[0].m_strLegalSlots, c.slots) << c.rack;
        EXPECT_EQ(ModEntryOf(eds)->m_racks[0].AllowsSlotZero(), c.zero) << c.rack;
        EXPECT_EQ(eds.Check(kSectionKindModular), c.findings) << c.rack;
        // What is written reads back the same.
        MiscEds again(eds.Write(kSectionKindModular));
        ASSERT_NE(again.Doc(), nullptr) << c.rack;
        // The empty items have to survive writing as well; if "0," came back as "0", the finding
        // would vanish just by saving.
        EXPECT_EQ(ModEntryOf(again)->m_racks[0].m_strLegalSlots, c.slots) << c.rack;
    }

    // Slot 0 may be first, last or in the middle, but has to be a whole item: the zeros in "10"
    // and "20,3" do not count.
    const struct {
        std::string slots;
        bool zero;
    } zeros[] = {{"0", true}, {"0,4", true}, {"3,0", true}, {"3,0,4", true}, {"10", false}, {"20,3", false},
                 {"", false}};
    // One record serves all cases, so the answer must follow the current text and not an earlier
    // one.
    RackRecord rack;
    for (const auto& c : zeros) {
        rack.m_strLegalSlots = c.slots;
        EXPECT_EQ(rack.AllowsSlotZero(), c.zero) << c.slots;
    }
}

TEST(ModSectionTest, ReadingRefusesAndEndsTheLoad)
{
    const std::string both = "[Modular] - Contains entries for both Chassis and Module.";
    // Chassis and module keywords exclude each other in either order, and a RackN counts as a
    // module keyword even without Width. Vendor keywords decide nothing, so a section with only
    // 7Vendor is neither of the two. Rack numbers must run without a gap: Rack3 straight after
    // Rack1 is refused.
    const struct {
        std::string section;
        std::string box;
    } cases[] = {
        {"", "[Modular] - The device seems to be neither a Chassis nor a Module."},
        {"7Vendor = 1;\n", "[Modular] - The device seems to be neither a Chassis nor a Module."},
        {"DefineSlotsInRack = 4;\nWidth = 1;\n", both},
        {"Width = 1;\nDefineSlotsInRack = 4;\n", both},
        {"DefineSlotsInRack = 4;\nRack1 = 1,2,3,4,5,,,,0;\n", both},
        {"Width = 1;\nRack1 = 1,2,3,4,5,,,,0;\nRack3 = 1,2,3,4,5,,,,0;\n",
         "[Modular] - Rack3 - N of RackN shall start at 1 for the first chassis, and shall be incremented for each "
         "additional chassis."},
        {"Width = 1;\nRack = 1;\n", "[Modular] - Rack - N of RackN is missing or has wrong Data Type."},
        {"Width = 1;\nRack1 = 1,2,3,4,5,,,,0;\nWIDTH = 1;\n", "[Modular] - WIDTH - Duplicate entry keyword."},
        {"Width = 1;\nExternalIDExactMatch = ;\n", "Unknown Field Keyword in [Modular]:\n\nExternalIDExactMatch = ;"},
        {"DefineSlotsInRack = -1;\n", "[Modular] - DefineSlotsInRack - Field value has wrong data type."},
        {"SlotDisplayRule = ;\n", "[Modular] - [Params] section is missing."},
        {"GenericID = 0102;\n",
         "[Modular] - GenericID - Field value has wrong data type (enclosing double quotes are missing)."},
        {"ExternalID = 01;\n",
         "[Modular] - ExternalID - Field value has wrong data type (enclosing double quotes are missing)."},
        {"Query = 2004, 1, 2, \"00\";\n",
         "[Modular] - Query - Query Path has wrong data type (enclosing double quotes are missing)."},
        {"Query = \"20 04\", 1, 2, 00;\n",
         "[Modular] - Query - Query ID Value has wrong data type (enclosing double quotes are missing)."},
        {"Width = 1;\nRack1 = 1,2,3,4,5,,,,one;\n", "[Modular] - Rack1 - Legal Slots - Field value has wrong data type."},
    };
    for (const auto& c : cases) {
        // These texts are loaded without the referenced entries, which is why even an empty
        // SlotDisplayRule is refused for want of [Params].
        MiscEds eds("[Modular]\n" + c.section);
        EXPECT_EQ(eds.Doc(), nullptr) << c.section;
        // Exactly two boxes are expected, so reading must stop at the first refusal.
        EXPECT_EQ(eds.Boxes(), (Strings{c.box, kLoadEnd})) << c.section;
    }
}

TEST(ModSectionTest, ReadingRepairsWithItsBoxes)
{
    // In ", 2" the first field is empty and is stored as 0, while the 2 is surplus and is dropped
    // with a box. The reserved fields "6,,8" hold two values and so give the same warning twice.
    // RackX passes as a vendor keyword, although a bare Rack is refused.
    const struct {
        std::string section;
        Strings boxes;
        std::string written;
    } cases[] = {
        {"DefineSlotsInRack = , 2;\nRackX = 1;\n",
         {"[Modular] - DefineSlotsInRack - Too many fields. They will be removed."},
         "        DefineSlotsInRack = 0;\n        RackX = 1;\n"},
        {"Width = 1;\nRack1 = 1,2,3,4,5,6,,8,1;\nexternalidexactmatch = yes;\n",
         {"WARNING: [Modular] - Rack1 - The reserved fields shall be empty. The field value is removed from the EDS.",
          "WARNING: [Modular] - Rack1 - The reserved fields shall be empty. The field value is removed from the EDS."},
         "        Width = 1;\n        Rack1 =\n                1,2,3,4,5,,,,\n                1;\n"
         "        ExternalIDExactMatch = Yes;\n"},
        {"SlotDisplayRule = ProxyParam2;\n",
         {"WARNING: [Modular] - SlotDisplayRule - ProxyParam2: Only ParamN shall be referenced. This field value will "
          "be deleted."},
         "        DefineSlotsInRack = 0;\n        SlotDisplayRule = ;\n"},
        {"SlotDisplayRule = Param9;\n",
         {"[Modular] - SlotDisplayRule - Param9 cannot be referenced. This field value will be deleted."},
         "        DefineSlotsInRack = 0;\n        SlotDisplayRule = ;\n"},
        {"SlotDisplayRule = param1;\n", {}, "        DefineSlotsInRack = 0;\n        SlotDisplayRule = Param1;\n"},
        // The query service is kept as one of three names; any other number is none.
        {"Query = \"20\", 1, 1, \"00\";\n", {},
         "        Width = ;\n        Query =\n                \"20\",\n                0x01,\n                1,\n"
         "                \"00\";\n"},
        {"Query = \"20\", 5, 1, \"00\";\n", {},
         "        Width = ;\n        Query =\n                \"20\",\n                ,\n                1,\n"
         "                \"00\";\n"},
        {"Width = 2, 1, 0;\n", {"[Modular] - Width - Too many fields. They will be removed."},
         "        Width =\n                2,\n                1;\n"},
    };
    for (const auto& c : cases) {
        // The referenced entries supply Param1 and ProxyParam2; Param9 is in neither list and so
        // tests a reference without a target.
        MiscEds eds(kReferencedEntries + "[Modular]\n" + c.section);
        ASSERT_NE(eds.Doc(), nullptr) << c.section;
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.section;
        // The keyword that marks the mode is written even when it was not read: SlotDisplayRule
        // alone brings "DefineSlotsInRack = 0;" and Query alone brings "Width = ;". A deleted
        // reference leaves its keyword in place with an empty value.
        EXPECT_EQ(eds.Write(kSectionKindModular), Crlf("[Modular]\n" + c.written + "\n")) << c.section;
    }
}

TEST(ModSectionTest, ChecksWithTheirMessages)
{
    const std::string rack = "[Modular] - Rack1 - ";
    // The limits are tried from both sides where it matters: 65535 slots pass and 65536 do not.
    // Major revision ends at 127, so 128 is reported. In that same rack a product type of 0
    // passes, while vendor, product code and minor revision have to be at least 1.
    const struct {
        std::string section;
        Strings findings;
    } cases[] = {
        {"DefineSlotsInRack = 65535;\n", {}},
        {"DefineSlotsInRack = 65536;\n",
         {"Error: [Modular] - DefineSlotsInRack - Field value is out of range (0-65535)."}},
        {"DefineSlotsInRack = 0;\nSlotDisplayRule = ;\n",
         {"Warning: [Modular] - DefineSlotsInRack - Field value is 0.",
          "Warning: [Modular] - SlotDisplayRule - Is not referenced."}},
        {"Width = 0, x;\nGenericID = \"0G\";\nQuery = \"\", 0, 20, \"00 00 00\";\nExternalID = \"\";\n",
         {"Warning: [Modular] - Width - Field 1: Field value is 0.",
          "Error: [Modular] - Width - Field 2: Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF).",
          "Error: [Modular] - A Rack entry is missing.",
          "Error: [Modular] - GenericID - Field value shall be represented as groups of two adjacent hexadecimal "
          "characters separated by spaces.",
          "Error: [Modular] - Query - Query Path: This required field is empty.",
          "Error: [Modular] - Query - Query Service: Any service must be selected.",
          "Error: [Modular] - Query - Module ID Length shall be in the range of 1 to 16.",
          "Error: [Modular] - ExternalID - This required field is empty."}},
        {"Width = 1;\nRack1 = 1,2,3,4,5,,,,0;\nQuery = \"20\", 14, 2, \"00 00 00\";\n",
         {"Error: [Modular] - Query - The length of the Empty Slot ID shall be the Module ID Length."}},
        {"Width = ;\nRack1 = 0,0,0,128,0,,,,0;\n",
         {"Error: [Modular] - Width - Field 1: This required field is empty.",
          "Error: " + rack + "Vendor ID: Field value is out of range (1-65535).",
          "Error: " + rack + "Product Code: Field value is out of range (1-65535).",
          "Error: " + rack + "Major Revision: Field value is out of range (1-127).",
          "Error: " + rack + "Minor Revision: Field value is out of range (1-255)."}},
        {"Width = 1;\nRack1 = ,x,,,1,,,,0;\n",
         {"Error: " + rack + "Vendor ID: This required field is empty.",
          "Error: " + rack + "Product Type: Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF).",
          "Error: " + rack + "Product Code: This required field is empty.",
          "Error: " + rack + "Major Revision: This required field is empty."}},
    };
    for (const auto& c : cases) {
        // Every text here has to load, since the check runs only on what reading has kept, such as
        // the "x" in Width or the 65536 slots.
        MiscEds eds(kReferencedEntries + "[Modular]\n" + c.section);
        ASSERT_NE(eds.Doc(), nullptr) << c.section;
        // Three bytes in "00 00 00" against a module ID length of 2 give the length finding. With
        // a length of 20 only the range is reported, not the mismatch as well. The Query in a rack
        // that allows slot 0 brings no finding, so the slot-0 rule of the form is not part of this
        // check.
        EXPECT_EQ(eds.Check(kSectionKindModular), c.findings) << c.section;
    }

    // A DeviceNet document needs [Device Classification]; the document checked is the one asked.
    MiscEds eds("[Modular]\nDefineSlotsInRack = 2;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // The network type is set after loading, so the check has to read it from the document at the
    // time of the call.
    eds.Doc()->m_networkType = NetworkType::DeviceNet;
    // Two slots are valid and bring no finding of their own, which leaves the missing section as
    // the only one.
    EXPECT_EQ(eds.Check(kSectionKindModular),
              Strings{"Error: [Device Classification] - This conditional section is missing."});
}

TEST(ModSectionTest, ANewSectionIsAChassisOfNoSlots)
{
    MiscEds eds("");
    ASSERT_NE(eds.Doc(), nullptr);
    eds.Doc()->m_networkType = NetworkType::EtherNetIP;
    Section* section = eds.Doc()->CreateSection(kSectionKindModular, false, nullptr, 0);
    ASSERT_NE(section, nullptr);
    // The first call makes the section's single entry; the second returns null because there is no
    // room for another.
    EXPECT_NE(section->AddEntry(nullptr, nullptr), nullptr);
    EXPECT_EQ(section->AddEntry(nullptr, nullptr), nullptr);
    // A new entry holds no slots yet, which is worth a warning but not an error, and it can be
    // written at once.
    EXPECT_EQ(eds.Check(kSectionKindModular), Strings{"Warning: [Modular] - DefineSlotsInRack - Field value is 0."});
    EXPECT_EQ(eds.Write(kSectionKindModular), Crlf("[Modular]\n        DefineSlotsInRack = 0;\n\n"));
}

TEST(ModSectionTest, TheSlotDisplayRuleFollowsItsParameter)
{
    // Param3 is named twice, by the chassis and as the first of the two members of Group1, so that
    // its deletion has to reach two kinds of referrer.
    MiscEds eds(kReferencedEntries + kChassis + "[Groups]\nGroup1 = \"G\", 2, 3, 1;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    ModEntry* entry = ModEntryOf(eds);
    Section* params = eds.Get(kSectionKindParams);
    Entry* param3 = params->FindEntryByKeyword("Param3");
    ASSERT_EQ(entry->GetSlotDisplayRule(), param3);
    auto* group = dynamic_cast<GroupEntry*>(eds.Get(kSectionKindGroups)->GetEntry(0));
    ASSERT_NE(group, nullptr);
    // The parameter lists each entry that names it, in the order the sections were read: the
    // chassis first, then the group.
    EXPECT_EQ(param3->m_links, (std::vector<Entry*>{entry, group}));

    // Pasted into a document with a Param3 of its own, it names that one; without, none.
    MiscEds withParams(kReferencedEntries);
    MiscEds without("");
    // The copy cannot keep pointing at Param3 of the source document, so the reference has to be
    // looked up again in the target.
    auto* pasted = dynamic_cast<ModSection*>(withParams.Doc()->CreateSectionCopy(*eds.Get(kSectionKindModular)));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetModEntry()->GetSlotDisplayRule(),
              withParams.Get(kSectionKindParams)->FindEntryByKeyword("Param3"));
    EXPECT_EQ(withParams.Write(kSectionKindModular), Crlf(kChassis));
    auto* alone = dynamic_cast<ModSection*>(without.Doc()->CreateSectionCopy(*eds.Get(kSectionKindModular)));
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->GetModEntry()->GetSlotDisplayRule(), nullptr);
    // The flag stays set although nothing is referenced. The keyword is therefore not lost by
    // pasting, and having the keyword and having a target are two separate questions.
    EXPECT_TRUE(alone->GetModEntry()->m_bHasSlotDisplayRule);

    // Deleting the parameter leaves the keyword without a target and the group without it.
    ASSERT_TRUE(params->RemoveEntry(param3));
    // The chassis must let go of the parameter as it is removed, or it would go on pointing at an
    // entry the section no longer has.
    EXPECT_EQ(entry->GetSlotDisplayRule(), nullptr);
    // The group closes the gap: its member count drops from 2 to 1 and Param1 moves up to the
    // first place.
    EXPECT_EQ(group->CountMembers(), 1);
    EXPECT_EQ(group->m_links[0]->GetKeyword(), "Param1");
    EXPECT_EQ(eds.Check(kSectionKindModular), Strings{"Warning: [Modular] - SlotDisplayRule - Is not referenced."});
    // The keyword and both its comments outlive the parameter. The comment behind it keeps its
    // column although the value in front has become shorter.
    EXPECT_EQ(eds.Write(kSectionKindModular), Crlf("[Modular]\n"
                                                   "    $ before slots\n"
                                                   "        DefineSlotsInRack = 4;          $ four\n"
                                                   "        SlotDisplayRule = ;             $ rule\n"
                                                   "\n"));
}
