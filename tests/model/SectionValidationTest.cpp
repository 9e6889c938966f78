/*
 * Tests the findings that Validate writes to the error log and the check of vendor section names.
 * The fixture builds vendor-specific entries field by field, validates a section into a fresh log
 * and compares the whole list of texts, so that a missing, an extra or a reordered finding fails
 * the test. Network type and safety flag belong to the document and shape the findings, so they
 * are set before a section is checked.
 */
#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "support/ModelFixtures.h"

#include <gtest/gtest.h>

namespace {

class SectionValidationTest : public ::testing::Test {
protected:
    // A vendor-specific entry with the given keyword and field values.
    static std::unique_ptr<NewVendSpecEntry> Vendor(const std::string& keyword, std::vector<std::string> values = {"1"})
    {
        auto entry = std::make_unique<NewVendSpecEntry>(keyword);
        // The first two fields are the comments before and behind the keyword. Each value then
        // adds three: comment before, value, comment behind. An empty list of values leaves the
        // two comments alone, which validation reports as an entry without any field.
        entry->m_fields.assign(2, std::string());
        for (auto& value : values) {
            entry->m_fields.push_back({});
            entry->m_fields.push_back(std::move(value));
            entry->m_fields.push_back({});
        }
        return entry;
    }

    std::vector<std::string> Check(Section& section)
    {
        CErrorLog log;
        section.Validate(&log, nullptr);
        return LogTexts(log);
    }

    RecordingHost host;
    RecordingDocument doc{host};
};

}  // namespace

TEST_F(SectionValidationTest, VendorEntriesAgainstPublicKeywords)
{
    // [Port] still takes the object class keywords from the table of section kinds; the object
    // class sections give theirs themselves.
    TestSection port(doc, kPortWord, "Port", "Port");
    auto* classEntry = static_cast<TestEntry*>(port.AddEntry(std::make_unique<TestEntry>("Port", 0x010F), nullptr));
    // Keywords are compared without outer blanks and regardless of case, but printed as they were
    // written.
    port.AddVendSpecEntry(Vendor("  revision "));
    port.AddVendSpecEntry(Vendor("MyKey"));
    // Only the later of two equal keywords is reported, so MyKey itself stays without a finding.
    port.AddVendSpecEntry(Vendor("mykey"));
    port.AddVendSpecEntry(Vendor("Service_Description3"));
    port.AddVendSpecEntry(Vendor("Service_Description", {}));
    EXPECT_EQ(Check(port), (std::vector<std::string>{
                               "[Port] -   revision  - Duplicate Entry or Public Entry.",
                               "[Port] - mykey - Duplicate Entry or Public Entry.",
                               "[Port] - Service_Description3 - Public Entry.",
                               "[Port] - Service_Description - Does not contain any field.",
                           }));
    // Ordinary entries are validated too, and exactly once.
    EXPECT_EQ(classEntry->m_nValidated, 1);
}

TEST_F(SectionValidationTest, NumberedStemsArePublic)
{
    TestSection capacity(doc, kCapacityWord, "Capacity");
    // TSpec is public as a numbered stem, with or without a number, and gets the message for
    // stems; MaxIOConnections is a public keyword as a whole and gets the other message.
    capacity.AddVendSpecEntry(Vendor("TSpec12"));
    capacity.AddVendSpecEntry(Vendor("TSPEC"));
    capacity.AddVendSpecEntry(Vendor("TSpecial", {}));
    capacity.AddVendSpecEntry(Vendor("MaxIOConnections"));
    EXPECT_EQ(Check(capacity), (std::vector<std::string>{
                                   "[Capacity] - TSpec12 - Public Entry.",
                                   "[Capacity] - TSPEC - Public Entry.",
                                   "[Capacity] - TSpecial - Does not contain any field.",
                                   "[Capacity] - MaxIOConnections - Duplicate Entry or Public Entry.",
                               }));

    // [Groups] has no public keyword, but its stem is still public.
    TestSection groups(doc, kGroupsWord, "Groups", "Group");
    groups.AddVendSpecEntry(Vendor("Group"));
    EXPECT_EQ(Check(groups), (std::vector<std::string>{"[Groups] - Group - Public Entry."}));
}

TEST_F(SectionValidationTest, VendorEntryNamesOfTheirSection)
{
    TestSection qos(doc, kQoSClassWord, "QoS Class");
    qos.AddVendSpecEntry(Vendor("My Key"));
    TestSection prp(doc, kPRPClassWord, "PRP Class");
    prp.AddVendSpecEntry(Vendor("My Key"));
    TestSection params(doc, kParamsWord, "Params", "Param");
    // The field number in a message counts values from 1, not places in m_fields: "a b" lies at
    // index 6, behind two keyword comments, one triple and its own comment before, and is reported
    // as Field 2.
    params.AddVendSpecEntry(Vendor("1_Key", {"1", "a b", "\"x\" \"y\""}));
    EXPECT_EQ(Check(qos), (std::vector<std::string>{"[QoS Class] - My Key - Invalid Entry Keyword."}));
    EXPECT_EQ(Check(prp), (std::vector<std::string>{"Unknown Section - My Key - Invalid Entry Keyword."}));
    EXPECT_EQ(Check(params), (std::vector<std::string>{
                                 "[Params] - 1_Key - Field 2: Invalid Field Value. It cannot be written as read.",
                                 "[Params] - 1_Key - Field 3: Invalid Field Value. It cannot be written as read.",
                             }));
}

