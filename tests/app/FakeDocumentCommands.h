/*
 * Calls to open, create or run a command are appended to public lists in the order they arrive,
 * for a test to compare afterwards. The answers come from fields the test may set beforehand; by
 * default commands are enabled and closing is allowed.
 */
#pragma once
// A document integration for tests: it records what the shell asks of it.

#include "app/DocumentCommands.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class FakeDocumentCommands : public DocumentCommands {
public:
    void OpenEDSFile(const std::string& path, const std::string& fileName) override
    {
        opened.push_back({path, fileName});
        // Runs after the call is recorded, so the hook already finds it in the list. Calling an
        // empty std::function would throw.
        if (onOpen)
            onOpen(path);
    }
    void CreateNewEDS(NetworkType type, bool safety, const std::string& name) override
    {
        created.push_back({type, safety, name});
    }
    bool OnCommand(int commandId) override
    {
        commands.push_back(commandId);
        if (onCommand)
            onCommand(commandId);
        // Handled whatever the id, even one in the disabled set.
        return true;
    }
    bool IsCommandEnabled(int commandId) const override { return disabled.count(commandId) == 0; }
    void OnDisplayNamesChanged() override { ++displayNamesChanged; }
    bool CanCloseMainWindow() override
    {
        ++closeQuestions;
        return mayClose;
    }

    struct Opened {
        std::string path;
        std::string fileName;
    };
    struct Created {
        NetworkType edsType;
        bool safety;
        std::string name;
    };
    std::vector<Opened> opened;
    std::vector<Created> created;
    std::vector<int> commands;
    std::set<int> disabled;
    std::function<void(int)> onCommand;
    std::function<void(const std::string&)> onOpen;
    int displayNamesChanged = 0;
    int closeQuestions = 0;
    bool mayClose = true;
};
