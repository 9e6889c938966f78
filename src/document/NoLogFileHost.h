#pragma once
// A document host that reports the messages of a verification itself (the command-line
// checker): verification writes no log file for its documents, and a load moves none. A host
// says so by deriving from this beside DocumentHost.

class NoLogFileHost {
public:
    virtual ~NoLogFileHost() = default;
};
