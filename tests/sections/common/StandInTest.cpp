// References into another section: while that section is kept whole (its family has no classes
// yet), a keyword it kept stands in for the entry and counts as present; once the family has
// classes of its own, the same keyword kept as a vendor-specific entry is no target. The kept
// section is a placeholder here whether or not its family has landed since. Each rule
// asks the section (KeepsEntriesWhole), so it falls silent for a family without a change here.

#include "sections/identity/IdentityFixtures.h"

#include "document/DocumentFixtures.h"
#include "model/NewVendSpecEntry.h"
#include "sections/identity/DeviceEntry.h"
#include "sections/identity/DeviceSection.h"
#include "sections/placeholder/PlaceholderSection.h"

#include <gtest/gtest.h>

namespace {

struct StandInCase {
    const char* name;
    int targetKind;
    ItemKind targetWord;
    const char* targetSection;
    const char* keptKeyword;
    int referringKind;
    std::string referringText;
    // While kept whole: the reference stands and is written back as read; the findings of
    // the referring section (none about the reference).
    std::string writtenKept;
    Strings findingsKept;
    // With a family of its own: the boxes of the reading, the findings and the line written
    // (empty: the reference is not written at all).
    Strings boxesFamily;
    Strings findingsFamily;
    std::string writtenFamily;
};

const std::string kDevice = std::string(kMinimalEds).substr(std::string(kMinimalEds).find("[Device]"));
const std::string kClasses = "[Device Classification]\nClass1 = EtherNetIP;\nClass2 = Safety, , , 1;\n";

}  // namespace

TEST(StandInTest, KeptKeywordsCountOnlyWhileTheirSectionIsKeptWhole)
{
    const std::vector<StandInCase> cases = {
        {"status assembly",
         kSectionKindAssembly,
         kAssemblyWord,
         "Assembly",
         "Assem2",
         kSectionKindDevice,
         kDevice + "DeviceStatusAssembly = 2;\n",
         "        DeviceStatusAssembly = 2;\r\n",
         {},
         {"[Device] - DeviceStatusAssembly - Assem(Exa)2 cannot be referenced. It has been deleted."},
         {"[Device] - DeviceStatusAssembly - Not specified."},
         "        DeviceStatusAssembly = ;\r\n"},
        {"port instance",
         kSectionKindPort,
         kPortWord,
         "Port",
         "Port1",
         kSectionKindDeviceClassification,
         kClasses,
         "                ,,\r\n                1;\r\n",
         {},
         {},
         {"[Device Classification] - Class2 - Port1 cannot be referenced."},
         "                ,,\r\n                1;\r\n"},
        {"parameter object's safety configuration",
         kSectionKindAssembly,
         kAssemblyWord,
         "Assembly",
         "Assem2",
         kSectionKindParamClass,
         "[ParamClass]\nMaxInst = 1;\nCfgAssembly = 0;\nSafetyCfgAssembly = 2;\n",
         "        SafetyCfgAssembly = 2;\r\n",
         {},
         {"[ParamClass] - SafetyCfgAssembly - Assem2 cannot be referenced.\nThis entry (with its comments) has been "
          "removed from the EDS."},
         {},
         ""},
    };
    for (const StandInCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string keptText = "[" + std::string(c.targetSection) + "]\n" + c.keptKeyword + " = 1;\n";

        // Kept whole by a placeholder, as every section is until its family has classes.
        IdentityDoc kept(NetworkType::EtherNetIP, true);
        kept.doc.InsertSection(std::make_unique<PlaceholderSection>(kept.doc, c.targetKind));
        ASSERT_TRUE(kept.Read(c.targetKind, keptText));
        ASSERT_TRUE(kept.Get(c.targetKind)->KeepsEntriesWhole());
        ASSERT_TRUE(kept.Read(c.referringKind, c.referringText));
        EXPECT_TRUE(kept.host.BoxTexts().empty());
        EXPECT_EQ(kept.Check(c.referringKind), c.findingsKept);
        EXPECT_NE(kept.Write(c.referringKind).find(c.writtenKept), std::string::npos) << kept.Write(c.referringKind);

        // The same keyword in a section whose family reads its own entries is only a keyword
        // it did not know.
        IdentityDoc family(NetworkType::EtherNetIP, true);
        auto section = std::make_unique<TestSection>(family.doc, c.targetWord, c.targetSection);
        section->AddVendSpecEntry(std::make_unique<NewVendSpecEntry>(c.keptKeyword));
        ASSERT_FALSE(section->KeepsEntriesWhole());
        family.doc.InsertSection(std::move(section));
        ASSERT_TRUE(family.Read(c.referringKind, c.referringText));
        EXPECT_EQ(family.host.BoxTexts(), c.boxesFamily);
        EXPECT_EQ(family.Check(c.referringKind), c.findingsFamily);
        const std::string written = family.Write(c.referringKind);
        if (c.writtenFamily.empty())
            EXPECT_EQ(written.find(c.writtenKept), std::string::npos) << written;
        else
            EXPECT_NE(written.find(c.writtenFamily), std::string::npos) << written;
    }
}

// A status assembly that stands in writes the number read; one that names an assembly entry
// writes that entry's number, which follows a renumbering.
TEST(StandInTest, StatusAssemblyNumberFollowsOnlyAnAssemblyEntry)
{
    IdentityDoc d;
    auto assembly = std::make_unique<TestSection>(d.doc, kAssemblyWord, "Assembly", "Assem");
    Entry* assem4 = assembly->Add(EntryKindValue(EK_Normal), 4);
    Entry* vendor = assembly->AddVendSpecEntry(std::make_unique<NewVendSpecEntry>("Assem9"));
    d.doc.InsertSection(std::move(assembly));
    ASSERT_TRUE(d.Read(kSectionKindDevice, kDevice));
    auto* entry = dynamic_cast<DeviceSection*>(d.Get(kSectionKindDevice))->GetDeviceEntry();

    entry->SetStatusAssembly(1, vendor, 9, true);
    entry->SetStatusAssembly(2, assem4, 4);
    assem4->m_nNumber = 6;
    EXPECT_EQ(entry->GetStatusAssemblyNumber(1), 9u);
    EXPECT_EQ(entry->GetStatusAssemblyNumber(2), 6u);
}
