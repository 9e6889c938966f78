// The connection forms in a maximized document window, on the screen the test runs on (the fit
// runs give it the screens users have): every form fits its pane without a horizontal scroll (a
// tall form scrolls).

#include "sections/connection/ui/ConnectionFormFixture.h"

#include "support/ScreenFit.h"

namespace {

class ConnectionFormsFitTest : public ConnectionFormFixture {};

}  // namespace

TEST_F(ConnectionFormsFitTest, EveryFormFitsAMaximizedWindow)
{
    ScreenFit::ExpectFormsFitTheScreen([this](std::vector<EDSItem*>& items) {
        OpenConnections("[Connection Manager]\n"
                        "        MaxSafetyConnections = 4;\n"
                        "        Connection1 = 0x02040001, 0x22445505, ,,,,,Assem5,,,,, \"S\", \"\", \"20 04\", 1, 1;\n"
                        "        ProxyConnect1 = 0b100000MM000000000000000000000010, 0x44640405, ,,,,,,,,,, "
                        "Module, \"h\", Module;\n"
                        "[Connection Manager1]\n"
                        "        PITNS = No;\n"
                        "        Connection2 = 0x04010002, 0x44640405, ,,,,,,,,,, \"A\", \"\", \"20 04\";\n"
                        "[Connection Configuration]\n"
                        "        Revision = 3;\n"
                        "        ConnectionTarget1 = \"Out\";\n");
        if (!m_frame)
            return m_frame;
        Section* config = Doc()->FindSection(kSectionKindConnectionConfiguration, 0);
        items = {Manager(), Connection("Connection1"), Connection("ProxyConnect1"), Manager(1), config,
                 config->FindEntryByKeyword("ConnectionTarget1")};
        return m_frame;
    });
}
