// The shared way of testing an EDS, on a behaviour of the load: a file that names no network
// asks for its type, and the answer decides what the check requires. Each row is an EDS text, the
// answers, and what the user sees and the program writes.

#include "document/DocumentFixtures.h"

#include <gtest/gtest.h>

TEST(EdsFixturesTest, TheTypeChosenWhileOpeningDecidesTheChecks)
{
    struct Case {
        NetworkType type;
        std::vector<std::string> findings;
    };
    const std::string missing = "Error: [Device Classification] - This required section is missing.";
    const std::vector<Case> cases = {{NetworkType::DeviceNet, {}}, {NetworkType::EtherNetIP, {missing}}, {NetworkType::Generic, {}}, {NetworkType::CompoNet, {missing}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        OpenedEds eds(kMinimalEds, [&](RecordingHost& host) { host.edsTypeChoice = c.type; });
        ASSERT_NE(eds.doc, nullptr);
        EXPECT_EQ(eds.host.edsTypeRequests.size(), 1u);
        EXPECT_EQ(eds.doc->m_networkType, c.type);
        EXPECT_EQ(eds.CheckAll(), c.findings);
        EXPECT_TRUE(eds.Check(kSectionKindDevice).empty());
        // What is written opens again and is written the same.
        std::string written = eds.Written();
        EXPECT_NE(written.find(eds.Write(kSectionKindDevice)), std::string::npos);
        auto again = eds.Reopened();
        ASSERT_NE(again->doc, nullptr);
        EXPECT_EQ(again->host.edsTypeRequests.size(), 1u);
        EXPECT_TRUE(again->Boxes().empty());
        EXPECT_EQ(again->Written(), written);
    }
}
