#pragma once
// A host that shows nothing and answers every box with its default button, so that the
// benchmarks measure the model and not a user.

#include "document/DocumentHost.h"

// Also a document's host: every dialog of a document takes its preset answer.
class SilentHost : public DocumentHost {
public:
    void SetStatusText(const std::string&) override {}
    const HostSettings& Settings() const override { return m_settings; }
    int ShowErrorDialog(const CErrorLog&) override { return IDCONTINUE_ERRORS; }

protected:
    int ShowBox(const std::string&, const std::string&, unsigned type) override
    {
        unsigned buttons = type & kMessageBoxButtonsMask;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    }

private:
    HostSettings m_settings;
};
