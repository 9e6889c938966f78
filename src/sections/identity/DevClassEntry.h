#pragma once
// One ClassN of [Device Classification]: a network or device classification in field 1,
// optionally followed by sub-classifications. A Safety classification of a Safety EDS has a
// fixed shape instead: "Safety", two reserved fields that stay empty (only their comments are
// kept), then the port instances, which name PortN entries of [Port].

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <memory>
#include <string>
#include <vector>

// The values of a ClassN, copied whole by one assignment.
struct DevClassEntryValues {
    // [0] comment before the keyword line, [1] comment behind it, then per field the comment
    // before, the value text as read and the comment behind.
    std::vector<std::string> m_fields;
    // The comments that stood before and behind the reserved fields of a Safety
    // classification.
    CommentPair m_reservedComments;
    // Per port instance: comment before, the instance number as decimal text (or empty),
    // comment behind.
    std::vector<std::string> m_portInstances;

    bool operator==(const DevClassEntryValues&) const = default;
};

class DevClassEntry : public Entry, public DevClassEntryValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // A ClassN with the stem "Class", no field and the kind word of a Class entry without
    // its entry kind (the section gives kind and N).
    DevClassEntry();

    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    const std::vector<std::string>* FieldArray() const override { return &m_fields; }

    // The number of fields of m_fields.
    int GetFieldCount() const;
    // The value text of field k (from 0), or empty.
    std::string GetFieldValue(int k) const;
    // Sets the fields to one field of value text, without comments.
    void SetSingleField(const std::string& value);
};
