#pragma once
// What the command line asks before any window exists. --help and --version print and end the
// program before the application object is made, so that they work where there is no display
// (a build machine, a terminal over ssh); a start that would need a display where there is none
// says so in one line instead of ending in Qt's abort.

#include <string>
#include <vector>

enum class StartRequest { Run, Help, Version };

// The request of the arguments after the program's name: help or version when one of their
// options comes before "--", else Run (which leaves every other argument to the application).
StartRequest ReadStartRequest(const std::vector<std::string>& arguments);

std::string StartHelpText();
// "tarno (TARNO) VERSION", as the checker names itself.
std::string StartVersionText();

// The one line of a start without a display, with the reason (Qt's own words, or that no
// display is named) and where to turn instead.
std::string NoDisplayLine(const std::string& reason);
// Why there is no display to start on, before Qt is asked: the environment's variables as the
// program sees them (empty when unset) and the arguments name no display and no platform. Empty
// when they name one, which Qt then tries.
std::string MissingDisplayReason(const std::string& display, const std::string& waylandDisplay,
                                 const std::string& platform, const std::vector<std::string>& arguments);
