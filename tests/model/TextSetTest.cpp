#include "model/TextSet.h"

#include <gtest/gtest.h>

#include <string>

// Texts that are one only in their letter case, the empty text, and texts that share their
// start: how each kind of set takes them.
TEST(TextSetTest, ExactAndIgnoredCase)
{
    struct Case {
        const char* first;
        const char* second;
        bool sameExactly;
        bool sameIgnoringCase;
    };
    const Case cases[] = {
        {"Param1", "Param1", true, true},   {"Param1", "PARAM1", false, true}, {"Param1", "Param10", false, false},
        {"", "", true, true},               {"", " ", false, false},           {"Ab_1", "aB_1", false, true},
        {"Assem1", "Assem 1", false, false}, {"\xC4", "\xE4", false, false},
    };
    for (const Case& c : cases) {
        for (TextSet::Case compare : {TextSet::Case::Exact, TextSet::Case::Ignored}) {
            const bool same = compare == TextSet::Case::Exact ? c.sameExactly : c.sameIgnoringCase;
            TextSet set(compare);
            EXPECT_FALSE(set.Contains(c.first));
            EXPECT_TRUE(set.Insert(c.first));
            EXPECT_FALSE(set.Insert(c.first)) << c.first;
            EXPECT_EQ(set.Contains(c.second), same) << c.first << " / " << c.second;
            EXPECT_EQ(set.Insert(c.second), !same) << c.first << " / " << c.second;
            EXPECT_EQ(set.Size(), same ? 1u : 2u);
        }
    }
}

// A set of many texts grows past its first room and keeps every text; cleared, it is empty and
// takes the same texts again.
TEST(TextSetTest, GrowsAndClears)
{
    TextSet set(TextSet::Case::Ignored);
    constexpr int kCount = 5000;
    for (int i = 0; i < kCount; ++i)
        ASSERT_TRUE(set.Insert("Keyword" + std::to_string(i)));
    EXPECT_EQ(set.Size(), static_cast<size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(set.Contains("KEYWORD" + std::to_string(i))) << i;
        ASSERT_FALSE(set.Insert("keyword" + std::to_string(i))) << i;
    }
    EXPECT_FALSE(set.Contains("Keyword" + std::to_string(kCount)));

    set.Clear();
    EXPECT_TRUE(set.Empty());
    EXPECT_FALSE(set.Contains("Keyword0"));
    EXPECT_TRUE(set.Insert("Keyword0"));
    EXPECT_EQ(set.Size(), 1u);
}
