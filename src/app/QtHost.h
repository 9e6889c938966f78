#pragma once
// The host of the running program: message boxes are Qt message boxes owned by the main
// window, the status text goes to the main window's status bar, the settings are the
// application's, and a log is shown in the error dialog. The documents' own requests
// (dialogs, lists, windows) are answered by AppDocumentHost, built on this one.

#include "document/DocumentHost.h"
#include "model/ErrorLogMessage.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ShellWindow;
class QWidget;

class QtHost : public DocumentHost {
public:
    explicit QtHost(const HostSettings& settings) : m_settings(settings) {}

    // The window that owns the boxes and shows the status text; null before it exists.
    void SetMainFrame(ShellWindow* frame) { m_pMainFrame = frame; }

    void SetStatusText(const std::string& text) override;
    const HostSettings& Settings() const override { return m_settings; }
    int ShowErrorDialog(const CErrorLog& log) override;

    // While into is set, the message boxes show nothing: their texts are kept in it and each
    // answers as a user who declines would (No, Cancel; OK where that is all it offers). A
    // command that edits many places at once (Replace All) collects the refusals of the forms so
    // instead of stopping at a box for each. Answers the catcher set before.
    std::vector<std::string>* CatchMessages(std::vector<std::string>* into)
    {
        std::vector<std::string>* before = m_pCaught;
        m_pCaught = into;
        return before;
    }

    // Called with the message the user chose in the error dialog to go to it, once the dialog
    // has closed.
    std::function<void(const ErrorLogMessage&)> goToFinding;

    // The computer's clock (Host::LocalNow), or the moment a test fixed with FixClock: a test
    // of the dates a window writes then knows them (an empty moment is a clock that cannot be
    // read).
    std::optional<std::tm> LocalNow() const override { return m_clockFixed ? m_fixedClock : Host::LocalNow(); }
    void FixClock(std::optional<std::tm> moment)
    {
        m_fixedClock = moment;
        m_clockFixed = true;
    }

protected:
    int ShowBox(const std::string& text, const std::string& caption, unsigned type) override;

    // The window that owns a box or dialog: the modal one in front, else the main window.
    QWidget* Owner() const;

private:
    const HostSettings& m_settings;
    ShellWindow* m_pMainFrame = nullptr;
    std::vector<std::string>* m_pCaught = nullptr;
    std::optional<std::tm> m_fixedClock;
    bool m_clockFixed = false;
};
