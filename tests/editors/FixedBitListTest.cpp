/*
 * Checks how a fixed bit gets into a flat list of texts and which bits are refused. The list
 * starts with two keyword comments, followed by four texts for each bit: comment before, number,
 * value, comment behind. Add takes its upper limit from the data type code, the same limit
 * HighestBit returns, and either inserts one group of four or shows one box and leaves the list
 * alone.
 */
#include "editors/FixedBitList.h"

#include "support/RecordingHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Keyword comments, then bit 0 = 1 and bit 5 = 0 with their comments.
const Texts kTwoBits = {"before Fixed", "behind Fixed", "b0", "0", "1", "a0", "b5", "5", "0", "a5"};

}  // namespace

TEST(FixedBitListTest, AddsABitInBitOrderLeavingTheOtherPairs)
{
    struct Case {
        Texts list;
        std::string number;
        uint32_t value;
        Texts result;
    };
    // The group goes in front of the first higher bit: 3 lands between 0 and 5, 9 goes to the end,
    // and 0 goes before 4 but still after the two keyword comments.
    const Case cases[] = {
        {kTwoBits, "3", 1, {"before Fixed", "behind Fixed", "b0", "0", "1", "a0", "x", "3", "1", "y", "b5", "5", "0", "a5"}},
        {kTwoBits, "9", 0, {"before Fixed", "behind Fixed", "b0", "0", "1", "a0", "b5", "5", "0", "a5", "x", "9", "0", "y"}},
        {{"", "", "", "4", "1", ""}, "0", 1, {"", "", "x", "0", "1", "y", "", "4", "1", ""}},
        // An empty list gets its two keyword comments first.
        {{}, "63", 1, {"", "", "x", "63", "1", "y"}},
    };
    for (const Case& c : cases) {
        RecordingHost host;
        Texts list = c.list;
        EXPECT_TRUE(FixedBitList::Add(host, list, "20", c.number, c.value, "x", "y"));
        EXPECT_EQ(list, c.result);
        EXPECT_THAT(host.boxes, testing::IsEmpty());
    }
}

TEST(FixedBitListTest, RefusesABitThatCannotBeAddedAndKeepsTheList)
{
    struct Case {
        std::string dataType;
        std::string number;
        std::string message;
    };
    // 99999999999 does not fit 32 bits, so it is refused as no integer, while -1 is read and fails
    // the range. Code 0 gets the 64-bit range.
    const Case cases[] = {
        {"20", "5", "Fixed Bit Number 5 already exists."},
        {"17", "8", "Fixed Bit Number is out of range (0-7)."},
        {"18", "16", "Fixed Bit Number is out of range (0-15)."},
        {"19", "32", "Fixed Bit Number is out of range (0-31)."},
        {"20", "64", "Fixed Bit Number is out of range (0-63)."},
        {"0", "64", "Fixed Bit Number is out of range (0-63)."},
        {"20", "-1", "Fixed Bit Number is out of range (0-63)."},
        {"20", "", "Please enter an integer."},
        {"20", "99999999999", "Please enter an integer."},
        {"20", "0x3", "Please enter an integer."},
    };
    // The refusal and its box are the same in expert mode.
    for (bool expertMode : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.number);
            RecordingHost host;
            host.settings.expertMode = expertMode;
            Texts list = kTwoBits;
            EXPECT_FALSE(FixedBitList::Add(host, list, c.dataType, c.number, 1, "x", "y"));
            EXPECT_EQ(list, kTwoBits);
            EXPECT_EQ(host.BoxTexts(), (Texts{c.message}));
        }
    }
}

TEST(FixedBitListTest, HighestBitFollowsTheDataType)
{
    // Blanks around the code are ignored; an empty or other code falls back to 63.
    const std::pair<const char*, uint32_t> cases[] = {{"17", 7}, {"18", 15}, {"19", 31}, {"20", 63},
                                                      {" 17 ", 7}, {"31", 63}, {"", 63}};
    for (const auto& [type, bit] : cases)
        EXPECT_EQ(FixedBitList::HighestBit(type), bit) << type;
}
