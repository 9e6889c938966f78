// The forms of [Assembly] in a maximized document window, on the screen the test runs on (the fit
// runs give it the screens users have): every form fits its pane without a horizontal scroll (a
// tall form scrolls).

#include "sections/assembly/ui/AssemblyFormFixture.h"

#include "support/ScreenFit.h"

namespace {

class AssemblyFormsFitTest : public AssemblyFormFixture {};

}  // namespace

TEST_F(AssemblyFormsFitTest, EveryFormFitsAMaximizedWindow)
{
    ScreenFit::ExpectFormsFitTheScreen([this](std::vector<EDSItem*>& items) {
        OpenAssembly("        Assem1 = \"In\", \"20 04 24 64 30 03\", 4, 0x0000,,,\n"
                     "                16,Param1,\n"
                     "                8,Param3;\n"
                     "        ProxyAssemExa2 = Module, Module, Module, 0b000000000000MMM0,,,\n"
                     "                ModuleMemberList;\n"
                     "        Array1 = \"A\", \"20 04\", 0x0300, \"h\", , , , 8, Param1, 3, 4, 5, 6;\n"
                     "        VariantExa1 = \"V\", \"\", , , , Param3, 1, Param1, 2, Param3;\n"
                     "        BitStringVariant1 = \"B\", \"\", , , , Param3, 0, Param1, , 1, Param3, Assem1;\n");
        if (m_frame)
            items = {Assembly(), Find("Assem1"), Find("ProxyAssemExa2"), Find("Array1"), Find("VariantExa1"),
                     Find("BitStringVariant1")};
        return m_frame;
    });
}
