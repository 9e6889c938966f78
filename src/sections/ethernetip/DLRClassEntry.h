#pragma once
// The keyword entry of [DLR Class]: the object class values and the two capabilities of the
// Device Level Ring object, Ring_Supervisor_Capable and Redunant_Gateway_Capable (the file's
// spelling, one d short), each Yes, No or not given, with their comments.

#include "sections/objectclass/ObjectClassEntry.h"

#include <array>
#include <memory>
#include <string>

// Both capabilities with their comments, copied whole by one assignment.
struct DLRClassValues {
    // -1 not given (nothing written), 1 Yes, any other value No.
    int m_nRingSupervisorCapable = -1;
    int m_nRedundantGatewayCapable = -1;
    // [0] Ring_Supervisor_Capable, [1] Redunant_Gateway_Capable.
    std::array<CommentPair, 2> m_capabilityComments;

    bool operator==(const DLRClassValues&) const = default;
};

class DLRClassEntry : public ObjectClassEntry, public DLRClassValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // The object class values and both capabilities with their comments.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
};
