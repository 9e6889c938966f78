#pragma once
// The EDS file CRC of a text given in pieces, as a writer hands them over: every line but the
// first EDSFileCRC line (blanks may lead it), from its own start value and not inverted at the
// end. No piece is kept, so a file of any size is summed in one pass without being held.

#include "model/Section.h"
#include "model/SectionKindHooks.h"
#include "model/TextWriter.h"

#include <cstdint>
#include <string>
#include <string_view>

class EDSFileCRC : public TextSink {
public:
    bool Put(std::string_view piece) override;
    // The CRC of everything put so far.
    uint32_t Value() const { return m_crc; }

    // The CRC of a whole text.
    static uint32_t Of(std::string_view text);

private:
    // Where in its line the text put last ends. A line counts from its first byte on, as if
    // kept; once it proves to be the EDSFileCRC line, the CRC goes back to its start.
    enum class Line { Blanks, Keyword, Kept, Left };

    void StartLine();

    uint32_t m_crc = 0xFDFDFDFD;
    uint32_t m_crcAtLineStart = 0xFDFDFDFD;
    Line m_line = Line::Blanks;
    // Of the keyword, how many characters the line has matched.
    size_t m_matched = 0;
    bool m_lineLeftOut = false;
};

// Puts back, when it goes, the CRC that [File] (file, or nothing) holds when it is made: for texts
// written with another CRC than the one stored (the bytes of a save built for a look at them or
// for a recovery copy, the pieces that find where the CRC's digits go), so that the document
// stays as the user left it.
class StoredCRCPutBack {
public:
    explicit StoredCRCPutBack(Section* file) : m_file(file)
    {
        if (m_file)
            m_stored = HooksOf(*m_file).edsFileCRC(*m_file);
    }
    ~StoredCRCPutBack()
    {
        if (m_file)
            HooksOf(*m_file).setEDSFileCRC(*m_file, m_stored);
    }
    StoredCRCPutBack(const StoredCRCPutBack&) = delete;
    StoredCRCPutBack& operator=(const StoredCRCPutBack&) = delete;

private:
    Section* m_file;
    std::string m_stored;
};