TEST_F(SectionValidationTest, DeviceClassificationRequirements)
{
    constexpr const char* kSafetyMissing = "[Device Classification] - Required entry \"ClassN = Safety;\" is missing.";
    auto networkMissing = [](const std::string& name) {
        return "[Device Classification] - Required entry \"ClassN = " + name + ",...;\" is missing.";
    };
    struct Case {
        NetworkType edsType;
        bool safety;
        std::vector<std::string> classes;
        std::vector<std::string> messages;
    };
    // A safety document needs a class Safety, found here despite outer blanks and lower case. The
    // network is looked for inside the value, so "My EtherNetIP thing" serves CompoNet. DeviceNet
    // and CompoNet accept EtherNetIP instead of their own name, ControlNet doesn't, and Generic
    // and Unknown ask for no network. If both requirements are unmet, the safety finding comes
    // first.
    const Case cases[] = {
        {NetworkType::EtherNetIP, true, {"EtherNetIP"}, {kSafetyMissing}},
        {NetworkType::EtherNetIP, true, {"EtherNetIP", " safety "}, {}},
        {NetworkType::DeviceNet, false, {"EtherNetIP"}, {}},
        {NetworkType::DeviceNet, false, {"CompoNet"}, {networkMissing("DeviceNet")}},
        {NetworkType::DeviceNet, false, {"devicenet"}, {}},
        {NetworkType::CompoNet, false, {"My EtherNetIP thing"}, {}},
        {NetworkType::ControlNet, false, {"ETHERNETIP"}, {networkMissing("ControlNet")}},
        {NetworkType::Generic, false, {}, {}},
        {NetworkType::Unknown, false, {}, {}},
        {NetworkType::Generic, true, {}, {kSafetyMissing}},
        {NetworkType::EtherNetIP, true, {}, {kSafetyMissing, networkMissing("EtherNetIP")}},
    };
    for (const Case& c : cases) {
        doc.m_networkType = c.edsType;
        doc.m_bSafety = c.safety;
        // A new section for each row, so that classes of the previous row cannot satisfy this one.
        TestSection devClass(doc, kDevClassWord, "Device Classification", "Class");
        for (const auto& value : c.classes) {
            auto entry = std::make_unique<TestEntry>("Class", 0x0603);
            entry->SetFieldValues({value});
            devClass.AddEntry(std::move(entry), nullptr);
        }
        EXPECT_EQ(Check(devClass), c.messages) << NetworkTypes::ToNumber(c.edsType) << " " << c.safety;
    }

    // Entries without a field, and vendor-specific ones, satisfy nothing.
    doc.m_networkType = NetworkType::DeviceNet;
    doc.m_bSafety = true;
    TestSection devClass(doc, kDevClassWord, "Device Classification", "Class");
    auto noField = std::make_unique<TestEntry>("Class", 0x0603);
    noField->SetFieldValues({});
    devClass.AddEntry(std::move(noField), nullptr);
    // These values would satisfy both requirements in a ClassN entry, but not in a vendor-specific
    // one.
    devClass.AddVendSpecEntry(Vendor("1_Class", {"Safety"}));
    devClass.AddVendSpecEntry(Vendor("2_Class", {"DeviceNet"}));
    EXPECT_EQ(Check(devClass), (std::vector<std::string>{kSafetyMissing, networkMissing("DeviceNet")}));
}

TEST(CheckSectionKeywordTest, NamesOfVendorSections)
{
    constexpr const char* kUnknown = "] - Unknown Section Keyword. Vendor Specific Section shall be named "
                                     "ClassN_VendorM, see details in Vol1 7-3.6.1.2";
    struct Case {
        std::string name;
        int result;
        std::string finding;
    };
    // The result is -1 for a good name, 1 for a well-formed name that doesn't follow the vendor
    // pattern and 0 for a malformed one. The number after Vendor may be missing, and a blank, '/'
    // or '-' may stand inside the name. Form comes first: "Class1  Vendor" has both words but
    // fails for its two blanks in a row.
    const Case cases[] = {
        {"Class1_Vendor1", -1, ""},
        {"Class 1 Vendor 1", -1, ""},
        {"Class1_Vendor", -1, ""},
        {"Class1/Vendor-2", -1, ""},
        {"Class1_Other12", 1, kUnknown},
        {"Vendor_Things", 1, kUnknown},
        {"MyData", 1, kUnknown},
        {"Class1_Vendo", 1, kUnknown},
        {"Class1  Vendor", 0, "] - Invalid Section Keyword. Multiple sequential spaces are invalid."},
        {"-Class1_Vendor1", 0, "] - Invalid Section Keyword. '-' may only appear internal to a section name."},
        {"Class1_Vendor1/", 0, "] - Invalid Section Keyword. '/' may only appear internal to a section name."},
        {" Class1_Vendor1", 0, "] - Invalid Section Keyword. Spaces may only appear internal to a section name."},
        {"Class1.Vendor1", 0, "] - Invalid Section Keyword."},
        {"", 0, "] - Invalid Section Keyword."},
    };
    for (const Case& c : cases) {
        // An old text in the message shows that a good name clears it.
        std::string message = "old";
        EXPECT_EQ(Section::CheckSectionKeyword(c.name, &message), c.result) << c.name;
        EXPECT_EQ(message, c.result == -1 ? std::string() : "[" + c.name + c.finding);
    }
}
