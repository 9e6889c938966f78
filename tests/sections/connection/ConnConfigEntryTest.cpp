// What [Connection Configuration] stores for a MappingFormat the user typed or chose.

#include "sections/connection/ConnConfigEntry.h"

#include <gtest/gtest.h>

// Leading blanks are skipped and the word up to the next blank is stored as typed, so "  7 " gives
// "7" and "0x10 beyond" gives "0x10". Empty text, blanks alone and the word "<None>" store
// nothing.
TEST(ConnConfigEntryTest, MappingFormatOfTextKeepsTheTextBeforeItsFirstBlank)
{
    const struct {
        const char* text;
        const char* stored;
    } kCases[] = {
        {"<None>", ""},
        {"", ""},
        {"   ", ""},
        {"0 - Single O->T/T->O tables, 16-bit words, 0-based offsets", "0"},
        {"1 - Multiple O->T/T->O tables, 16-bit words, 0-based offsets", "1"},
        {"  7 ", "7"},
        {"0x10 beyond", "0x10"},
        {"<None> ", ""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(ConnConfigEntry::MappingFormatOfText(c.text), c.stored) << c.text;
}
