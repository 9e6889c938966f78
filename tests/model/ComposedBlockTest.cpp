// The count of line break bytes by which a writer tells whether a block of lines it composed
// holds a line break besides its own line ends: every byte of a text counts once, whatever its
// place among the blocks of sixteen the count looks at.

#include "model/ComposedBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

size_t Counted(std::string_view text)
{
    size_t count = 0;
    for (const char c : text)
        count += c == '\r' || c == '\n' ? 1 : 0;
    return count;
}

}  // namespace

TEST(ComposedBlockTest, EveryLineBreakByteCountsOnce)
{
    // Texts of every length around the blocks of sixteen, with a break at every place: the last
    // block, which overlaps the one before it, counts only its own bytes.
    // Each text is allocated to its size, so that a sanitizer build sees any read beyond it.
    for (size_t size = 0; size <= 70; ++size) {
        const std::unique_ptr<char[]> buffer(new char[size + 1]);
        char* text = buffer.get() + 1;
        for (size_t at = 0; at < size; ++at) {
            for (const char c : {'\r', '\n'}) {
                std::fill(text, text + size, 'x');
                // The byte before the text is a line feed that does not count.
                buffer[0] = '\n';
                text[at] = c;
                EXPECT_EQ(ComposedBlock::CountLineBreakBytes({text, size}), 1u) << size << " " << at;
                std::fill(text, text + size, c);
                text[at] = 'x';
                EXPECT_EQ(ComposedBlock::CountLineBreakBytes({text, size}), size - 1) << size << " " << at;
            }
        }
        std::fill(text, text + size, 'x');
        EXPECT_EQ(ComposedBlock::CountLineBreakBytes({text, size}), 0u) << size;
    }
    // Bytes next to the two: only CR and LF count, in a text far longer than a byte's count.
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += static_cast<char>(i % 256);
    EXPECT_EQ(ComposedBlock::CountLineBreakBytes(text), Counted(text));
    EXPECT_EQ(ComposedBlock::CountLineBreakBytes(std::string(5000, '\n')), 5000u);
}

TEST(ComposedBlockTest, ABlockHoldsOnlyItsLineEndsWhenNoTextOnItBreaks)
{
    const struct {
        const char* name;
        std::string block;
        size_t lineEnds;
        bool only;
    } cases[] = {
        {"one line", "        Param1 =", 0, true},
        {"lines", "        Enum1 =\r\n                0,\"Off\",\r\n                1,\"On\";", 2, true},
        {"a feed in a text", "        Enum1 =\r\n                0,\"O\nff\",\r\n                1,\"On\";", 2, false},
        {"a return in a text", "        Enum1 =\r\n                0,\"Off\r\",\r\n                1,\"On\";", 2, false},
        {"a line end in a text", "        Enum1 =\r\n                0,\"O\r\nff\";", 1, false},
        {"a line end at the end", "        Param1 =\r\n", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposedBlock::HoldsOnlyItsLineEnds(c.block, c.lineEnds), c.only) << c.name;
}
