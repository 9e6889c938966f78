// The object class forms in a document window of the size it opens at, on the screens users
// have: every form (and entry form) of a real file's object class and EtherNet/IP sections fits
// its pane without a horizontal scroll, and showing each one changes nothing.

#include "sections/objectclass/ui/ObjectClassFormFixture.h"

#include "app/FormClassTable.h"

#include <QScrollArea>
#include <QScrollBar>

#include <set>

using namespace FormDriver;

namespace {

class ObjectClassFormsFitTest : public ObjectClassFormFixture {};

// Files with the EtherNet/IP object sections, with ENetQCT1, and with [ParamClass].
constexpr const char* kFiles[] = {"SerafinTech__node-st-eds-parse__0001000E00C42000.eds",
                                  "SerafinTech__node-st-eds-parse__SIOL-EI8B_STRIDE_IO-Link_Basic_DIO8_IOL8_Rev1_6.eds",
                                  "SerafinTech__node-st-eds-parse__00010003012C0100.eds"};

// The forms of these sections and of their entries.
const std::set<std::string> kForms = {
    "ObjectClassForm",         "ParamClassEntryForm",     "DLRClassForm",        "EthernetLinkForm",
    "InterfaceLabelEntryForm", "InterfaceTypeEntryForm", "TCPIPInterfaceForm",  "ENetQCTEntryForm",
    "ENetQCOEntryForm",        "IanaPortAdminEntryForm", "PRPClassForm",
};

}  // namespace

TEST_F(ObjectClassFormsFitTest, EveryFormFitsADocumentWindowOfTheDefaultSize)
{
    std::set<std::string> seen;
    for (const QRect screen : {QRect(0, 0, 1600, 1000), QRect(0, 0, 1366, 768)})
    for (const char* file : kFiles) {
        CMainFrame* main = app.GetMainFrame();
        main->setGeometry(CMainFrame::DefaultGeometry(screen));
        ShowMainWindow();
        CChildFrame* frame = Open(CorpusFile(file));
        ASSERT_NE(frame, nullptr);
        Settle();
        CTARNODoc* doc = frame->GetDocument();
        const std::string before = doc->BuildSaveBytes();
        std::vector<EDSItem*> items;
        for (const auto& section : doc->m_sections) {
            items.push_back(section.get());
            for (const auto& entry : section->m_entries)
                items.push_back(entry.get());
        }
        int shown = 0;
        for (EDSItem* item : items) {
            const int instance = item->IsSection() ? item->m_nInstance : 0;
            if (!kForms.count(std::string(FormClassTable::FormFor(item->m_dwKind, instance))))
                continue;
            frame->ShowItemForm(item, true);
            Settle();
            QWidget* form = FormOf(frame);
            const std::string name = form->objectName().toStdString() + " on " + std::to_string(screen.width());
            EXPECT_TRUE(kForms.count(form->objectName().toStdString())) << name;
            EXPECT_LE(form->minimumSizeHint().width(), form->width()) << name;
            for (const QScrollArea* scroll : form->findChildren<QScrollArea*>())
                EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << name;
            ++shown;
            seen.insert(form->objectName().toStdString());
        }
        EXPECT_GE(shown, 1);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->BuildSaveBytes(), before);
        doc->SetModifiedFlag(false);
        frame->parentWidget()->close();
        Settle();
    }
    // Every form but those of [PRP Class] and ENetQCON, which the files do not have.
    EXPECT_EQ(seen.size(), kForms.size() - 2);
}
