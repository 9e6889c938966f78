// The kind word each kind's section is made with: the traits and the required mark come from the
// kind's record, for every network type.

#include "document/CTARNODoc.h"
#include "model/Section.h"
#include "model/SectionKinds.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>

TEST(SectionWordsTest, EverySectionIsMadeWithItsKindsWord)
{
    // Every kind's word in a DeviceNet document without Safety, the object classes' aside: those
    // take only vendor-specific entries besides their own keywords.
    const std::map<int, ItemKind> deviceNet = {
        {1, 0x010E0001},  {2, 0x010E0002},  {3, 0x01000003},  {4, 0x01060004},   {5, 0x01060005},
        {6, 0x00000006},  {7, 0x01000007},  {8, 0x01000008},  {9, 0x01060009},   {10, 0x0101000A},
        {11, 0x0100000B}, {12, 0x0105000C}, {13, 0x0105000D}, {15, 0x0104000F},  {16, 0x01060010},
        {17, 0x01040011}, {18, 0x01060012}, {21, 0x01000015}, {22, 0x01040016},  {23, 0x01060017},
        {24, 0x01040018}, {25, 0x01040019}, {26, 0x0100001A}, {102, 0x01000066}, {119, 0x01000077},
        {120, 0x010E0078},
    };
    // What differs where a classification or [CompoNet_Device] is required.
    const struct {
        NetworkType type;
        bool safety;
        std::map<int, ItemKind> changed;
    } cases[] = {
        {NetworkType::DeviceNet, false, {}},
        {NetworkType::DeviceNet, true, {{3, 0x01080003}}},
        {NetworkType::CompoNet, false, {{3, 0x01080003}, {4, 0x010E0004}}},
        {NetworkType::EtherNetIP, false, {{3, 0x01080003}}},
        {NetworkType::Generic, false, {}},
    };
    const SectionKindRegistry& kinds = SectionKindRegistry::Standard();
    for (const auto& c : cases) {
        RecordingHost host;
        CTARNODoc doc(host);
        doc.m_networkType = c.type;
        doc.m_bSafety = c.safety;
        int made = 0;
        for (int kind = 1; kind <= SectionKindRegistry::kMaxKind; ++kind) {
            std::unique_ptr<Section> section = kinds.Create(kind, doc, 0);
            if (!section)
                continue;
            ++made;
            ItemKind expected = 0x01060000 | static_cast<ItemKind>(kind);
            if (auto found = c.changed.find(kind); found != c.changed.end())
                expected = found->second;
            else if (auto plain = deviceNet.find(kind); plain != deviceNet.end())
                expected = plain->second;
            EXPECT_EQ(fmt::format("{:#010x}", section->m_dwKind), fmt::format("{:#010x}", expected))
                << "kind " << kind << ", network " << static_cast<int>(c.type) << (c.safety ? " with Safety" : "");
            EXPECT_EQ(kinds.SectionWord(kind, doc), section->m_dwKind) << "kind " << kind;
        }
        EXPECT_GT(made, 40);
    }
}
