// The [Capacity] form: what it shows of a file it must not change, the counting model with the
// counts it closes, the ControlNet pair lists, and the TSpecN shown by size, numbered as they
// were added.

#include "sections/misc/ui/MiscFormFixture.h"

#include "sections/misc/CapacitySection.h"
#include "sections/misc/TSpecEntry.h"
#include "sections/misc/ui/CapacityForm.h"
#include "editors/ui/AuxAddEntryDlg.h"

#include <QMessageBox>

using namespace FormDriver;
using F = CapacityForm;

namespace {

// TSpecN out of ConnSize order and pairs out of NUT order: nothing of it moves while shown.
const std::string kCapacity = "[Capacity]\n"
                              "        ConnOverhead = .005;\n"
                              "        MaxCIPConnections = 4;          $ cip\n"
                              "        MaxConsumersPerMcast = 2;\n"
                              "        MaxReceiveLPacketsPerNUT =\n"
                              "                ,,,,\n"
                              "                1,8,\n"
                              "                3,2;\n"
                              "        TSpec1 = Tx, 500, 10;\n"
                              "        TSpec2 = Rx, 100, 20;\n";

// Drives the form through its controls and compares three views of the same data: what the lists
// and fields show, what the CapacityEntry and TSpecN entries hold, and what would be written.
// OpenCapacity loads a text, keeps its section in m_section and shows the form, so it has to
// succeed before Entry() or the form is used. The views may differ in order, since the lists are
// sorted for display while the entries keep the order of the file until an edit. Boxes and dialogs
// opened by a click are answered through the script, which also records them in script.seen.
class CapacityFormTest : public MiscFormFixture {
protected:
    F* OpenCapacity(const std::string& text = kCapacity)
    {
        if (!OpenSections(text))
            return nullptr;
        m_section = dynamic_cast<CapacitySection*>(SectionOf(kSectionKindCapacity));
        return m_section ? ShowForm<F>(m_section) : nullptr;
    }
    CapacityEntry* Entry() const { return m_section->GetCapacityEntry(); }
    // Joins the two columns row by row as LPackets/NUT, so "3/2" is 3 LPackets at NUT 2. The list
    // argument indexes F::kPairIds, where 0 is MaxReceiveLPacketsPerNUT.
    Strings Pairs(F* form, size_t list) const
    {
        Strings pairs;
        const Strings lpackets = Column(form, F::kPairIds[list].list, 0);
        const Strings nuts = Column(form, F::kPairIds[list].list, 1);
        for (size_t k = 0; k < lpackets.size(); ++k)
            pairs.push_back(lpackets[k] + "/" + nuts[k]);
        return pairs;
    }

    CapacitySection* m_section = nullptr;
};

}  // namespace

TEST_F(CapacityFormTest, ShowingSortsTheListsButChangesNothing)
{
    F* form = OpenCapacity();
    ASSERT_NE(form, nullptr);
    ExpectShowingChangesNothing(m_frame, {m_section});
    form = ShowForm<F>(m_section);
    // The field is in percent and the file holds a fraction: .005 times 100 is .5.
    EXPECT_EQ(Text(form, F::kConnOverheadId), ".5");
    EXPECT_TRUE(Checked(form, F::kModelIds[0]));
    EXPECT_EQ(Text(form, F::kMaxCIPConnectionsId), "4");
    EXPECT_FALSE(Enabled(form, F::kMaxIOConnectionsId));
    // Shown by size and by NUT, the keywords and the entry's order as they are.
    EXPECT_EQ(Column(form, F::kListId, 0), (Strings{"TSpec2", "TSpec1"}));
    // Compared as sizes, 100 comes before 500, which puts TSpec2 above TSpec1.
    EXPECT_EQ(Column(form, F::kListId, 2), (Strings{"100", "500"}));
    EXPECT_EQ(Pairs(form, 0), (Strings{"3/2", "1/8"}));
    // The empty fields at the head of the list make no pair, so the first stored pair is 1,8. It
    // stays in front of 3,2 although the list shows it second.
    EXPECT_EQ(Entry()->List(CK_MaxReceiveLPacketsPerNUT).pairs[0].nut, "8");
    EXPECT_TRUE(Enabled(form, F::kControlNetId));
    EXPECT_FALSE(Doc()->IsModified());

    // Typing the overhead in percent writes the fraction.
    Type(form, F::kConnOverheadId, "33");
    EXPECT_TRUE(Doc()->IsModified());
    // Written() joins the lines with "|", so the bars on both sides make this match a whole line
    // and not a part of one.
    EXPECT_NE(Written("[Capacity]").find("|ConnOverhead = .33;|"), std::string::npos) << Written("[Capacity]");
}

