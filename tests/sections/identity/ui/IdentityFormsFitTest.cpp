// The identity forms in a document window of the size it opens at, on screens of the sizes
// users have: every form fits its pane without a horizontal scroll.

#include "sections/identity/ui/IdentityFormFixture.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace FormDriver;

namespace {

class IdentityFormsFitTest : public IdentityFormFixture {};

constexpr const char* kIND131 = "SerafinTech__node-st-eds-parse__IND131_ETHIP.eds";

}  // namespace

TEST_F(IdentityFormsFitTest, EveryIdentityFormFitsADocumentWindowOfTheDefaultSize)
{
    for (const QRect screen : {QRect(0, 0, 1600, 1000), QRect(0, 0, 1366, 768)}) {
        CMainFrame* main = app.GetMainFrame();
        main->setGeometry(CMainFrame::DefaultGeometry(screen));
        ShowMainWindow();
        CChildFrame* frame = Open(CorpusFile(kIND131));
        ASSERT_NE(frame, nullptr);
        Settle();
        CTARNODoc* doc = frame->GetDocument();
        Section* devClass = doc->FindSection(kSectionKindDeviceClassification, 0);
        const std::vector<EDSItem*> items = {doc->FindSection(kSectionKindFile, 0),
                                             doc->FindSection(kSectionKindDevice, 0), devClass,
                                             devClass->GetEntry(0),
                                             doc->FindSection(kSectionKindParams, 0)->GetEntry(0)};
        for (EDSItem* item : items) {
            frame->ShowItemForm(item, true);
            Settle();
            QWidget* form = frame->GetRightPane();
            const std::string name = form->objectName().toStdString() + " on " + std::to_string(screen.width());
            EXPECT_LE(form->minimumSizeHint().width(), form->width()) << name;
            for (const QScrollArea* scroll : form->findChildren<QScrollArea*>())
                EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << name;
        }
        frame->GetDocument()->SetModifiedFlag(false);
        frame->parentWidget()->close();
        Settle();
    }
}
