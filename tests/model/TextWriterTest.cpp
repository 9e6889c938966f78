#include "model/KeywordLines.h"
#include "model/TextWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Appends of every small size (the inline copies) and of large ones, across the buffer's growth
// from nothing through its ready room and its string's capacity, with the text looked at (which
// gives up the room) and room reserved between them: the buffer always holds what a string
// given the same appends holds, and hands it over whole.
TEST(TextWriterTest, ABufferHoldsWhatWasAppendedAcrossItsGrowth)
{
    std::string source;
    for (int i = 0; i < 200; ++i)
        source += static_cast<char>('a' + i % 26);
    TextBuffer buffer;
    std::string expected;
    for (int round = 0; round < 3; ++round) {
        for (size_t step = 0; step < 3000; ++step) {
            const size_t size = step % 41 == 40 ? 100 + step % 100 : step % 41;
            const std::string_view text = std::string_view(source).substr(step % 7, size);
            switch (step % 5) {
            case 0:
                buffer.append(text.data(), text.size());
                expected.append(text);
                break;
            case 1:
                buffer += text;
                buffer += '|';
                expected += text;
                expected += '|';
                break;
            case 2:
                buffer.append(size, ' ');
                expected.append(size, ' ');
                break;
            case 3:
                TextBuffer::CopyBytes(buffer.Extend(size), text.data(), size);
                expected.append(text);
                break;
            default:
                buffer.AppendNumber(step * 1234567);
                expected += std::to_string(step * 1234567);
                break;
            }
            if (step % 997 == 0) {
                ASSERT_EQ(buffer.Text(), expected) << round << ' ' << step;
            }
            if (step % 1499 == 0)
                buffer.reserve(buffer.size() + step * 10);
        }
        ASSERT_EQ(buffer.View(), expected) << round;
        if (round == 1) {
            buffer.Truncate(expected.size() / 2);
            expected.resize(expected.size() / 2);
            EXPECT_EQ(buffer.Text(), expected);
        }
        if (round == 0) {
            EXPECT_EQ(buffer.Take(), expected);
            EXPECT_TRUE(buffer.empty());
            expected.clear();
        }
    }
    for (const int64_t number : std::initializer_list<int64_t>{0, 9, 10, -1, 4294967295, INT64_MIN, INT64_MAX}) {
        buffer.clear();
        buffer.AppendNumber(number);
        EXPECT_EQ(buffer.View(), std::to_string(number));
    }
    buffer.clear();
    buffer.AppendNumber(UINT64_MAX);
    EXPECT_EQ(buffer.View(), std::to_string(UINT64_MAX));
}

// A text composed where it is written ends up as the same text written whole: line feeds become
// CR LF, carriage returns go only when asked to, and the count of bytes written agrees.
TEST(TextWriterTest, ComposedTextIsWrittenAsTheWholeText)
{
    struct Case {
        std::string text;
        bool dropCarriageReturns;
        std::string written;
    };
    const Case cases[] = {
        {"", false, ""},
        {"        Key = 1;", true, "        Key = 1;"},
        {"a\nb", false, "a\r\nb"},
        {"a\nb\n", true, "a\r\nb\r\n"},
        {"a\rb", false, "a\rb"},
        {"a\rb", true, "ab"},
        {"a\r\nb\r", true, "a\r\nb"},
        {"\"x\\n\"\n                \"y\"", true, "\"x\\n\"\r\n                \"y\""},
    };
    for (const Case& c : cases) {
        TextWriter whole;
        whole.Write("head ");
        const size_t wholeCount =
            c.dropCarriageReturns ? whole.WriteWithoutCarriageReturns(c.text) : (whole.Write(c.text), c.text.size());
        TextWriter composed;
        composed.Write("head ");
        // Composed in two pieces, as the writers put a line together.
        const size_t half = c.text.size() / 2;
        const size_t count = composed.WriteComposed(
            [&](std::string& text) {
                text += c.text.substr(0, half);
                text += c.text.substr(half);
            },
            c.dropCarriageReturns);
        EXPECT_EQ(composed.Data(), "head " + c.written) << c.text;
        EXPECT_EQ(composed.Data(), whole.Data()) << c.text;
        EXPECT_EQ(count, wholeCount) << c.text;
        // The same composed in the writer's own buffer.
        TextWriter inPlace;
        inPlace.Write("head ");
        const size_t inPlaceCount = inPlace.WriteComposed(
            [&](TextBuffer& text) {
                text += c.text.substr(0, half);
                text += c.text.substr(half);
            },
            c.dropCarriageReturns);
        EXPECT_EQ(inPlace.Data(), whole.Data()) << c.text;
        EXPECT_EQ(inPlaceCount, wholeCount) << c.text;
    }
}

// Whatever stands before a composed text (line ends too) and wherever in it a line feed or a
// carriage return stands, near a 16-byte boundary above all, it is written as the text given whole.
TEST(TextWriterTest, ALineBreakAnywhereInAComposedTextIsFound)
{
    for (size_t before = 0; before <= 34; before += 2) {
        std::string head(before, 'h');
        for (size_t at = 1; at < before; at += 7)
            head.replace(at - 1, 2, "\r\n");
        for (size_t length = 0; length <= 40; ++length) {
            for (size_t at = 0; at <= length; ++at) {
                for (const char mark : {'\n', '\r'}) {
                    std::string text(length, 'x');
                    if (at < length)
                        text[at] = mark;
                    TextWriter whole;
                    whole.Write(head);
                    whole.WriteWithoutCarriageReturns(text);
                    TextWriter composed;
                    composed.Write(head);
                    composed.WriteComposed([&](TextBuffer& line) { line += text; }, true);
                    ASSERT_EQ(composed.Data(), whole.Data()) << before << ' ' << length << ' ' << at;
                }
            }
        }
    }
}

