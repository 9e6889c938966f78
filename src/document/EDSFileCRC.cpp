/*
 * Sums a text piece by piece with a table-driven CRC, leaving out the first line that begins,
 * after blanks, with the keyword. Put classifies each line as it reads, and the members carry that
 * state between calls, so a keyword split over two pieces is still found. Bytes are summed at once
 * and taken back if the line proves to be the one left out.
 */
#include "document/EDSFileCRC.h"

#include "model/TextUtil.h"

#include <array>
#include <cstring>

namespace {

constexpr std::string_view kKeyword = "EDSFileCRC";

// Each entry holds the result of eight single-bit steps for one byte value, so Update needs one
// lookup per byte.
constexpr std::array<uint32_t, 256> kCRCTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        table[i] = value;
    }
    return table;
}();

uint32_t Update(uint32_t crc, const char* at, const char* end)
{
    for (; at != end; ++at)
        crc = (crc >> 8) ^ kCRCTable[(crc ^ static_cast<unsigned char>(*at)) & 0xFF];
    return crc;
}

}  // namespace

bool EDSFileCRC::Put(std::string_view piece)
{
    const char* at = piece.data();
    const char* const end = at + piece.size();
    // Once the line is left out, every byte counts.
    while (at != end && !m_lineLeftOut) {
        if (m_line == Line::Kept || m_line == Line::Left) {
            // Whether the line is kept or left out is known already: no need to look at its bytes one by one.
            const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
            const char* stop = lineEnd ? lineEnd + 1 : end;
            if (m_line == Line::Kept)
                m_crc = Update(m_crc, at, stop);
            at = stop;
            if (!lineEnd)
                break;
            // The sum already stands at the line's start, so its bytes are just skipped, newline
            // included. If the piece ends first, the next Put goes on skipping.
            if (m_line == Line::Left) {
                m_lineLeftOut = true;
                break;
            }
            StartLine();
            continue;
        }
        const char c = *at++;
        m_crc = Update(m_crc, &c, &c + 1);
        if (c == '\n') {
            StartLine();
            continue;
        }
        if (m_line == Line::Blanks && IsWhiteSpace(c))
            continue;
        if (c != kKeyword[m_matched]) {
            m_line = Line::Kept;
            continue;
        }
        m_line = Line::Keyword;
        if (++m_matched == kKeyword.size()) {
            // Takes back the leading blanks and the keyword, which were summed before the line was
            // recognised.
            m_crc = m_crcAtLineStart;
            m_line = Line::Left;
        }
    }
    m_crc = Update(m_crc, at, end);
    return true;
}

void EDSFileCRC::StartLine()
{
    m_line = Line::Blanks;
    m_matched = 0;
    m_crcAtLineStart = m_crc;
}

uint32_t EDSFileCRC::Of(std::string_view text)
{
    EDSFileCRC crc;
    crc.Put(text);
    return crc.Value();
}
