// Every I/O type mask of the DeviceNet forms and of the Input/Output edit dialog reads the same
// way on screen: from "Mult" on the left to "Poll" on the right.

#include "sections/dnet_io/ui/DeviceNetIOFormFixture.h"

#include "sections/dnet_io/ui/IOInfoEntryForm.h"
#include "sections/dnet_io/ui/IOInfoForm.h"
#include "sections/dnet_io/ui/IOMaskBoxes.h"
#include "sections/dnet_io/ui/VariantIOInfoEntryForm.h"

#include <QCheckBox>

#include <algorithm>
#include <utility>

using namespace FormDriver;

namespace {

class IOMaskBoxesTest : public DeviceNetIOFormFixture {
protected:
    // The captions of each mask's boxes under parent in reading order, one mask per line.
    static std::vector<std::string> MasksAsShown(QWidget* parent)
    {
        std::vector<std::string> masks;
        for (IOMaskBoxes* mask : parent->findChildren<IOMaskBoxes*>()) {
            QList<QCheckBox*> boxes = mask->findChildren<QCheckBox*>();
            // In reading order: a narrow mask runs on over more lines.
            std::stable_sort(boxes.begin(), boxes.end(), [mask](QCheckBox* a, QCheckBox* b) {
                const QPoint at = a->mapTo(mask, QPoint(0, 0));
                const QPoint bt = b->mapTo(mask, QPoint(0, 0));
                return std::pair(at.y(), at.x()) < std::pair(bt.y(), bt.x());
            });
            QStringList captions;
            for (QCheckBox* box : boxes)
                captions << box->text();
            masks.push_back(captions.join(QLatin1Char(' ')).toStdString());
        }
        return masks;
    }
    // What every mask should read: n masks from Mult to Poll.
    static std::vector<std::string> MultToPoll(size_t n) { return std::vector<std::string>(n, "Mult Cyc COS Str Poll"); }
};

}  // namespace

TEST_F(IOMaskBoxesTest, EveryMaskRunsFromMultToPoll)
{
    // [IO_Info]: the Default mask and the five lines, then an entry's own mask.
    ASSERT_NE(OpenDnet("[IO_Info]\n"
                       "        Default = 0x0001;\n"
                       "        PollInfo = 0x0001, 1, 0;\n" +
                       IOLine("Input1", "2", "0x0001", "In one")),
              nullptr);
    ShowMainWindow();
    Section* section = SectionOf(kSectionKindIOInfo);
    ASSERT_NE(section, nullptr);
    auto* sectionForm = Show<IOInfoForm>(m_frame, section);
    ASSERT_NE(sectionForm, nullptr);
    Settle();
    EXPECT_EQ(MasksAsShown(sectionForm), MultToPoll(6));
    auto* entryForm = Show<IOInfoEntryForm>(m_frame, section->FindEntryByKeyword("Input1"));
    ASSERT_NE(entryForm, nullptr);
    Settle();
    EXPECT_EQ(MasksAsShown(entryForm), MultToPoll(1));
    Doc()->SetModifiedFlag(false);
    m_frame->parentWidget()->close();
    Settle();

    // A selection block of [Variant_IO_Info], and the edit dialog of one of its entries.
    ASSERT_NE(OpenDnet("[Variant_IO_Info]\n"
                       "        Selector = Param1;\n"
                       "        Selection1 = 1;\n"
                       "        Default = 0x0001;\n" +
                       IOLine("Input1", "2", "0x0001", "In one") + "        EndSelection1 = 1;\n"),
              nullptr);
    Section* variants = SectionOf(kSectionKindVariantIOInfo);
    ASSERT_NE(variants, nullptr);
    auto* blockForm = Show<VariantIOInfoEntryForm>(m_frame, variants->FindEntryByKeyword("Selection1"));
    ASSERT_NE(blockForm, nullptr);
    Settle();
    EXPECT_EQ(MasksAsShown(blockForm), MultToPoll(6));
    std::vector<std::string> inDialog;
    script.Then([&inDialog](QWidget* modal) {
        inDialog = MasksAsShown(modal);
        static_cast<QDialog*>(modal)->reject();
    });
    DoubleClickRow(blockForm, VariantIOInfoEntryForm::kListId, 0);
    EXPECT_EQ(inDialog, MultToPoll(1));
}
