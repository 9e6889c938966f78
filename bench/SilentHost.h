#pragma once
// A host that shows nothing and answers every box with its default button and every document
// dialog with its preset, so that the benchmarks, the round-trip tool and the fuzz target
// measure the model and not a user. A verification writes its log file into logDirectory
// (the current directory when it is empty).

#include "document/DocumentHost.h"

#include <string>

// Also a document's host: every dialog of a document takes its preset answer.
class SilentHost : public DocumentHost {
public:
    void SetStatusText(const std::string&) override {}
    const HostSettings& Settings() const override { return m_settings; }
    int ShowErrorDialog(const CErrorLog&) override { return IDCONTINUE_ERRORS; }
    std::string LogDirectory() const override { return logDirectory; }

    std::string logDirectory;

protected:
    // The first button of the box, which a box preselects.
    int ShowBox(const std::string&, const std::string&, unsigned type) override
    {
        unsigned buttons = type & kMessageBoxButtonsMask;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    }

private:
    HostSettings m_settings;
};
