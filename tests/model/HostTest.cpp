/*
 * Expert mode answers a message box with the button passed last and records no box.
 */
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

TEST(HostTest, ExpertModeSilencesOnlyMessageBox)
{
    RecordingHost host;
    host.settings.expertMode = 1;
    EXPECT_EQ(host.MessageBox("Delete?", "Delete Item", MB_YESNO, IDYES), IDYES);
    EXPECT_TRUE(host.boxes.empty());

    // ShowError still records; code 0 adds nothing, 12 adds " - 12".
    host.ShowError("Section::DumpEDS", 0);
    host.ShowError("General file error", 12);
    EXPECT_EQ(host.BoxTexts(), (std::vector<std::string>{"Section::DumpEDS", "General file error - 12"}));
    EXPECT_EQ(host.boxes[0].caption, "TARNO");
}
