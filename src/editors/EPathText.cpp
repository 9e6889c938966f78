/*
 * Walks a trimmed path text with one index, m_pos, which rests on the start of a group or at the
 * end. Peek finds the next group without moving, Drop steps over it and the white space behind it,
 * and GroupToByte judges whether a group is a byte.
 */
#include "editors/EPathText.h"

#include "model/NumberParsing.h"
#include "model/TextUtil.h"

#include <fmt/printf.h>

EPathText::EPathText(std::string_view text) : m_text(Trim(text)) {}

std::string_view EPathText::Peek() const
{
    std::string_view rest = std::string_view(m_text).substr(m_pos);
    size_t end = 0;
    while (end < rest.size() && !IsWhiteSpace(rest[end]))
        ++end;
    return rest.substr(0, end);
}

void EPathText::Drop()
{
    m_pos += Peek().size();
    while (m_pos < m_text.size() && IsWhiteSpace(m_text[m_pos]))
        ++m_pos;
}

bool EPathText::GroupToByte(std::string_view group, uint8_t& byte)
{
    if (group.size() != 2)
        return false;
    bool ok = true;
    uint32_t value = NumberParsing::ParseUInt32("0x" + std::string(group), ok);
    // "0x" and one blank or sign would read as a shorter number: both characters must be digits.
    if (!ok || NumberParsing::HexDigitValue(group[0]) < 0 || NumberParsing::HexDigitValue(group[1]) < 0)
        return false;
    byte = static_cast<uint8_t>(value);
    return true;
}

bool EPathText::PeekByte(uint8_t& byte) const
{
    return GroupToByte(Peek(), byte);
}

void EPathText::PutBack(uint8_t byte)
{
    // Rest() is evaluated before m_text is replaced, so m_pos has to go back to 0 afterwards.
    m_text = fmt::sprintf("%02X %s", byte, Rest());
    m_pos = 0;
}
