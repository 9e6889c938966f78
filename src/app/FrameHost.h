#pragma once
// What a document window (CChildFrame) and the windows that work on one (compare, find) ask of
// the documents of the running program: the host of their document, the program's clipboard,
// the width the user gave the tree pane, the other windows, the main window (as ShellWindow),
// and the folders the program remembers. The document integration implements it; the windows
// below it reach it only through this interface, so none of them depends on the integration.

#include <string>
#include <vector>

class CChildFrame;
class CopyBuffer;
class CTARNODoc;
class DocumentHost;
class Host;
class ShellWindow;

class FrameHost {
public:
    virtual ~FrameHost() = default;

    // The host of the documents the windows show.
    virtual DocumentHost& GetHost() = 0;
    // The application's host (its boxes have no document).
    virtual Host& AppHost() = 0;
    virtual CopyBuffer& GetCopyBuffer() = 0;
    // The main window, null while there is none (a window tested on its own).
    virtual ShellWindow* MainWindow() const = 0;

    // The document windows in the order they were opened, and the one of doc (or null).
    virtual const std::vector<CChildFrame*>& GetFrames() const = 0;
    virtual CChildFrame* FrameOf(const CTARNODoc* doc) const = 0;
    // A window was made, is about to close (after the save question), was destroyed.
    virtual void OnFrameCreated(CChildFrame* frame) = 0;
    virtual void OnFrameClosing(CChildFrame* frame) = 0;
    virtual void OnFrameDestroyed(CChildFrame* frame) = 0;

    // The width of the tree pane that the user set last by moving a window's divider, 0 while
    // the user has set none: new windows open with it.
    virtual int TreePaneWidth() const = 0;
    virtual void SetTreePaneWidth(int width) = 0;
    // The icon file imported last, where the next import starts; and the folder that was current
    // when the latest document was made.
    virtual std::string LastIconPath() const = 0;
    virtual void SetLastIconPath(const std::string& path) = 0;
    virtual std::string DocumentDirectory() const = 0;
};