// A line composed in place is written as the same line given whole, with its comments.
TEST(TextWriterTest, ComposedLineMatchesWrittenLine)
{
    const std::string lines[] = {"                1,", "                \"a\"\n                \"b\",", "        Key\r =",
                                 ""};
    for (const std::string& line : lines) {
        for (const char* behind : {"", "note", "one\r\ntwo"}) {
            TextWriter given;
            const int givenLength = KeywordLines::WriteLine(&given, "above", line, behind);
            TextWriter composed;
            const int composedLength = KeywordLines::WriteComposedLine(
                &composed, "above", [&](std::string& text) { text += line; }, behind);
            EXPECT_EQ(composed.Data(), given.Data()) << line << behind;
            EXPECT_EQ(composedLength, givenLength) << line << behind;
        }
    }
}

// A writer with a sink hands the text over in pieces as lines end: joined, they are the text a
// writer without one builds, and the writer never holds much more than a piece. After the
// sink fails it is given nothing more, and Finish says so.
TEST(TextWriterTest, ASinkTakesTheTextInPiecesOfBoundedSize)
{
    struct Pieces : TextSink {
        std::vector<std::string> taken;
        size_t failAt = SIZE_MAX;
        bool Put(std::string_view piece) override
        {
            taken.emplace_back(piece);
            return taken.size() < failAt;
        }
    };
    const std::string line = "        Key = \"a\nb\";";
    const std::string huge(3 * TextWriter::kPieceSize, 'h');
    auto writeAll = [&](TextWriter& writer, size_t& mostHeld) {
        mostHeld = 0;
        for (int i = 0; i < 20000; ++i) {
            if (i % 3 == 0)
                writer.Write(line);
            else
                KeywordLines::WriteComposedLine(&writer, "", [&](std::string& text) { text += line; }, "behind");
            writer.EndLine();
            mostHeld = std::max(mostHeld, writer.Data().size());
        }
        writer.WriteWithoutCarriageReturns(huge + "\r\n" + line);
    };
    size_t held = 0;
    TextWriter whole;
    writeAll(whole, held);

    Pieces pieces;
    TextWriter piecewise(&pieces);
    writeAll(piecewise, held);
    EXPECT_TRUE(piecewise.Finish());
    EXPECT_TRUE(piecewise.Data().empty());
    EXPECT_LT(held, TextWriter::kPieceSize + 2 * line.size() + 64);
    EXPECT_GT(pieces.taken.size(), whole.Data().size() / TextWriter::kPieceSize / 2);
    std::string joined;
    for (const std::string& piece : pieces.taken)
        joined += piece;
    EXPECT_EQ(joined, whole.Data());

    Pieces failing;
    failing.failAt = 2;
    TextWriter refused(&failing);
    writeAll(refused, held);
    EXPECT_FALSE(refused.Finish());
    EXPECT_EQ(failing.taken.size(), 2u);
}

// A writer with a sink and a room smaller than a piece (a small file's save, sized by the text
// it was read from) hands the room over once it is nearly full rather than growing it; a tiny
// room still goes out in pieces of at least kSmallestPiece. Joined, the pieces are the text.
TEST(TextWriterTest, ASmallRoomIsHandedOverWhenNearlyFullRatherThanGrown)
{
    struct Pieces : TextSink {
        std::vector<std::string> taken;
        bool Put(std::string_view piece) override
        {
            taken.emplace_back(piece);
            return true;
        }
    };
    const std::string line = "        Keyword = \"a value of some length\";";
    struct Case {
        size_t room;
        size_t mostHeld;
        size_t leastPieces;
    };
    for (const Case& c : {Case{4000, 4000, 3}, Case{10, TextWriter::kSmallestPiece + line.size() + 2, 3},
                          Case{0, TextWriter::kPieceSize + TextWriter::kLineRoom, 1}}) {
        TextWriter whole;
        Pieces pieces;
        TextWriter piecewise(&pieces);
        piecewise.ReserveFor(c.room);
        size_t held = 0;
        for (int i = 0; i < 300; ++i) {
            whole.Write(line);
            whole.EndLine();
            piecewise.Write(line);
            piecewise.EndLine();
            held = std::max(held, piecewise.Data().size());
        }
        EXPECT_TRUE(piecewise.Finish());
        EXPECT_LE(held, c.mostHeld) << c.room;
        EXPECT_GE(pieces.taken.size(), c.leastPieces) << c.room;
        for (size_t i = 0; i + 1 < pieces.taken.size(); ++i)
            EXPECT_GE(pieces.taken[i].size(), TextWriter::kSmallestPiece) << c.room;
        std::string joined;
        for (const std::string& piece : pieces.taken)
            joined += piece;
        EXPECT_EQ(joined, whole.Data()) << c.room;
    }
}

}  // namespace
