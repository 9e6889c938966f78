// The edits of the [Capacity] forms without a widget: the counting model closing the keywords
// it does not allow, the LPackets/NUT lists in NUT order, and the TSpecN numbered by size.

#include "sections/misc/MiscFixtures.h"

#include "sections/misc/CapacityEditing.h"
#include "sections/misc/CapacityEntry.h"
#include "sections/misc/CapacitySection.h"
#include "sections/misc/TSpecEntry.h"

#include <gtest/gtest.h>

using namespace CapacityEditing;

// Each keyword starts with the same value and comments, so a text found empty afterwards was
// emptied by ApplyCountingModel. The kept set is spelled out here and not asked from the code
// under test, so a change to a model's keywords has to be made here as well.
TEST(CapacityEditingTest, ACountingModelClosesTheKeywordsItDoesNotAllow)
{
    CapacityEntry entry;
    for (int k = CK_ConnOverhead; k < CK_Count; ++k) {
        // The enumerators index the value and comment arrays directly, from CK_ConnOverhead up to
        // but not including CK_Count.
        entry.m_values[static_cast<size_t>(k)] = "7";
        entry.m_comments[static_cast<size_t>(k)] = {"above", "behind"};
    }
    ApplyCountingModel(entry, CCM_IOAndMessaging);
    EXPECT_EQ(entry.m_nCountingModel, CCM_IOAndMessaging);
    for (int k = CK_ConnOverhead; k < CK_Count; ++k) {
        const auto keyword = static_cast<CapacityKeyword>(k);
        // CK_ConnOverhead belongs to no counting model and therefore stays under each model tried
        // here; the other three are the counts this model allows.
        const bool kept = keyword == CK_ConnOverhead || keyword == CK_MaxIOConnections ||
                          keyword == CK_MaxMsgConnections || keyword == CK_MaxConsumersPerMcast;
        EXPECT_EQ(entry.m_values[keyword], kept ? "7" : "") << CapacityEntry::KeywordName(keyword);
        EXPECT_EQ(entry.m_comments[keyword].before, kept ? "above" : "") << CapacityEntry::KeywordName(keyword);
    }
    // No model closes every Max... count.
    ApplyCountingModel(entry, CCM_None);
    EXPECT_EQ(entry.m_values[CK_MaxConsumersPerMcast], "");
    EXPECT_EQ(entry.m_values[CK_ConnOverhead], "7");
}

TEST(CapacityEditingTest, PairsStandInNutOrderAndAListSwitchedOffLosesEverything)
{
    CapacityEntry entry;
    LPacketsNutList& receive = entry.List(CK_MaxReceiveLPacketsPerNUT);
    // The NUT texts mix plain numbers, a number with a unit and a word. "2.5ms" sorts as 2.5,
    // between 2 and 8, and "x" goes ahead of 2.
    receive.pairs = {{"1", "8", {}}, {"2", "2", {}}, {"3", "2.5ms", {}}, {"4", "x", {}}};
    EXPECT_TRUE(SortPairs(receive));
    std::vector<std::string> nuts;
    for (const LPacketsNutPair& pair : receive.pairs)
        nuts.push_back(pair.nut);
    EXPECT_EQ(nuts, (std::vector<std::string>{"x", "2", "2.5ms", "8"}));
    // The result tells whether the order changed, so a second sort of the same list has to return
    // false.
    EXPECT_FALSE(SortPairs(receive));

    // (10, 5) between NUT 2.5 and 8; an equal NUT goes behind the pairs of that NUT.
    EXPECT_EQ(AddPair(receive, "10", "5"), 3u);
    // The list is now x, 2, 2.5ms, 5, 8. The new pair goes to index 2, behind the 2 at index 1,
    // and pushes the pair (10, 5) from index 3 to index 4.
    EXPECT_EQ(AddPair(receive, "11", "2"), 2u);
    EXPECT_EQ(receive.pairs[4].lpackets, "10");
    EXPECT_EQ(PairCommentCaption(receive.pairs[4]), "Comment\n(10,\n5)");
    // A NUT typed anew takes its pair, comments and all, to its place.
    receive.pairs[0].nut = "9";
    receive.pairs[0].comments.before = "moved";
    // Before the call the NUTs stand as 9, 2, 2, 2.5ms, 5, 8. The first pair belongs behind the 8,
    // and the returned index is its place after the move, 5, while the 8 slips to index 4.
    EXPECT_EQ(ReplacePair(receive, 0), 5u);
    EXPECT_EQ(receive.pairs[5].comments.before, "moved");
    EXPECT_EQ(receive.pairs[4].nut, "8");
    receive.pairs[5].nut = "x";
    EXPECT_EQ(ReplacePair(receive, 5), 0u);
    EXPECT_EQ(receive.pairs[0].comments.before, "moved");

    receive.present = true;
    receive.keywordCommentBehind = "k";
    receive.reservedCommentBefore = "r";
    entry.m_comments[CK_MaxReceiveLPacketsPerNUT] = {"a", "b"};
    entry.List(CK_MaxTransmitLPacketsPerNUT).pairs = {{"1", "1", {}}};
    // The receive reference still points into the entry, so the lines below see what this call
    // cleared. The transmit list holds one pair to show that only the named list is touched.
    SetListPresent(entry, CK_MaxReceiveLPacketsPerNUT, false);
    EXPECT_FALSE(receive.present);
    EXPECT_TRUE(receive.pairs.empty());
    EXPECT_EQ(receive.keywordCommentBehind + receive.reservedCommentBefore, "");
    EXPECT_EQ(entry.m_comments[CK_MaxReceiveLPacketsPerNUT].before, "");
    EXPECT_EQ(entry.List(CK_MaxTransmitLPacketsPerNUT).pairs.size(), 1u);
}

