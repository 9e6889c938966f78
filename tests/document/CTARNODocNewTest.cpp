// New documents: the empty document and the default sections of each EDS type.

#include "document/CTARNODoc.h"
#include "model/Section.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// Keeps the order of m_sections, so comparing the result with a list checks the order of the
// sections as well as their presence.
Strings Keywords(const CTARNODoc& doc)
{
    Strings keywords;
    for (const auto& section : doc.m_sections)
        keywords.push_back(section->m_strSectionKeyword);
    return keywords;
}

}  // namespace

TEST(CTARNODocNewTest, EmptyDocument)
{
    RecordingHost host;
    host.settings.optionDispDescNames = 0;
    CTARNODoc doc(host);
    // The section, the type and the base of 2 all differ from what is expected below, so the
    // checks show that OnNewDocument resets a used document.
    doc.CreateSection(kSectionKindFile);
    doc.m_networkType = NetworkType::EtherNetIP;
    doc.m_nAssemValueBase = 2;
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.m_sections.empty());
    EXPECT_EQ(doc.m_networkType, NetworkType::Unknown);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_nAssemValueBase, 1);
    EXPECT_FALSE(doc.m_bDispDescNames);
    EXPECT_EQ(doc.m_strEDSName, "");
}

// The sections have no default entries until their families give them some.
TEST(CTARNODocNewTest, DefaultSectionsOfEachType)
{
    // Generic and DeviceNet get Device Classification only with safety; EtherNetIP and CompoNet
    // get it without.
    const struct {
        NetworkType type;
        bool safety;
        Strings sections;
    } cases[] = {
        {NetworkType::Generic, false, {"File", "Device", "End Comment"}},
        {NetworkType::Generic, true, {"File", "Device", "Device Classification", "End Comment"}},
        {NetworkType::DeviceNet, false, {"File", "Device", "End Comment"}},
        {NetworkType::DeviceNet, true, {"File", "Device", "Device Classification", "End Comment"}},
        {NetworkType::EtherNetIP, false, {"File", "Device", "Device Classification", "End Comment"}},
        {NetworkType::ControlNet, true, {"File", "Device", "Device Classification", "End Comment"}},
        {NetworkType::CompoNet, false, {"File", "Device", "Device Classification", "CompoNet_Device", "End Comment"}},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        CTARNODoc doc(host);
        doc.OnNewDocument();
        // Safety is set before the type, since the sections expected below depend on both.
        doc.SetSafety(c.safety);
        Section* last = doc.SetEDSType(c.type);
        EXPECT_EQ(Keywords(doc), c.sections) << c.type << c.safety;
        // Stops the test here on null, because the next line dereferences the pointer.
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->GetSectionKind(), kSectionKindEndComment);
        EXPECT_EQ(doc.m_networkType, c.type);
        // Some rows have no such section and skip the check; one wrongly missing already fails the
        // keyword comparison above.
        if (Section* devClass = doc.FindSection(kSectionKindDeviceClassification, 0)) {
            EXPECT_EQ(devClass->m_dwKind, 0x01080003u) << c.type << c.safety;
        }
        if (Section* compoNet = doc.FindSection(kSectionKindCompoNetDevice, 0)) {
            EXPECT_EQ(compoNet->m_dwKind, 0x010E0004u);
        }
        EXPECT_TRUE(host.boxes.empty());
    }
}

TEST(CTARNODocNewTest, NewGenericDocumentIsWrittenWithTheGeneratedHeader)
{
    RecordingHost host;
    CTARNODoc doc(host);
    doc.OnNewDocument();
    doc.SetEDSType(NetworkType::Generic);
    std::string bytes = doc.BuildSaveBytes();
    // Searching back from position 0 can match only at the start, so 0 means the bytes begin with
    // this text.
    EXPECT_EQ(bytes.rfind("$ TARNO Version 3.40.20261008 Generated Electronic Data Sheet\r\n\r\n[File]\r\n", 0), 0u);
    EXPECT_NE(bytes.find("\r\n\r\n[Device]\r\n"), std::string::npos);
    // The name is built from hex fields: vendor code 0000, product type 002B (43), product code
    // 0001, major revision 01, then 00.
    EXPECT_EQ(doc.GetDefaultFileName(1), "0000002B00010100.eds");
}
