#pragma once
// What the main window asks of the application that owns it: the main window runs no command
// itself, it hands each to its owner (CTARNOApp implements this), so the window does not depend
// on the application's class.

#include <string>
#include <vector>

class DocumentCommands;
class Host;

class MainFrameOwner {
public:
    virtual ~MainFrameOwner() = default;

    // Runs one command of the menus, tool bar or accelerators; whether it can be used now.
    virtual void OnCommand(int commandId) = 0;
    virtual bool IsCommandEnabled(int commandId) const = 0;
    // The document integration (its step labels, notices and close question); null until it is
    // installed.
    virtual DocumentCommands* GetDocumentCommands() const = 0;
    // The recent-file list, first the latest.
    virtual const std::vector<std::string>& GetRecentFiles() const = 0;
    // Opens the file at path (a file dropped on the window).
    virtual void OpenEDS(const std::string& path) = 0;
    // The host that reports what a command throws.
    virtual Host& GetHost() = 0;
};
