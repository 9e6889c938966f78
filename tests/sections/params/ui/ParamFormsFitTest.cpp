// The [Params] forms in a maximized document window, on the screen the test runs on (the fit runs
// give it the screens users have): every form fits its pane without a horizontal scroll (the tall
// ones scroll down).

#include "sections/params/ui/ParamFormFixture.h"

#include "sections/params/ui/ParamEntryForm.h"
#include "support/ScreenFit.h"

namespace {

class ParamFormsFitTest : public ParamFormFixture {};

const std::string kKinds =
    "[Params]\n"
    "        Param1 = 0,6,\"20 0F 24 01 30 01\",0x004C,0xC7,2,\"Speed\",\"rpm\",\"Speed help\",0,100,5,1,1,1,0,,,,,0;\n"
    "        Enum1 = 1,\"One\";\n"
    "        ProxyParam2 = 0,Module,Module,0b000000000000000M,0xC7,2,\"Proxy\",Module,\"h\",0,10,0,,,,,,,,,0,,,;\n"
    "        ProxiedParam3 = 0,,,0x0000,,,\"Proxied\",\"\",\"\",,,,,,,,,,,,;\n"
    "        ProxyConstructedParam4 = Module,0b0100M00000M10000,3,6,\"MAC\",\"u\",{\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"},"
    "\"h\";\n";

}  // namespace

TEST_F(ParamFormsFitTest, EveryParamsFormFitsAMaximizedWindow)
{
    ScreenFit::ExpectFormsFitTheScreen([this](std::vector<EDSItem*>& items) {
        CChildFrame* frame = OpenParams(kKinds);
        if (frame)
            items = {Params(), Item(kParamN, 1), Item(kProxyParamN, 2), Item(kProxiedParamN, 3),
                     Item(kProxyConstructedN, 4)};
        return frame;
    });
}

// The international strings of a parameter are read whole: each box stands on a line of its own
// and takes at least half the width of the pane, as on a screen of scale 2 where a box beside
// its label was left a few characters.
TEST_F(ParamFormsFitTest, TheInternationalBoxesTakeTheWidthOfTheirGroup)
{
    CChildFrame* frame = OpenParams(kKinds);
    ASSERT_NE(frame, nullptr);
    ScreenFit::Maximize(frame);
    for (EDSItem* item : {Item(kParamN, 1), Item(kProxyParamN, 2)}) {
        frame->ShowItemForm(item, true);
        ScreenFit::Settle();
        QWidget* form = frame->GetRightPane();
        ASSERT_NE(form, nullptr);
        const int pane = frame->findChild<QScrollArea*>(QStringLiteral("formScroll"))->viewport()->width();
        for (int id : {ParamEntryForm::kIntlNameId, ParamEntryForm::kIntlUnitsId, ParamEntryForm::kIntlHelpId}) {
            const QWidget* box = FormDriver::Find<QWidget>(form, id);
            ASSERT_NE(box, nullptr) << id;
            EXPECT_GE(2 * box->width(), pane) << id << " on " << ScreenFit::ScreenName();
        }
    }
    Doc()->SetModifiedFlag(false);
    frame->parentWidget()->close();
    ScreenFit::Settle();
}