TEST(CapacityEditingTest, TSpecsAreShownByTheirSizeAndKeepTheirNumbers)
{
    // PacketsPerSecond differs in each TSpec and serves as its mark: it tells which entry is meant
    // even after the keyword has been renumbered.
    MiscEds eds("[Capacity]\n"
                "        TSpec1 = Tx, 500, 10;\n"
                "        TSpec2 = Rx, 100, 20;\n"
                "        TSpec3 = Tx, 300, 30;\n"
                "        TSpec4 = Tx, 100, 40;\n"
                "        Vendor = 1;\n");
    auto* section = dynamic_cast<CapacitySection*>(eds.Get(kSectionKindCapacity));
    ASSERT_NE(section, nullptr);
    auto shown = [&] {
        std::vector<std::string> order;
        for (const TSpecEntry* tspec : TSpecsBySize(*section))
            order.push_back(tspec->GetKeyword() + "=" + tspec->m_strPacketsPerSecond);
        return order;
    };
    // Equal sizes in the order of the section.
    EXPECT_EQ(shown(), (std::vector<std::string>{"TSpec2=20", "TSpec4=40", "TSpec3=30", "TSpec1=10"}));

    // After a delete the numbers close up in the section's order, not by size.
    section->RemoveEntry(section->FindEntryByKeyword("TSpec2"));
    // The entries left are the old TSpec1, TSpec3 and TSpec4, which become TSpec1, TSpec2 and
    // TSpec3. By size (100, 300, 500) they are then shown with falling numbers.
    EXPECT_TRUE(section->RenumberEntries());
    EXPECT_EQ(shown(), (std::vector<std::string>{"TSpec3=40", "TSpec2=30", "TSpec1=10"}));
    // The section's own order is the keyword entry at 0, the TSpecs at 1 to 3 and the vendor entry
    // at 4.
    EXPECT_EQ(section->GetEntry(0), section->GetCapacityEntry());
    EXPECT_TRUE(section->GetEntry(4)->IsVendorSpecific());
    EXPECT_EQ(section->FindEntryByKeyword("TSpec3"), section->GetEntry(3));

    SetTxRxOfAll(*section, "TxRx");
    EXPECT_NE(eds.Write(kSectionKindCapacity).find("TSpec1 = TxRx, 500, 10;\r\n        TSpec2 = TxRx, 300, 30;"),
              std::string::npos);
    EXPECT_EQ(TxRxIndex("Rx"), 2);
    // The comparison is case-sensitive: "rx" gives 0, the index whose text is empty.
    EXPECT_EQ(TxRxIndex("rx"), 0);
    EXPECT_EQ(TxRxText(3), "TxRx");
    EXPECT_EQ(TxRxText(0), "");
}