TEST_F(CapacityFormTest, AnotherModelClosesTheCountsItDoesNotAllow)
{
    F* form = OpenCapacity();
    ASSERT_NE(form, nullptr);
    // MaxCIPConnections holds 4 and the second model does not allow it, so the click raises the
    // question that Yes answers here.
    ClickAnswering(script, form, F::kModelIds[1], QMessageBox::Yes);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Entry()->m_nCountingModel, 1);
    EXPECT_EQ(Text(form, F::kMaxCIPConnectionsId), "");
    EXPECT_EQ(Entry()->m_values[CK_MaxCIPConnections], "");
    // The comment goes with the value; left behind, "cip" would have no line to belong to.
    EXPECT_EQ(Entry()->m_comments[CK_MaxCIPConnections].behind, "");
    EXPECT_FALSE(Enabled(form, F::kMaxCIPConnectionsId));
    EXPECT_TRUE(Enabled(form, F::kMaxIOConnectionsId));
    EXPECT_TRUE(Enabled(form, F::kMaxMsgConnectionsId));
    // MaxConsumersPerMcast does not depend on this choice and keeps its 2.
    EXPECT_EQ(Text(form, F::kMaxConsumersPerMcastId), "2");
    Type(form, F::kMaxIOConnectionsId, "6");
    const std::string written = Written("[Capacity]");
    EXPECT_EQ(written.find("MaxCIPConnections"), std::string::npos) << written;
    EXPECT_NE(written.find("MaxIOConnections = 6;"), std::string::npos) << written;
    EXPECT_NE(written.find("MaxConsumersPerMcast = 2;"), std::string::npos) << written;
}

TEST_F(CapacityFormTest, AModelThatEmptiesValuesAsksFirstAndNoKeepsEverything)
{
    F* form = OpenCapacity("[Capacity]\n"
                           "        MaxIOConnections = 1000;  $ Max IO\n"
                           "        MaxMsgConnections = 24;\n"
                           "        MaxConsumersPerMcast = 2;\n");
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Checked(form, F::kModelIds[1]));
    // Taken before the click so that No can be checked byte for byte, comments and spacing
    // included.
    const std::string saved = Doc()->BuildSaveBytes();
    // The question lists what would be lost, with the comment where there is one.
    // MaxConsumersPerMcast is missing from it because the first model keeps that value.
    const std::string question = "WARNING: The selected counting model does not allow these values.\n"
                                 "They will be deleted with their comments:\n"
                                 "MaxIOConnections = 1000  $ Max IO\n"
                                 "MaxMsgConnections = 24\n\n"
                                 "Do you want to continue?";
    // Enter takes the default: No, and the first model's button goes back.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Runs while the box is open, as the default button can be read only then. AnswerAsUsual has
    // to follow, because the click does not return until the box is closed.
    script.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        defaultButton = box->standardButton(box->defaultButton());
        ModalScript::AnswerAsUsual(modal);
    });
    Click(form, F::kModelIds[0]);
    ASSERT_FALSE(script.seen.empty());
    EXPECT_EQ(script.seen.back(), "TARNO|" + question);
    EXPECT_EQ(defaultButton, QMessageBox::No);
    EXPECT_TRUE(Checked(form, F::kModelIds[1]));
    EXPECT_FALSE(Checked(form, F::kModelIds[0]));
    EXPECT_EQ(Text(form, F::kMaxIOConnectionsId), "1000");
    EXPECT_TRUE(Enabled(form, F::kMaxIOConnectionsId));
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Doc()->BuildSaveBytes(), saved);

    // Yes empties them; only their lines change.
    ClickAnswering(script, form, F::kModelIds[0], QMessageBox::Yes);
    EXPECT_TRUE(Checked(form, F::kModelIds[0]));
    EXPECT_EQ(Text(form, F::kMaxIOConnectionsId), "");
    // The two emptied counts lose their lines altogether, while MaxCIPConnections, which the
    // chosen model does allow, appears with an empty value.
    EXPECT_EQ(Written("[Capacity]"), "[Capacity]|MaxCIPConnections = ;|MaxConsumersPerMcast = 2;");

    // A model that empties nothing asks nothing.
    const size_t seen = script.seen.size();
    // After the change above MaxCIPConnections is empty, so leaving the first model loses nothing
    // and no box is added to script.seen.
    Click(form, F::kModelIds[2]);
    EXPECT_EQ(script.seen.size(), seen);
    EXPECT_TRUE(Checked(form, F::kModelIds[2]));
}

