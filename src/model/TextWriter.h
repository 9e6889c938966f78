#pragma once
// The target of the section writers: the whole file is built in memory and written in one
// go by the save. Every "\n" written becomes CR LF, as a text-mode file on the platform the
// format comes from would write it; the writers remove carriage returns of stored texts
// before they write a line.

#include <string>
#include <string_view>

class TextWriter {
public:
    void Write(std::string_view text)
    {
        for (char c : text) {
            if (c == '\n')
                m_data += '\r';
            m_data += c;
        }
    }

    const std::string& Data() const { return m_data; }
    std::string Take() { return std::move(m_data); }
    void Clear() { m_data.clear(); }

private:
    std::string m_data;
};
