#include "model/ContentHash.h"

#include <bit>
#include <cstring>

namespace {

constexpr uint64_t kMultipliers[2] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full};

uint64_t Word(const unsigned char* bytes)
{
    // The bytes in the order they stand (the first the lowest), whatever the machine's own
    // order: one load, not eight.
    uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

uint64_t Mix(uint64_t value)
{
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDull;
    value ^= value >> 33;
    value *= 0xC4CEB9FE1A85EC53ull;
    value ^= value >> 33;
    return value;
}

}  // namespace

void ContentHash::Block(const unsigned char* bytes)
{
    for (int lane = 0; lane < 2; ++lane) {
        uint64_t value = (m_lanes[lane] ^ Word(bytes + 8 * lane)) * kMultipliers[lane];
        m_lanes[lane] = value ^ (value >> 29);
    }
}

void ContentHash::Add(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    size_t size = text.size();
    m_length += size;
    if (m_pendingSize > 0) {
        const size_t taken = std::min(size, kBlock - m_pendingSize);
        std::memcpy(m_pending + m_pendingSize, bytes, taken);
        m_pendingSize += taken;
        bytes += taken;
        size -= taken;
        if (m_pendingSize < kBlock)
            return;
        Block(m_pending);
        m_pendingSize = 0;
    }
    for (; size >= kBlock; bytes += kBlock, size -= kBlock)
        Block(bytes);
    std::memcpy(m_pending, bytes, size);
    m_pendingSize = size;
}

uint64_t ContentHash::Value() const
{
    // The bytes left over, padded with zeros, and the length, which tells the padding from
    // bytes of zero.
    unsigned char last[kBlock] = {};
    std::memcpy(last, m_pending, m_pendingSize);
    ContentHash copy = *this;
    copy.Block(last);
    return Mix(copy.m_lanes[0] ^ Mix(copy.m_lanes[1] ^ m_length));
}

uint64_t ContentHash::Of(std::string_view bytes)
{
    ContentHash hash;
    hash.Add(bytes);
    return hash.Value();
}
