#pragma once

#include <cstdint>
#include <string>

// 0 error, 1 warning. Checkers answer -1 when they have no message.
enum ErrorSeverity : int {
    ES_Error = 0,
    ES_Warning = 1,
};

// The item a message belongs to, as the check had it when the message was added: the keyword
// of the section as written (without brackets) and the keyword of the entry, each empty when the
// message is about something larger (a message about one of the keywords that a section holds
// in its own keyword entry, as [File] does, belongs to the section); the line of the file (from
// 1) where the entry, or else the section, begins, 0 when unknown.
struct ErrorLocation {
    std::string section;
    std::string keyword;
    uint32_t line = 0;
};

// One record of an error log.
struct ErrorLogMessage {
    int m_nSeverity = ES_Error;
    std::string m_strText;
    int m_nCode = 0;
    ErrorLocation m_location;
};
