#pragma once
// Reads the text of a CIP path group by group. A path is written as two-digit hexadecimal
// byte groups separated by blanks, in which a word ("SLOT", a parameter keyword,
// "SYMBOL_ANSI") may stand for a value. The reader never looks past the end of the text.

#include <cstdint>
#include <string>
#include <string_view>

class EPathText {
public:
    // The text without white space at both ends.
    explicit EPathText(std::string_view text);

    bool Empty() const { return m_pos >= m_text.size(); }
    // The next group: the text up to the next white space (empty at the end).
    std::string_view Peek() const;
    // Removes the next group and the white space after it.
    void Drop();
    // True when the next group is two hexadecimal digits; its value goes to byte.
    bool PeekByte(uint8_t& byte) const;
    // What is left, as text.
    std::string Rest() const { return m_text.substr(m_pos); }
    // Puts a byte back in front of what is left, as "%02X %s".
    void PutBack(uint8_t byte);

    // Reads a group as a byte: exactly two characters that read as a hexadecimal number.
    static bool GroupToByte(std::string_view group, uint8_t& byte);

private:
    std::string m_text;
    size_t m_pos = 0;
};
