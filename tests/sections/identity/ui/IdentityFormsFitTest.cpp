// The identity forms in a maximized document window, on the screen the test runs on (the fit runs
// give it the screens users have): every form fits its pane without a horizontal scroll.

#include "sections/identity/ui/IdentityFormFixture.h"

#include "support/ScreenFit.h"

namespace {

class IdentityFormsFitTest : public IdentityFormFixture {};

constexpr const char* kIND131 = "SerafinTech__node-st-eds-parse__IND131_ETHIP.eds";

}  // namespace

TEST_F(IdentityFormsFitTest, EveryIdentityFormFitsAMaximizedWindow)
{
    ScreenFit::ExpectFormsFitTheScreen([this](std::vector<EDSItem*>& items) {
        CChildFrame* frame = Open(CorpusFile(kIND131));
        if (!frame)
            return frame;
        CTARNODoc* doc = frame->GetDocument();
        Section* devClass = doc->FindSection(kSectionKindDeviceClassification, 0);
        items = {doc->FindSection(kSectionKindFile, 0), doc->FindSection(kSectionKindDevice, 0), devClass,
                 devClass->GetEntry(0), doc->FindSection(kSectionKindParams, 0)->GetEntry(0)};
        return frame;
    });
}
