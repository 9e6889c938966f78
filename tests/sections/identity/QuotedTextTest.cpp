// A quoted text of [File] or [Device] that holds a line break (only a form could put one there)
// is written into a file that does not load, or that loads another text: the check reports it,
// so that it is never saved unnoticed.

#include "document/DocumentFixtures.h"
#include "sections/identity/DeviceEntry.h"
#include "sections/identity/DeviceSection.h"
#include "sections/identity/FileEntry.h"
#include "sections/identity/FileSection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

struct IdentityEntries {
    FileEntry* file = nullptr;
    DeviceEntry* device = nullptr;
};

IdentityEntries EntriesOf(const OpenedEds& eds)
{
    auto* file = dynamic_cast<FileSection*>(eds.Get(kSectionKindFile));
    auto* device = dynamic_cast<DeviceSection*>(eds.Get(kSectionKindDevice));
    return {file ? file->GetFileEntry() : nullptr, device ? device->GetDeviceEntry() : nullptr};
}

}  // namespace

TEST(QuotedTextTest, ALineBreakInAQuotedTextCannotBeWrittenAsRead)
{
    const struct {
        int kind;
        std::function<std::string&(IdentityEntries&)> text;
        std::string value;
        std::string finding;
    } cases[] = {
        {kSectionKindFile, [](IdentityEntries& e) -> std::string& { return e.file->m_strDescText; }, "two\nlines",
         "Error: [File] - DescText - Invalid Field Value. It cannot be written as read."},
        {kSectionKindFile, [](IdentityEntries& e) -> std::string& { return e.file->m_strHomeURL; }, "http://a.b/\r\n",
         "Error: [File] - HomeURL - Invalid Field Value. It cannot be written as read."},
        {kSectionKindDevice, [](IdentityEntries& e) -> std::string& { return e.device->m_strVendName; },
         "Maker\r\nInc", "Error: [Device] - VendName - Invalid Field Value. It cannot be written as read."},
        {kSectionKindDevice, [](IdentityEntries& e) -> std::string& { return e.device->m_strProdName; }, "\nName",
         "Error: [Device] - ProdName - Invalid Field Value. It cannot be written as read."},
        {kSectionKindDevice, [](IdentityEntries& e) -> std::string& { return e.device->m_strCatalog; }, "12\r34",
         "Error: [Device] - Catalog - Invalid Field Value. It cannot be written as read."},
    };
    for (const auto& c : cases) {
        OpenedEds eds(kMinimalEds);
        ASSERT_NE(eds.doc, nullptr);
        IdentityEntries entries = EntriesOf(eds);
        ASSERT_NE(entries.device, nullptr);
        ASSERT_EQ(eds.Check(c.kind), Strings{});
        c.text(entries) = c.value;
        EXPECT_EQ(eds.Check(c.kind), Strings{c.finding}) << c.finding;
        // What the check guards against: the written file does not give the text back.
        std::unique_ptr<OpenedEds> again = eds.Reopened();
        if (again->doc) {
            IdentityEntries read = EntriesOf(*again);
            EXPECT_NE(c.text(read), c.value) << c.finding;
        }
    }
}
