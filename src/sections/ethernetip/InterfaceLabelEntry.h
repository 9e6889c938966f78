#pragma once
// InterfaceLabelN of [Ethernet Link Class]: the label of link interface N, at most 64
// characters, kept without its quotes, escape sequences as written. The entry's name is the
// label.

#include "sections/ethernetip/InterfaceEntry.h"

#include <memory>
#include <string>

class TextWriter;

// The label, copied by one assignment.
struct InterfaceLabelValues {
    std::string m_strLabel;

    bool operator==(const InterfaceLabelValues&) const = default;
};

class InterfaceLabelEntry : public InterfaceEntry, public InterfaceLabelValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    InterfaceLabelEntry();

    static constexpr size_t kMaxLength = 64;

    // The name, the label and the comments.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // A label is required and must be a valid STRING.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    void Write(TextWriter* file) const;

    // The first kMaxLength characters of label, or fewer where the cut would split an escape
    // sequence, so that the label still closes its quotes when written.
    static std::string Truncate(const std::string& label);
};
