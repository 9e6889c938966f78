/*
 * Works out from plain strings what a command line asks for and which text answers it. Nothing
 * here prints, exits or reads the environment: arguments and variables come in as parameters, and
 * the caller acts on what it gets back. The texts for help, version and a missing display end in
 * their own line break; the reason from MissingDisplayReason does not, as NoDisplayLine puts it in
 * mid-sentence.
 */
#include "app/StartOptions.h"

#include "TarnoVersion.h"

StartRequest ReadStartRequest(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments) {
        // What follows is a file name, so "-- -h" gives Run. Before it the first match decides:
        // "-v -h" gives Version.
        if (argument == "--")
            break;
        if (argument == "-h" || argument == "--help" || argument == "-?" || argument == "--help-all")
            return StartRequest::Help;
        if (argument == "-v" || argument == "-V" || argument == "--version")
            return StartRequest::Version;
    }
    return StartRequest::Run;
}

std::string StartHelpText()
{
    return "Usage: tarno [options] [--] [file...]\n"
           "TARNO - EDS File Editor: opens, checks, edits and saves EDS files (Electronic Data Sheets).\n"
           "\n"
           "Arguments:\n"
           "  file...        EDS files to open, each in a window of its own\n"
           "\n"
           "Options:\n"
           "  -h, --help     print this help and exit\n"
           "  -v, --version  print the version and exit\n"
           "  --             take every later argument as a file\n"
           "Qt's own options (-platform NAME, -style NAME, ...) are passed on to Qt.\n"
           "\n"
           "TARNO needs a display. To check EDS files without one, in a terminal or a build\n"
           "pipeline, use tarno-check (see tarno-check --help).\n";
}

std::string StartVersionText()
{
    // TARNO_VERSION has to be a string literal, because it is joined to its neighbours at compile
    // time.
    return "tarno (TARNO) " TARNO_VERSION "\n";
}

std::string NoDisplayLine(const std::string& reason)
{
    return "tarno: cannot open a window: " + (reason.empty() ? std::string("no display") : reason)
           + "; tarno-check checks EDS files without a display\n";
}

std::string MissingDisplayReason(const std::string& display, const std::string& waylandDisplay,
                                 const std::string& platform, const std::vector<std::string>& arguments)
{
    // One non-empty value is enough and is not tried out here: a DISPLAY naming a dead server also
    // gives the empty answer.
    if (!display.empty() || !waylandDisplay.empty() || !platform.empty())
        return {};
    for (const std::string& argument : arguments) {
        if (argument == "--")
            break;
        // Only the option itself counts, not the name after it.
        if (argument == "-platform" || argument == "--platform")
            return {};
    }
    return "no display, neither DISPLAY nor WAYLAND_DISPLAY is set";
}
