// The DeviceNet I/O forms in a maximized document window, on the screen the test runs on (the fit
// runs give it the screens users have): every form fits its pane without a horizontal scroll.

#include "sections/dnet_io/ui/DeviceNetIOFormFixture.h"

#include "support/ScreenFit.h"

namespace {

class DeviceNetIOFormsFitTest : public DeviceNetIOFormFixture {
protected:
    // Shows the section of sectionKind of the file opened from text, and each of its entries.
    void ExpectFormsFit(const std::string& text, int sectionKind)
    {
        ScreenFit::ExpectFormsFitTheScreen([&](std::vector<EDSItem*>& items) {
            CChildFrame* frame = OpenDnet(text);
            Section* section = frame ? SectionOf(sectionKind) : nullptr;
            if (!section)
                return static_cast<CChildFrame*>(nullptr);
            items = {section};
            for (const auto& entry : section->m_entries)
                if (!entry->IsVendorSpecific())
                    items.push_back(entry.get());
            return frame;
        });
    }
};

const std::string kIOInfo = "[IO_Info]\n"
                            "        Default = 0x0001;\n"
                            "        PollInfo = 0x0001, 1, 1;\n" +
                            IOLine("Input1", "2", "0x0001", "In one") + IOLine("Output1", "2", "0x0001", "Out one") +
                            IOLine("InputExa1", "Param1", "0x0001", "Exa in", "Assem5");

const std::string kVariants = "[Variant_IO_Info]\n"
                              "        Selector = Param1;\n"
                              "        Selection1 = 1;\n"
                              "        Default = 0x0001;\n"
                              "        PollInfo = 0x0001, 1, 1;\n" +
                              IOLine("Input1", "2", "0x0001", "In one") + IOLine("Output1", "2", "0x0001", "Out one") +
                              "        1_BlockVendor = 5, 6;\n"
                              "        EndSelection1 = 1;\n";

}  // namespace

TEST_F(DeviceNetIOFormsFitTest, EveryFormFitsAMaximizedWindow)
{
    ExpectFormsFit(kIOInfo, kSectionKindIOInfo);
    ExpectFormsFit(kVariants, kSectionKindVariantIOInfo);
}
