#pragma once
// The target of the section writers: the whole file is built in memory and written in one
// go by the save. Every "\n" written becomes CR LF, as a text-mode file on the platform the
// format comes from would write it; the writers remove carriage returns of stored texts
// before they write a line.

#include <algorithm>
#include <string>
#include <string_view>

class TextWriter {
public:
    void Write(std::string_view text) { Append(text, false); }

    // Writes text without its carriage returns (a stored text's would double the line end
    // the writer makes); answers how many bytes of text were written.
    size_t WriteWithoutCarriageReturns(std::string_view text) { return Append(text, true); }

    const std::string& Data() const { return m_data; }
    std::string Take() { return std::move(m_data); }
    void Clear() { m_data.clear(); }

private:
    // Appends text a line at a time, so that a huge text costs a few copies per byte.
    size_t Append(std::string_view text, bool dropCarriageReturns)
    {
        // A huge text gets room for all of it at once (every line feed becomes two bytes),
        // and for half as much again of what follows: room not yet written costs nothing.
        if (m_data.capacity() - m_data.size() < text.size()) {
            size_t needed = m_data.size() + text.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
            m_data.reserve(needed + needed / 2);
        }
        size_t dropped = 0;
        size_t start = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c != '\n' && (c != '\r' || !dropCarriageReturns))
                continue;
            m_data.append(text.data() + start, i - start);
            if (c == '\n')
                m_data.append("\r\n", 2);
            else
                ++dropped;
            start = i + 1;
        }
        m_data.append(text.data() + start, text.size() - start);
        return text.size() - dropped;
    }

    std::string m_data;
};
