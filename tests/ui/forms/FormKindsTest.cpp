// Which items a form takes, by kind word: the sections of its kinds, the entries of its section
// kind (its entry kinds, or every kind but keyword and vendor-specific entries), the
// vendor-specific entries of every section.

#include "ui/forms/FormKinds.h"

#include <gtest/gtest.h>

TEST(FormKindsTest, MatchesTheKindWordsOfItsItems)
{
    const FormKinds file = FormKinds::Sections({kSectionKindFile});
    const FormKinds componet = FormKinds::Sections({kSectionKindCompoNetDevice, kSectionKindCompoNetIO});
    const FormKinds params = FormKinds::Entries(kSectionKindParams, {EK_Normal, EK_Proxy, EK_Proxied});
    const FormKinds classes = FormKinds::Entries(kSectionKindDeviceClassification);
    const FormKinds vendor = FormKinds::VendorEntries();
    const FormKinds range = FormKinds::SectionRange(19, 118, {23, 97});
    struct Case {
        const FormKinds* kinds;
        ItemKind word;
        bool matches;
    };
    const Case cases[] = {
        {&file, 0x010E0001, true},       // [File]
        {&file, 0x00000101, false},      // its keyword entry
        {&file, 0x010E0002, false},      // [Device]
        {&componet, 0x01000005, true},   // [CompoNet_IO]
        {&componet, 0x01000006, false},
        {&params, 0x0000030A, true},     // ProxyParamN
        {&params, 0x00001D0A, false},    // a constructed parameter
        {&params, 0x0101000A, false},    // [Params] itself
        {&params, 0x0000030D, false},    // a ProxyConnection of another section kind
        {&classes, 0x00000203, true},    // ClassN
        {&classes, 0x00000103, false},   // the section's keyword entry
        {&classes, 0x00001903, false},   // a vendor-specific entry of the section
        {&vendor, 0x00001903, true},
        {&vendor, 0x00001977, true},     // in a vendor-specific section
        {&vendor, 0x01000077, false},    // the vendor-specific section
        {&range, 0x01060013, true},      // the first kind of the range
        {&range, 0x01060076, true},      // the last
        {&range, 0x01060012, false},     // before it
        {&range, 0x01000077, false},     // after it
        {&range, 0x01060061, false},     // a kind left out
        {&range, 0x01060017, false},
        {&range, 0x00000130, false},     // the keyword entry of a section of the range
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.kinds->Matches(c.word), c.matches) << std::hex << c.word;
    EXPECT_TRUE(FormKinds::Any().Matches(0));
}
