#pragma once
// The keyword entry of [TCP/IP Interface Class]: the object class values of the TCP/IP
// Interface object. Its revision number follows the Revision text wherever that comes from
// (file, form, paste): the numbered entries of the section need revision 2 or higher.

#include "sections/objectclass/ObjectClassEntry.h"

#include <cstdint>
#include <string_view>

class TCPIPInterfaceEntry : public ObjectClassEntry {
public:
    // The Revision text read as a decimal or "0x" number; 0 for any other text.
    uint32_t GetClassRevision() const override { return RevisionNumber(m_strRevision); }

    static uint32_t RevisionNumber(std::string_view text);
};
