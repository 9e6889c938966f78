#pragma once
// The message list of one load, one verification or one form commit. Checks add to it;
// its owner shows it in the error dialog and, after a verification, writes the log file.

#include "model/ErrorLogMessage.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Entry;
class Host;
class Section;

class CErrorLog {
public:
    // With optionExpertMode set (the Option_ExpertMode setting), warnings are dropped.
    explicit CErrorLog(int optionExpertMode = 0) : m_nOptionExpertMode(optionExpertMode) {}
    virtual ~CErrorLog() = default;

    // 1 while a file is loaded (the error dialog then offers only Continue), else 0.
    int m_nMode = 0;

    // While a scope lives, the messages added belong to its item: a section, or an entry of it
    // (ErrorLogMessage::m_location). A check that walks items opens one for each; scopes nest,
    // and one for a null log does nothing.
    class ItemScope {
    public:
        ItemScope(CErrorLog* log, const Section& section, const Entry* entry = nullptr);
        ~ItemScope();
        ItemScope(const ItemScope&) = delete;
        ItemScope& operator=(const ItemScope&) = delete;

    private:
        CErrorLog* m_pLog;
        const Section* m_pOuterSection = nullptr;
        const Entry* m_pOuterEntry = nullptr;
    };

    void AddMessage(int severity, const std::string& text, int code = 0);
    // The record at index, or null at or past the end.
    const ErrorLogMessage* GetAt(int index) const;
    // The item of the scope the record at index was added in: its section (null outside every
    // scope) and its entry (null for a message of the section). Unlike the record's location,
    // which names them, these tell apart two items of one name and follow an item renamed.
    struct Item {
        const Section* section = nullptr;
        const Entry* entry = nullptr;
    };
    Item ItemAt(int index) const;
    // The number of records of that severity; 3 asks for all records.
    int GetCount(int severity) const;

    // Shows the error dialog through the host: IDCONTINUE_ERRORS or IDCANCEL.
    int ShowDialog(Host& host) const;

    // The text of the log file, lines ended by "\n" (the file has CR LF): the header with
    // the given local date ("%m-%d-%Y") and time ("HH:MM:SS"), then one line per error or
    // warning.
    std::string FormatLogFile(const std::string& date, const std::string& time) const;

    // Writes "TARNO.log" into directory (the current directory when empty) with the
    // current local date and time. On success logPath receives the full path of the file;
    // on failure it is left empty and the failure is told through the host.
    bool WriteLogFile(const std::string& documentName, std::string& logPath, Host& host,
                      const std::string& directory = {}) const;

private:
    int m_nOptionExpertMode = 0;
    std::vector<std::unique_ptr<ErrorLogMessage>> m_messages;
    // The item of each record, in step with m_messages.
    std::vector<Item> m_items;
    // The item of the innermost scope.
    const Section* m_pSection = nullptr;
    const Entry* m_pEntry = nullptr;
};
