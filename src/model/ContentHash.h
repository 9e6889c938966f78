#pragma once
// A quick 64-bit hash of bytes given in pieces: it tells whether a file's bytes are still the
// ones seen before when its size and modification time say nothing (a rewrite in the same
// tick of a coarse clock, a tool that keeps the times), and whether a recovery file holds the
// text it was written with. Not a defence against anyone who means to collide; a change that
// is no attack changes the hash but for a chance of one in 2^64.

#include "model/TextWriter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class ContentHash : public TextSink {
public:
    bool Put(std::string_view piece) override
    {
        Add(piece);
        return true;
    }
    void Add(std::string_view bytes);
    // The hash of everything added so far.
    uint64_t Value() const;

    static uint64_t Of(std::string_view bytes);

private:
    // Two lanes of eight bytes each, so that the multiplications of one block overlap.
    static constexpr size_t kBlock = 16;
    void Block(const unsigned char* bytes);

    uint64_t m_lanes[2] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull};
    uint64_t m_length = 0;
    unsigned char m_pending[kBlock] = {};
    size_t m_pendingSize = 0;
};
