#include "model/ByteScan.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

bool HoldsLineBreakOrQuote(std::string_view text)
{
    return ByteScan::HoldsAny<'\r', '\n', '"'>(text);
}

// size letters with the bytes sought just before and behind them ('"' and a line feed), in a
// buffer allocated to its size, so that a sanitizer build sees any read beyond it.
std::unique_ptr<char[]> GuardedLetters(size_t size)
{
    std::unique_ptr<char[]> buffer(new char[size + 2]);
    buffer[0] = '"';
    buffer[size + 1] = '\n';
    for (size_t i = 1; i <= size; ++i)
        buffer[i] = static_cast<char>('a' + i % 26);
    return buffer;
}

// Every length up to three blocks, with each byte sought at each place of the text: the short
// forms (one to three, four to seven, eight to fifteen bytes) and the blocks with their
// overlapping last one each find it, and find nothing in a text without it. The text is a
// view into a buffer whose bytes just before and behind it are the bytes sought, which no
// answer may count; the buffer is allocated to its size, so a sanitizer build sees any read
// beyond it.
TEST(ByteScanTest, FindsEachByteAtEachPlaceAndNothingOutsideTheText)
{
    for (size_t size = 0; size <= 48; ++size) {
        const std::unique_ptr<char[]> buffer = GuardedLetters(size);
        const std::string_view text(buffer.get() + 1, size);
        EXPECT_FALSE(HoldsLineBreakOrQuote(text)) << "size " << size;
        for (size_t at = 0; at < size; ++at) {
            for (char sought : {'\r', '\n', '"'}) {
                const char kept = buffer[at + 1];
                buffer[at + 1] = sought;
                EXPECT_TRUE(HoldsLineBreakOrQuote(text)) << "size " << size << " at " << at;
                buffer[at + 1] = kept;
            }
        }
    }
}

// The same buffers for the search of the first place: from every start, the first of the bytes
// sought at or after it (two planted, so that the first one must win), or the size when none
// is left; the bytes around the text are never found.
TEST(ByteScanTest, FindsTheFirstSoughtByteFromEveryStart)
{
    const auto find = [](std::string_view text, size_t pos) { return ByteScan::FindFirstOf<'\r', '\n', '"'>(text, pos); };
    for (size_t size = 0; size <= 48; ++size) {
        const std::unique_ptr<char[]> buffer = GuardedLetters(size);
        const std::string_view text(buffer.get() + 1, size);
        for (size_t pos = 0; pos <= size; ++pos)
            EXPECT_EQ(find(text, pos), size) << "size " << size << " from " << pos;
        for (size_t at = 0; at < size; ++at) {
            const char kept = buffer[at + 1];
            buffer[at + 1] = "\r\n\""[at % 3];
            const size_t second = (at + 17) % size;
            const char keptSecond = buffer[second + 1];
            if (second > at)
                buffer[second + 1] = '\n';
            for (size_t pos = 0; pos <= size; ++pos) {
                const size_t expected = pos <= at ? at : second > at && pos <= second ? second : size;
                EXPECT_EQ(find(text, pos), expected) << "size " << size << " at " << at << " from " << pos;
            }
            buffer[second + 1] = keptSecond;
            buffer[at + 1] = kept;
        }
    }
}

TEST(ByteScanTest, TellsBytesThatDifferOnlyInTheirHighBitOrByOneApart)
{
    // Bytes next to those sought, and the same with the high bit set, are not they.
    const std::string near = "\x0b\x0c\x0e\x21\x23\x8a\x8d\xa2\xff";
    EXPECT_FALSE(HoldsLineBreakOrQuote(near));
    EXPECT_FALSE(HoldsLineBreakOrQuote(near + near));
    EXPECT_FALSE(ByteScan::HoldsAny<' '>(std::string("\t\x1f!\xa0", 4)));
    // A NUL byte in the text does not count as one of them either.
    EXPECT_FALSE(HoldsLineBreakOrQuote(std::string_view("a\0b", 3)));
    EXPECT_TRUE(ByteScan::HoldsAny<' '>(std::string_view("a\0 ", 3)));
}

}  // namespace
