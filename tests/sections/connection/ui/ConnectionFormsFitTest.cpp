// The connection forms in a maximized document window, on the screen the test runs on (the fit
// runs give it the screens users have): every form fits its pane without a horizontal scroll (a
// tall form scrolls).

#include "sections/connection/ui/ConnectionFormFixture.h"

#include "sections/connection/ui/ConnEntryForm2.h"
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

TEST_F(ConnectionFormsFitTest, TheNameAndHelpFieldsTakeTheWidthBesideThem)
{
    // Name and Help String reach the Comment column, over the width the Path's button takes;
    // the Path stops before its button.
    OpenConnections("[Connection Manager]\n"
                    "        Connection1 = 0x02040001, 0x22445505, ,,,,,,,,,, \"S\", \"\", \"20 04\";\n");
    ASSERT_NE(m_frame, nullptr);
    ScreenFit::Maximize(m_frame);
    auto* form = FormDriver::Show<ConnEntryForm2>(m_frame, Connection("Connection1"));
    ASSERT_NE(form, nullptr);
    ScreenFit::Settle();
    using F = ConnEntryForm2;
    auto right = [form](int id) {
        const QWidget* control = FormDriver::Find(form, id);
        return control->mapTo(form, QPoint(control->width(), 0)).x();
    };
    const std::string screen = ScreenFit::ScreenName();
    EXPECT_EQ(right(F::kNameId), right(F::kPathEditorId)) << screen;
    EXPECT_EQ(right(F::kHelpId), right(F::kPathEditorId)) << screen;
    EXPECT_LT(right(F::kPathId), FormDriver::Find(form, F::kPathEditorId)->mapTo(form, QPoint(0, 0)).x()) << screen;
    EXPECT_EQ(ScreenFit::CutButtons(form), std::vector<std::string>()) << screen;
    Doc()->SetModifiedFlag(false);
}
