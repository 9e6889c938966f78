// The [Params] forms in a maximized document window, on the screen the test runs on (the fit runs
// give it the screens users have): every form fits its pane without a horizontal scroll (the tall
// ones scroll down).

#include "sections/params/ui/ParamFormFixture.h"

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
