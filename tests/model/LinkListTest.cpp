// The link list of an entry against a std::vector doing the same steps: links kept inside the
// list, the move to a buffer of its own and back to empty, insertion and removal anywhere,
// copies and moves of either form.

#include "model/LinkList.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

Entry* Link(int n)
{
    return reinterpret_cast<Entry*>(static_cast<uintptr_t>(n) * 16 + 16);
}

void ExpectSame(const LinkList& list, const std::vector<Entry*>& model, int step)
{
    ASSERT_EQ(list.size(), model.size()) << step;
    EXPECT_EQ(list.empty(), model.empty()) << step;
    EXPECT_TRUE(list == model) << step;
    EXPECT_GE(list.capacity(), list.size()) << step;
    if (!model.empty()) {
        EXPECT_EQ(list.front(), model.front()) << step;
        EXPECT_EQ(list.back(), model.back()) << step;
    }
}

}  // namespace

TEST(LinkListTest, DoesWhatAVectorDoesThroughEveryStep)
{
    std::mt19937 random(45);
    LinkList list;
    std::vector<Entry*> model;
    for (int step = 0; step < 4000; ++step) {
        const unsigned pick = random() % 10;
        // Lists stay short most of the time, as links do; now and then one is emptied.
        if (pick < 4 || model.empty()) {
            list.push_back(Link(step));
            model.push_back(Link(step));
        } else if (pick < 6) {
            const size_t at = random() % (model.size() + 1);
            list.insert(list.begin() + at, Link(step));
            model.insert(model.begin() + static_cast<long>(at), Link(step));
        } else if (pick < 8) {
            const size_t at = random() % model.size();
            EXPECT_EQ(list.erase(list.begin() + at), list.begin() + at);
            model.erase(model.begin() + static_cast<long>(at));
        } else if (pick < 9) {
            const size_t to = random() % (model.size() + 1);
            const size_t from = random() % (to + 1);
            list.erase(list.begin() + from, list.begin() + to);
            model.erase(model.begin() + static_cast<long>(from), model.begin() + static_cast<long>(to));
        } else if (random() % 8 == 0) {
            list.clear();
            model.clear();
        } else {
            // A copy and a move of whatever form the list has now hold the same links.
            LinkList copy(list);
            ExpectSame(copy, model, step);
            LinkList moved(std::move(copy));
            ExpectSame(moved, model, step);
            EXPECT_TRUE(copy.empty());
            list = moved;
            LinkList assigned;
            assigned.push_back(Link(-1));
            assigned = std::move(moved);
            ExpectSame(assigned, model, step);
            list = std::move(assigned);
        }
        ExpectSame(list, model, step);
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST(LinkListTest, TwoLinksStayInsideAndMoreTakeABufferThatGrowsByDoubling)
{
    LinkList list;
    EXPECT_EQ(list.capacity(), 2u);
    list.push_back(Link(1));
    list.push_back(Link(2));
    EXPECT_EQ(list.capacity(), 2u);
    list.push_back(Link(3));
    EXPECT_EQ(list.capacity(), 4u);
    for (int n = 4; n <= 9; ++n)
        list.push_back(Link(n));
    EXPECT_EQ(list.capacity(), 16u);
    // Room taken ahead is kept through removal and emptying, as a vector keeps it.
    list.reserve(40);
    list.clear();
    EXPECT_EQ(list.capacity(), 40u);
    list = LinkList{Link(7)};
    EXPECT_EQ(list, (std::vector<Entry*>{Link(7)}));
    EXPECT_EQ(list.capacity(), 2u);
    // Self-assignment changes nothing.
    const LinkList& same = list;
    list = same;
    EXPECT_EQ(list, (std::vector<Entry*>{Link(7)}));
}
