#pragma once
// Where a save wrote each section and entry, noted as the text goes out: the lines of the file
// as saved, for the findings that name them. It stands between the writer and the sink that
// takes the text, passing every piece on, and reads the pieces once: the text the writers make
// is the format's, so a header stands on a line of its own and an entry's keyword comes first
// after the ";" of the entry before it. Quoted texts and comments are passed over; a quoted
// text ends at its line's end, as the reader has it.

#include "model/TextWriter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Section;

class WrittenLines : public TextSink {
public:
    struct Keyword {
        std::string keyword;
        uint32_t line = 0;
    };
    struct SectionLines {
        // As written between the brackets.
        std::string keyword;
        uint32_t line = 0;
        // In the order written.
        std::vector<Keyword> entries;
    };

    // next takes every piece on; null keeps nothing but the lines.
    explicit WrittenLines(TextSink* next = nullptr) : m_next(next) {}

    bool Put(std::string_view piece) override;

    const std::vector<SectionLines>& Sections() const { return m_sections; }

private:
    enum class State { BetweenEntries, Header, Keyword, Value, Quoted, Comment };

    TextSink* m_next;
    std::vector<SectionLines> m_sections;
    State m_state = State::BetweenEntries;
    // Where a comment or a quoted text returns to.
    State m_after = State::BetweenEntries;
    bool m_escaped = false;
    uint32_t m_line = 1;
    std::string m_word;
};

namespace ItemLines {

struct KeywordAt {
    std::string_view keyword;
    uint32_t line = 0;
};

// Gives section and its entries the lines of one file (from 1; line 0 for a section the file
// lacks). rows are the keywords of the section's entries in file order with their lines: a row
// is the entry its section finds by the keyword (Param05 finds Param5), a keyword the file
// repeats the next entry of that keyword. An entry no row is for (a part of a block, an entry
// the reader renumbered) takes the section's line, where the file has it.
void NoteSection(Section& section, uint32_t line, const std::vector<KeywordAt>& rows);

// After a save: every section and entry of sections takes the line the save wrote it on.
void NoteWritten(const std::vector<std::unique_ptr<Section>>& sections, const WrittenLines& lines);

}  // namespace ItemLines
