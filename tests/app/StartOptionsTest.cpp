// What the command line asks before a window exists: help and version before "--", whatever
// else is given; a start without a named display is refused with its reason.

#include "app/StartOptions.h"

#include "TarnoVersion.h"

#include <gtest/gtest.h>

TEST(StartOptionsTest, HelpAndVersionComeBeforeAnyWindow)
{
    using Args = std::vector<std::string>;
    const std::pair<Args, StartRequest> cases[] = {
        {{}, StartRequest::Run},
        {{"valve.eds"}, StartRequest::Run},
        {{"--help"}, StartRequest::Help},
        {{"-h"}, StartRequest::Help},
        {{"valve.eds", "--version"}, StartRequest::Version},
        {{"-v"}, StartRequest::Version},
        {{"-V"}, StartRequest::Version},
        {{"-platform", "offscreen", "--help"}, StartRequest::Help},
        // After "--" every argument is a file, also one named like an option.
        {{"--", "--help"}, StartRequest::Run},
        {{"--", "-v"}, StartRequest::Run},
    };
    for (const auto& [arguments, request] : cases)
        EXPECT_EQ(ReadStartRequest(arguments), request) << (arguments.empty() ? "" : arguments.back());
    EXPECT_EQ(StartVersionText(), "tarno (TARNO) " TARNO_VERSION "\n");
    EXPECT_EQ(StartHelpText().rfind("Usage: tarno [options] [--] [file...]\n", 0), 0u);
}

TEST(StartOptionsTest, AStartWithoutADisplaySaysWhy)
{
    const std::string reason = MissingDisplayReason("", "", "", {"valve.eds"});
    EXPECT_EQ(NoDisplayLine(reason), "tarno: cannot open a window: no display, neither DISPLAY nor WAYLAND_DISPLAY is "
                                     "set; tarno-check checks EDS files without a display\n");
    // A display or a platform named anywhere is Qt's to try.
    EXPECT_EQ(MissingDisplayReason(":0", "", "", {}), "");
    EXPECT_EQ(MissingDisplayReason("", "wayland-0", "", {}), "");
    EXPECT_EQ(MissingDisplayReason("", "", "offscreen", {}), "");
    EXPECT_EQ(MissingDisplayReason("", "", "", {"-platform", "offscreen"}), "");
    EXPECT_NE(MissingDisplayReason("", "", "", {"--", "-platform"}), "");
}
