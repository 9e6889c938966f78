// The form of a TSpecN: its direction (for every TSpecN with "TxRx"), size and rate, and the list
// of the TSpecN by size, in which a size typed moves a row and renames nothing.

#include "sections/misc/ui/MiscFormFixture.h"

#include "sections/misc/CapacitySection.h"
#include "sections/misc/TSpecEntry.h"
#include "sections/misc/ui/TSpecEntryForm.h"

using namespace FormDriver;
using F = TSpecEntryForm;

namespace {

// Out of the order of their sizes, as a file may hold them.
const std::string kCapacity = "[Capacity]\n"
                              "        TSpec1 = Tx, 500, 10;\n"
                              "        TSpec2 = Rx, 100, 20;  $ small\n"
                              "        TSpec3 = , 300, 30;\n";

class TSpecEntryFormTest : public MiscFormFixture {
protected:
    TSpecEntry* TSpec(const char* keyword) const
    {
        return dynamic_cast<TSpecEntry*>(EntryOf(kSectionKindCapacity, keyword));
    }
};

}  // namespace

TEST_F(TSpecEntryFormTest, ShowsTheTSpecAndEveryTSpecBySize)
{
    ASSERT_NE(OpenSections(kCapacity), nullptr);
    ExpectShowingChangesNothing(m_frame, {TSpec("TSpec1"), TSpec("TSpec2"), TSpec("TSpec3")});

    F* form = ShowForm<F>(TSpec("TSpec1"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, F::kCaptionId), "[Capacity] Entry - TSpec1");
    EXPECT_EQ(Text(form, F::kTxRxId), "Tx");
    EXPECT_EQ(Text(form, F::kConnSizeId), "500");
    EXPECT_EQ(Text(form, F::kPacketsPerSecondId), "10");
    // Shown by size, the keywords as they are.
    EXPECT_EQ(Column(form, F::kListId, 0), (Strings{"TSpec2", "TSpec3", "TSpec1"}));
    EXPECT_EQ(Column(form, F::kListId, 1), (Strings{"Rx", "<Not Specified>", "Tx"}));
    EXPECT_EQ(Column(form, F::kListId, 2), (Strings{"100", "300", "500"}));
    EXPECT_EQ(Column(form, F::kListId, 3), (Strings{"20", "30", "10"}));

    std::string label;
    AnswerComment(script, &label, "above", nullptr);
    Click(form, F::kKeywordCommentId);
    EXPECT_EQ(label, "TSpec1 =");
    EXPECT_EQ(TSpec("TSpec1")->m_keywordComments.before, "above");
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(TSpecEntryFormTest, TxRxGoesToEveryTSpecAndASizeMovesOnlyTheRow)
{
    ASSERT_NE(OpenSections(kCapacity), nullptr);
    F* form = ShowForm<F>(TSpec("TSpec2"));
    ASSERT_NE(form, nullptr);

    Choose(form, F::kTxRxId, "TxRx (NOTE: Will be used in ALL TSpecN entries!)");
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Column(form, F::kListId, 1), (Strings{"TxRx", "TxRx", "TxRx"}));
    Choose(form, F::kTxRxId, "Tx");
    EXPECT_EQ(Column(form, F::kListId, 1), (Strings{"Tx", "TxRx", "TxRx"}));

    // A rate edit renames nothing.
    Type(form, F::kPacketsPerSecondId, "25");
    EXPECT_EQ(Text(form, F::kCaptionId), "[Capacity] Entry - TSpec2");
    EXPECT_EQ(Written("[Capacity]"), "[Capacity]|TSpec1 = TxRx, 500, 10;|TSpec2 = Tx, 100, 25;           $ small|"
                                     "TSpec3 = TxRx, 300, 30;");

    // A size that makes it the largest moves its row to the end; the form, the tree and the
    // keyword stay with the entry edited.
    Type(form, F::kConnSizeId, "");
    Type(form, F::kConnSizeId, "900");
    EXPECT_EQ(m_frame->GetFormItem(), TSpec("TSpec2"));
    EXPECT_EQ(m_frame->GetSelectedItem(), TSpec("TSpec2"));
    EXPECT_EQ(Text(form, F::kCaptionId), "[Capacity] Entry - TSpec2");
    EXPECT_EQ(Text(form, F::kConnSizeId), "900");
    EXPECT_EQ(Column(form, F::kListId, 0), (Strings{"TSpec3", "TSpec1", "TSpec2"}));
    EXPECT_EQ(Column(form, F::kListId, 2), (Strings{"300", "500", "900"}));
    EXPECT_EQ(TreeLabels(kSectionKindCapacity), (Strings{"TSpec1", "TSpec2", "TSpec3"}));
    EXPECT_EQ(TSpec("TSpec2")->m_strPacketsPerSecond, "25");
}
