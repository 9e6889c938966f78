#pragma once
// The host of the running program: message boxes are Qt message boxes owned by the main
// window, the status text goes to the main window's status bar, the settings are the
// application's, and a log is shown in the error dialog. The documents' own requests
// (dialogs, lists, windows) are answered by AppDocumentHost, built on this one.

#include "document/DocumentHost.h"
#include "model/ErrorLogMessage.h"

#include <functional>

class CMainFrame;
class QWidget;

class QtHost : public DocumentHost {
public:
    explicit QtHost(const HostSettings& settings) : m_settings(settings) {}

    // The window that owns the boxes and shows the status text; null before it exists.
    void SetMainFrame(CMainFrame* frame) { m_pMainFrame = frame; }

    void SetStatusText(const std::string& text) override;
    const HostSettings& Settings() const override { return m_settings; }
    int ShowErrorDialog(const CErrorLog& log) override;

    // Called with the message the user chose in the error dialog to go to it, once the dialog
    // has closed.
    std::function<void(const ErrorLogMessage&)> goToFinding;

protected:
    int ShowBox(const std::string& text, const std::string& caption, unsigned type) override;

    // The window that owns a box or dialog: the modal one in front, else the main window.
    QWidget* Owner() const;

private:
    const HostSettings& m_settings;
    CMainFrame* m_pMainFrame = nullptr;
};
