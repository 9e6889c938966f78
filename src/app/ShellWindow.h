#pragma once
// What the shell's windows and hosts tell the main window, or ask of it: the document windows
// and the program's host sit below the main window and reach it only through this interface
// (CMainFrame implements it), so none of them depends on the main window's class.

#include <string>

class QAction;
class QMdiSubWindow;
class QSize;
class QWidget;

class ShellWindow {
public:
    virtual ~ShellWindow() = default;

    // The main window itself, as the owner of boxes and dialogs.
    virtual QWidget* Window() = 0;
    // The message pane of the status bar.
    virtual void SetStatusText(const std::string& text) = 0;
    // What the commands can do changed (a new selection, a key about to run one): the actions
    // are enabled or greyed out again from the document in front.
    virtual void UpdateCommandStates() = 0;
    // The document in front changed its title or its state: the menus and the title follow.
    virtual void UpdateMenus() = 0;
    virtual void UpdateTitle() = 0;
    // The action of a command id, or null.
    virtual QAction* GetAction(int commandId) const = 0;
    // A document window that is not maximised grows to show content, as far as the area allows.
    virtual void FitDocumentWindow(QMdiSubWindow* window, const QSize& content) = 0;
};
