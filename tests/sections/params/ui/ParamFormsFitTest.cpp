// The [Params] forms in a document window of the size it opens at, on screens of the sizes users
// have: every form fits its pane without a horizontal scroll (the tall ones scroll down).

#include "sections/params/ui/ParamFormFixture.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace FormDriver;

namespace {

class ParamFormsFitTest : public ParamFormFixture {};

const std::string kKinds =
    "[Params]\n"
    "        Param1 = 0,6,\"20 0F 24 01 30 01\",0x004C,0xC7,2,\"Speed\",\"rpm\",\"Speed help\",0,100,5,1,1,1,0,,,,,0;\n"
    "        Enum1 = 1,\"One\";\n"
    "        ProxyParam2 = 0,Module,Module,0b000000000000000M,0xC7,2,\"Proxy\",Module,\"h\",0,10,0,,,,,,,,,0,,,;\n"
    "        ProxiedParam3 = 0,,,0x0000,,,\"Proxied\",\"\",\"\",,,,,,,,,,,,;\n"
    "        ProxyConstructedParam4 = Module,0b0100M00000M10000,3,6,\"MAC\",\"u\",{\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"},"
    "\"h\";\n";

}  // namespace

TEST_F(ParamFormsFitTest, EveryParamsFormFitsADocumentWindowOfTheDefaultSize)
{
    for (const QRect screen : {QRect(0, 0, 1600, 1000), QRect(0, 0, 1366, 768)}) {
        CMainFrame* main = app.GetMainFrame();
        main->setGeometry(CMainFrame::DefaultGeometry(screen));
        ShowMainWindow();
        ASSERT_NE(OpenParams(kKinds), nullptr);
        Settle();
        const std::vector<EDSItem*> items = {Params(), Item(kParamN, 1), Item(kProxyParamN, 2), Item(kProxiedParamN, 3),
                                             Item(kProxyConstructedN, 4)};
        for (EDSItem* item : items) {
            m_frame->ShowItemForm(item, true);
            Settle();
            QWidget* form = FormOf(m_frame);
            const std::string name = form->objectName().toStdString() + " on " + std::to_string(screen.width());
            EXPECT_LE(form->minimumSizeHint().width(), form->width()) << name;
            // A tall form is seen whole: its scrolled page as well.
            for (QScrollArea* scroll : form->findChildren<QScrollArea*>())
                Shot(scroll->widget());
            for (const QScrollArea* scroll : form->findChildren<QScrollArea*>())
                EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << name;
        }
        Doc()->SetModifiedFlag(false);
        m_frame->parentWidget()->close();
        Settle();
    }
}
