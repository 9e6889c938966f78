// The options dialog, the EDS text view and the two-answer question box.
#include "app/CAuxMessageBox.h"
#include "editors/ui/AuxNewOptionsDlg.h"
#include "editors/ui/CAuxEDSFileDlg.h"

#include "app/ModalDriver.h"
#include "support/FormDriver.h"
#include "support/RecordingHost.h"

#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

using ModalDriver::WhenModal;

using FormDriver::Find;

namespace {

}  // namespace

// The same dialog object is run twice, so the second run starts from what OK stored in the first.
// WhenModal has to be set before DoModal, which returns only after the callback has ended the
// dialog.
TEST(CAuxEDSFileDlgTest, OptionsShowAndReturnTheOptions)
{
    AuxNewOptionsDlg dialog;
    dialog.m_bExpertMode = 0;
    dialog.m_bDispDescNames = 1;
    // Each of these starts as the opposite of what is expected below, so a callback that never ran
    // cannot pass.
    bool expertShown = true, namesShown = false, thirdHidden = false, modDateShown = true;
    QString modDateText;
    WhenModal([&](QWidget* modal) {
        expertShown = Find<QCheckBox>(modal, AuxNewOptionsDlg::kExpertModeId)->isChecked();
        namesShown = Find<QCheckBox>(modal, AuxNewOptionsDlg::kDispDescNamesId)->isChecked();
        thirdHidden = Find<QCheckBox>(modal, AuxNewOptionsDlg::kUnusedOptionId)->isHidden();
        auto* modDate = Find<QCheckBox>(modal, AuxNewOptionsDlg::kSetModDateId);
        modDateShown = modDate->isChecked();
        modDateText = modDate->text();
        modDate->click();
        Find<QCheckBox>(modal, AuxNewOptionsDlg::kExpertModeId)->click();
        Find<QPushButton>(modal, IDOK)->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(expertShown);
    EXPECT_TRUE(namesShown);
    EXPECT_TRUE(thirdHidden);
    EXPECT_FALSE(modDateShown);
    EXPECT_EQ(modDateText, QStringLiteral("set ModDate and ModTime when saving"));
    // Expert mode went in as 0 and was clicked once, so OK gives 1; the names option was shown
    // checked and left alone, so it stays 1.
    EXPECT_EQ(dialog.m_bExpertMode, 1);
    EXPECT_EQ(dialog.m_bDispDescNames, 1);
    EXPECT_EQ(dialog.m_bSetModDate, 1);

    WhenModal([&](QWidget* modal) {
        // The click unchecks a box that was 1; the member must still be 1 after Cancel, so a
        // change reaches the members only through OK.
        Find<QCheckBox>(modal, AuxNewOptionsDlg::kDispDescNamesId)->click();
        Find<QPushButton>(modal, IDCANCEL)->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_bDispDescNames, 1);
}

TEST(CAuxEDSFileDlgTest, TextViewReadsTheWholeFileInPieces)
{
    QTemporaryDir dir;
    std::string path = QDir(dir.path()).filePath(QStringLiteral("LifeView.tmp")).toStdString();
    std::string content;
    // One line has 23 bytes, so 120000 bytes hold 5217 whole lines and 9 bytes of the next. The
    // lone byte E9 is not valid UTF-8, so comparing m_strText with the content also shows that the
    // raw bytes are kept.
    while (content.size() < 120000)
        content += "        Param1 = 0,\xE9;\r\n";
    content.resize(120000);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the dialog reads it; binary mode leaves the CR LF pairs as they are.
    std::ofstream(path, std::ios::binary) << content;

    RecordingHost host;
    CAuxEDSFileDlg dialog(host);
    dialog.m_strFilePath = path;
    dialog.m_strDocumentName = "Device.eds";
    QString title;
    int lines = 0;
    WhenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        auto* view = Find<QPlainTextEdit>(modal, CAuxEDSFileDlg::kTextId);
        lines = view->blockCount();
        EXPECT_TRUE(view->isReadOnly());
        Find<QPushButton>(modal, IDCANCEL)->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_strText, content);
    EXPECT_EQ(title, QStringLiteral("Device.eds"));
    EXPECT_GT(lines, 1000);
    // The percentages fit pieces of 50000 bytes, rounded down: 50000 of 120000 is 41 %, 100000 is
    // 83 %, and the last 20000 bytes reach 100 %.
    EXPECT_EQ(host.statusTexts, (std::vector<std::string>{"Opening EDS Text View... (41 %)",
                                                          "Opening EDS Text View... (83 %)",
                                                          "Opening EDS Text View... (100 %)"}));
    EXPECT_TRUE(host.boxes.empty());
}

TEST(CAuxEDSFileDlgTest, TextViewOfAMissingFileOpensEmpty)
{
    RecordingHost host;
    CAuxEDSFileDlg dialog(host);
    dialog.m_strFilePath = "/nonexistent/LifeView.tmp";
    QString title;
    WhenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        Find<QPushButton>(modal, IDCANCEL)->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_strText, "");
    // No document name was set, so the title is the placeholder.
    EXPECT_EQ(title, QStringLiteral("<Device Name>"));
    EXPECT_EQ(host.BoxTexts(), std::vector<std::string>{"/nonexistent/LifeView.tmp could not be read."});
}

TEST(CAuxEDSFileDlgTest, TextViewOfAPipeOpensEmptyWithoutWaiting)
{
    QTemporaryDir dir;
    std::string pipe = QDir(dir.path()).filePath(QStringLiteral("LifeView.tmp")).toStdString();
    // A missing pipe would give the same message, so the test must not go on without one. Nothing
    // writes to the pipe: a plain blocking open for reading would wait here for ever.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    RecordingHost host;
    CAuxEDSFileDlg dialog(host);
    dialog.m_strFilePath = pipe;
    WhenModal([&](QWidget* modal) { Find<QPushButton>(modal, IDCANCEL)->click(); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_strText, "");
    EXPECT_EQ(host.BoxTexts(), std::vector<std::string>{pipe + " could not be read."});
}

TEST(CAuxEDSFileDlgTest, QuestionBoxAnswersEitherButtonWithTheForAllBox)
{
    CAuxMessageBox box;
    box.m_strMessage = "Param1 has scaling factors.";
    box.m_strOkCaption = "Delete Scaling Factors!";
    QString second;
    WhenModal([&](QWidget* modal) {
        second = Find<QPushButton>(modal, IDOK)->text();
        Find<QCheckBox>(modal, CAuxMessageBox::kForAllId)->click();
        Find<QPushButton>(modal, IDOK)->click();
    });
    EXPECT_EQ(box.DoModal(), IDOK);
    // The box puts the ampersand before the caption itself, which makes D the shortcut letter in
    // Qt.
    EXPECT_EQ(second, QStringLiteral("&Delete Scaling Factors!"));
    EXPECT_TRUE(box.m_bForAll);

    // The box is cleared each time it opens.
    ModalDriver::ClickButton(CAuxMessageBox::kSetBitId);
    EXPECT_EQ(box.DoModal(), CAuxMessageBox::kSetBitId);
    EXPECT_FALSE(box.m_bForAll);

    // Ending the dialog without a button, as Escape does, must answer like Cancel.
    WhenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(box.DoModal(), IDCANCEL);
    EXPECT_FALSE(box.m_bForAll);
}