TEST_F(CapacityFormTest, TheControlNetGroupFollowsTheNetworkAndKeepsTheLists)
{
    struct Case {
        NetworkType type;
        bool enabled;
    };
    F* form = OpenCapacity();
    ASSERT_NE(form, nullptr);
    for (const Case c : {Case{NetworkType::CompoNet, false}, Case{NetworkType::DeviceNet, false}, Case{NetworkType::EtherNetIP, false}, Case{NetworkType::ControlNet, true}, Case{NetworkType::Generic, true}}) {
        // The type is set directly on the document, which does not mark it as modified, and the
        // form is shown again to pick it up. A network that disables the group must still show the
        // pairs, or a look at the file could seem to have lost them.
        Doc()->m_networkType = c.type;
        form = ShowForm<F>(m_section);
        EXPECT_EQ(Enabled(form, F::kControlNetId), c.enabled) << c.type;
        EXPECT_EQ(Pairs(form, 0), (Strings{"3/2", "1/8"})) << c.type;
    }
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(CapacityFormTest, PairsAreAddedInNutOrderEditedAndDropped)
{
    F* form = OpenCapacity();
    ASSERT_NE(form, nullptr);
    const F::PairIds& receive = F::kPairIds[0];

    Type(form, receive.lpackets, "10");
    Click(form, receive.add);
    EXPECT_EQ(script.seen.back(),
              "TARNO|Both LPackets and NUT must be filled in, otherwise the LPackets/NUT pair cannot be added.");
    EXPECT_FALSE(Doc()->IsModified());
    // The refused Add left the 10 in its field, so typing the NUT is enough to complete the pair.
    Type(form, receive.nut, "5");
    Click(form, receive.add);
    // NUT 5 falls between 2 and 8, so the new pair goes to the middle.
    EXPECT_EQ(Pairs(form, 0), (Strings{"3/2", "10/5", "1/8"}));
    EXPECT_EQ(Text(form, receive.lpackets), "");
    EXPECT_EQ(Entry()->List(CK_MaxReceiveLPacketsPerNUT).pairs[1].lpackets, "10");
    // Adding also puts the stored pairs in NUT order: 1,8 was first and is now last. The NUT is
    // written with two decimals, for the untouched pairs as well, while the list goes on showing
    // it plain.
    EXPECT_NE(Written("[Capacity]").find("|3,2.00,|10,5.00,|1,8.00;|"), std::string::npos) << Written("[Capacity]");

    // A selected pair is edited in place; a new NUT moves it.
    SelectRow(form, receive.list, 0);
    EXPECT_EQ(Text(form, receive.comment), "Comment\n(3,\n2)");
    EXPECT_FALSE(Enabled(form, receive.add));
    // With NUT 9 the pair 3/2 leaves the first row and ends behind 1/8. It stays selected there,
    // so the comment label follows it and the Remove below takes 3/9, not the pair that moved up
    // into row 0.
    Type(form, receive.nut, "9");
    EXPECT_EQ(Pairs(form, 0), (Strings{"10/5", "1/8", "3/9"}));
    EXPECT_EQ(Text(form, receive.comment), "Comment\n(3,\n9)");
    Click(form, receive.remove);
    EXPECT_EQ(Pairs(form, 0), (Strings{"10/5", "1/8"}));

    // Switched off, the list goes with its comments at once.
    Click(form, receive.check);
    EXPECT_TRUE(Pairs(form, 0).empty());
    EXPECT_FALSE(Enabled(form, receive.add));
    // The keyword itself must be gone, not merely its pairs.
    EXPECT_EQ(Written("[Capacity]").find("MaxReceiveLPacketsPerNUT"), std::string::npos);
}

TEST_F(CapacityFormTest, AddMakesTheNumberOfferedAndDeleteClosesTheGap)
{
    F* form = OpenCapacity();
    ASSERT_NE(form, nullptr);
    // Without a row Delete shows nothing.
    const size_t seen = script.seen.size();
    Click(form, F::kDeleteId);
    EXPECT_EQ(script.seen.size(), seen);

    // The dialog offers TSpec3, and TSpec3 it is: shown first by its size, no TSpecN renamed.
    std::string offered;
    // The number is read while the dialog is open; the field is out of reach once the click has
    // returned.
    ClickEditing(script, form, F::kAddId,
                 [&offered](QWidget* dialog) { offered = Text(dialog, AuxAddEntryDlg::kStartId); });
    EXPECT_EQ(offered, "3");
    EXPECT_EQ(Column(form, F::kListId, 0), (Strings{"TSpec3", "TSpec2", "TSpec1"}));
    // The new entry has no size yet and an empty size sorts ahead of 100. The tree is ordered by
    // number instead, so there TSpec3 comes last.
    EXPECT_EQ(Column(form, F::kListId, 2), (Strings{"", "100", "500"}));
    EXPECT_EQ(TreeLabels(kSectionKindCapacity), (Strings{"TSpec1", "TSpec2", "TSpec3"}));
    EXPECT_EQ(dynamic_cast<TSpecEntry*>(m_section->FindEntryByKeyword("TSpec1"))->m_strConnSize, "500");
    EXPECT_TRUE(Doc()->IsModified());

    // TSpec2 deleted: the TSpecN after it moves up one number, as the tree's Delete does.
    SelectRow(form, F::kListId, 1);
    ClickAnswering(script, form, F::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(script.seen.back(), "Delete TSpec Entry|Are you sure?");
    EXPECT_EQ(Column(form, F::kListId, 0), (Strings{"TSpec2", "TSpec1"}));
    // The empty size shows that the present TSpec2 is the former TSpec3; TSpec1 keeps its number
    // and its 500.
    EXPECT_EQ(Column(form, F::kListId, 2), (Strings{"", "500"}));
    EXPECT_EQ(TreeLabels(kSectionKindCapacity), (Strings{"TSpec1", "TSpec2"}));
    const std::string written = Written("[Capacity]");
    EXPECT_NE(written.find("TSpec1 = Tx, 500, 10;|TSpec2 ="), std::string::npos) << written;
}
