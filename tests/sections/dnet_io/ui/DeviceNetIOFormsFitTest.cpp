// The DeviceNet I/O forms in a document window of the size it opens at, on screens of the sizes
// users have: every form fits its pane without a horizontal scroll.

#include "sections/dnet_io/ui/DeviceNetIOFormFixture.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace FormDriver;

namespace {

class DeviceNetIOFormsFitTest : public DeviceNetIOFormFixture {
protected:
    // Shows each item of the file opened from text in a window laid out for screen.
    void ExpectFormsFit(const QRect& screen, const std::string& text, int sectionKind)
    {
        CMainFrame* main = app.GetMainFrame();
        main->setGeometry(CMainFrame::DefaultGeometry(screen));
        ShowMainWindow();
        ASSERT_NE(OpenDnet(text), nullptr);
        Settle();
        Section* section = SectionOf(sectionKind);
        ASSERT_NE(section, nullptr);
        std::vector<EDSItem*> items = {section};
        for (const auto& entry : section->m_entries)
            if (!entry->IsVendorSpecific())
                items.push_back(entry.get());
        for (EDSItem* item : items) {
            m_frame->ShowItemForm(item, true);
            Settle();
            QWidget* form = m_frame->GetRightPane();
            Shot(form);
            const std::string name = form->objectName().toStdString() + " on " + std::to_string(screen.width());
            EXPECT_LE(form->minimumSizeHint().width(), form->width()) << name;
            for (const QScrollArea* scroll : form->findChildren<QScrollArea*>())
                EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << name;
        }
        Doc()->SetModifiedFlag(false);
        m_frame->parentWidget()->close();
        Settle();
    }
};

const std::string kIOInfo = "[IO_Info]\n"
                            "        Default = 0x0001;\n"
                            "        PollInfo = 0x0001, 1, 1;\n" +
                            IOLine("Input1", "2", "0x0001", "In one") + IOLine("Output1", "2", "0x0001", "Out one") +
                            IOLine("InputExa1", "Param1", "0x0001", "Exa in", "Assem5");

const std::string kVariants = "[Variant_IO_Info]\n"
                              "        Selector = Param1;\n"
                              "        Selection1 = 1;\n"
                              "        Default = 0x0001;\n"
                              "        PollInfo = 0x0001, 1, 1;\n" +
                              IOLine("Input1", "2", "0x0001", "In one") + IOLine("Output1", "2", "0x0001", "Out one") +
                              "        1_BlockVendor = 5, 6;\n"
                              "        EndSelection1 = 1;\n";

}  // namespace

TEST_F(DeviceNetIOFormsFitTest, EveryFormFitsADocumentWindowOfTheDefaultSize)
{
    for (const QRect screen : {QRect(0, 0, 1600, 1000), QRect(0, 0, 1366, 768)}) {
        ExpectFormsFit(screen, kIOInfo, kSectionKindIOInfo);
        ExpectFormsFit(screen, kVariants, kSectionKindVariantIOInfo);
    }
}
