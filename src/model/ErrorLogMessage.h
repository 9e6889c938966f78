#pragma once

#include <string>

// 0 error, 1 warning. Checkers answer -1 when they have no message.
enum ErrorSeverity : int {
    ES_Error = 0,
    ES_Warning = 1,
};

// One record of an error log.
struct ErrorLogMessage {
    int m_nSeverity = ES_Error;
    std::string m_strText;
    int m_nCode = 0;
};
