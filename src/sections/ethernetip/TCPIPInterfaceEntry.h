#pragma once
// The keyword entry of [TCP/IP Interface Class]: the object class values of the TCP/IP
// Interface object. Its revision number follows the Revision text wherever that comes from
// (file, form, paste): the numbered entries of the section need revision 2 or higher.

#include "sections/objectclass/ObjectClassEntry.h"

#include <cstdint>
#include <memory>
#include <string_view>

class TCPIPInterfaceEntry : public ObjectClassEntry {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // The Revision text read as a decimal or "0x" number; 0 for any other text.
    uint32_t GetClassRevision() const { return RevisionNumber(m_strRevision); }

    static uint32_t RevisionNumber(std::string_view text);
};
