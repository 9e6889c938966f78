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

constexpr const char* kEtherNetIPFile = "SerafinTech__node-st-eds-parse__0001000E00C42000.eds";

// The forms of these sections and of their entries.
const std::set<std::string> kForms = {
    "ObjectClassForm",         "ParamClassEntryForm",     "DLRClassForm",        "EthernetLinkForm",
    "InterfaceLabelEntryForm", "InterfaceTypeEntryForm", "TCPIPInterfaceForm",  "ENetQCTEntryForm",
    "ENetQCOEntryForm",        "IanaPortAdminEntryForm", "PRPClassForm",
};

}  // namespace

TEST_F(ObjectClassFormsFitTest, EveryFormFitsADocumentWindowOfTheDefaultSize)
{
    for (const QRect screen : {QRect(0, 0, 1600, 1000), QRect(0, 0, 1366, 768)}) {
        CMainFrame* main = app.GetMainFrame();
        main->setGeometry(CMainFrame::DefaultGeometry(screen));
        ShowMainWindow();
        CChildFrame* frame = Open(CorpusFile(kEtherNetIPFile));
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
        }
        EXPECT_GE(shown, 5);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->BuildSaveBytes(), before);
        doc->SetModifiedFlag(false);
        frame->parentWidget()->close();
        Settle();
    }
}
