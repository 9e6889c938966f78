// The [Port], CompoNet and ControlNet forms in a maximized document window, on the screen the test
// runs on (the fit runs give it the screens users have): every form of a real file's [Port] and of
// small CompoNet and ControlNet files fits its pane without a horizontal scroll, and showing each
// one changes nothing.

#include "sections/objectclass/ui/ObjectClassFormFixture.h"

#include "sections/ports/ui/PortEntryForm.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <set>

namespace {

class PortFormsFitTest : public ObjectClassFormFixture {
protected:
    // Writes text into the test's folder as name; answers its path.
    std::string Saved(const std::string& text, const char* name)
    {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path.toStdString();
    }
};

const std::set<std::string> kForms = {"PortSecForm", "PortEntryForm", "CompoNetDevSectionForm", "CNetPLForm"};

}  // namespace

TEST_F(PortFormsFitTest, EveryFormFitsAMaximizedWindow)
{
    const std::vector<std::string> files = {
        CorpusFile("SerafinTech__node-st-eds-parse__0001000E00C42000.eds"),
        Saved(kTestFile + kTestDevice +
                  "[CompoNet_Device]\n        Device_Category = 3;\n\n"
                  "[CompoNet_IO]\n        CompoNet_Input_Info = 0, 80;\n        CompoNet_Output_Info = 1, 0x10;\n\n",
              "componet.eds"),
        Saved(kTestFile + kTestDevice +
                  "[Params]\n        Param1 = 0,,,0x0000,0xC6,1,\"Delay units\",\"\",\"\",0,100,5;\n\n"
                  "[ControlNet Physical Layer]\n        Delay1 = Param1, 10, 20;\n\n",
              "controlnet.eds"),
    };
    EXPECT_EQ(ShowEveryForm(files, kForms), kForms);
}

// A PortN reads as a column of labelled fields: "Port Number" stands on one line, and the note
// on the Port Name stands right below its field, not at the bottom of the routing boxes.
TEST_F(PortFormsFitTest, PortNumberOnOneLineAndTheNoteBelowPortName)
{
    // A real file, whose long tree leaves the form less room than a small file's.
    CChildFrame* frame = Open(CorpusFile("SerafinTech__node-st-eds-parse__0001000E00C42000.eds"));
    ASSERT_NE(frame, nullptr);
    ScreenFit::Maximize(frame);
    Section* ports = SectionOf(frame, kSectionKindPort);
    ASSERT_NE(ports, nullptr);
    ASSERT_FALSE(ports->m_entries.empty());
    ASSERT_NE(FormDriver::Show(frame, ports->m_entries.front().get()), nullptr);
    Settle();
    QWidget* form = frame->GetRightPane();
    ASSERT_EQ(form->objectName(), QStringLiteral("PortEntryForm"));
    const QLabel* number = nullptr;
    const QLabel* note = nullptr;
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Port Number"))
            number = label;
        else if (label->text().startsWith(QStringLiteral("NOTE: Enter the Port Name")))
            note = label;
    }
    ASSERT_NE(number, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_GE(number->contentsRect().width(), number->fontMetrics().horizontalAdvance(number->text()))
        << ScreenFit::ScreenName();
    const QWidget* name = FormDriver::Find<QLineEdit>(form, PortEntryForm::kPortNameId);
    const QPoint nameAt = name->mapTo(form, QPoint(0, name->height()));
    const QPoint noteAt = note->mapTo(form, QPoint(0, 0));
    EXPECT_EQ(noteAt.x(), nameAt.x()) << ScreenFit::ScreenName();
    EXPECT_GE(noteAt.y(), nameAt.y());
    EXPECT_LE(noteAt.y() - nameAt.y(), note->fontMetrics().lineSpacing()) << ScreenFit::ScreenName();
    EXPECT_TRUE(note->isVisible());
}
