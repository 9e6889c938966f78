#pragma once
// IANA_Port_AdminN of [TCP/IP Interface Class]: the IANA ports and protocols of the device's
// TCP/IP interface, one set of five fields per port (Port Name, Port Number, Port Protocol,
// default Admin State, Admin Capability), in the order of the file and of the user's additions.

#include "model/Entry.h"
#include "model/KeywordLines.h"
#include "model/OwnedCopies.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TextWriter;

// One port: its five field texts and the comments of its fields, joined in field order (the
// comments before go before the set's line, those behind behind it).
struct IANAPortAdminSet {
    static constexpr int kFields = 5;

    std::array<std::string, kFields> m_fields;
    CommentPair m_comments;

    std::string& PortName() { return m_fields[0]; }
    std::string& PortNumber() { return m_fields[1]; }
    std::string& PortProtocol() { return m_fields[2]; }
    std::string& AdminState() { return m_fields[3]; }
    std::string& AdminCapability() { return m_fields[4]; }

    bool operator==(const IANAPortAdminSet&) const = default;
};

// The sets and the keyword's comments, copied whole by one assignment.
struct IANAPortAdminValues {
    CommentPair m_keywordComments;
    OwnedList<IANAPortAdminSet> m_fieldSets;

    bool operator==(const IANAPortAdminValues&) const = default;
};

class IANAPORTADMIN : public Entry, public IANAPortAdminValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    IANAPORTADMIN();

    // The label written behind a set line that has no comment of its own.
    static constexpr const char* kSetLabel = "Port Name, Number, Protocol, AdminState, AdminCapability";

    // The name, the keyword comments and every set with its comments.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // Per set: every value is required; Admin State must be 0 or 1 and Admin Capability a
    // number from 0 to 255 (both normalised in place); a value that would not read back as one
    // field cannot be written.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // One line per set; an entry without sets as "KEY = ;".
    void Write(TextWriter* file) const;

    // Whether an Admin Capability text (trimmed and upper-cased) is a number from 0 to 255:
    // decimal, or binary or hexadecimal behind a "0B" or "0X" at its start.
    static bool IsValidAdminCapability(const std::string& text);
};
