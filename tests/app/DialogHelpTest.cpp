// F1 in a dialog opens the guide at the dialog's topic: every dialog of the program names one,
// each names a page of the guide and a heading on it, and the guide shows that heading above
// the dialog while it is open and beside the main window after.

#include "app/AppFixture.h"
#include "app/GuideTopics.h"

#include "app/CommandIds.h"
#include "app/DialogHelp.h"
#include "app/HelpWindow.h"
#include "app/CAboutDlg.h"
#include "app/CAuxMessageBox.h"
#include "app/CEntryProp.h"
#include "app/CErrorDlg.h"
#include "app/CFileDialogEx.h"
#include "ui/CLinkListDlg.h"
#include "ui/CommentDlg.h"
#include "app/CompareWindow.h"
#include "app/EDSTypeDlg.h"
#include "app/NewSecDlg.h"
#include "app/RecoveryDlg.h"
#include "editors/ui/AddFixedBitDlg.h"
#include "editors/ui/AuxAddConnManagerNDlg.h"
#include "editors/ui/AuxAddEntryDlg.h"
#include "editors/ui/AuxConnPathDlg.h"
#include "editors/ui/AuxDecodeConnPathDlg.h"
#include "editors/ui/AuxEditDATETIMEDlg.h"
#include "editors/ui/AuxEditDurationDlg.h"
#include "editors/ui/AuxNewOptionsDlg.h"
#include "editors/ui/AuxPathDlg.h"
#include "editors/ui/CAuxEDSFileDlg.h"
#include "editors/ui/CalcScaleDlg.h"
#include "editors/ui/SetMDialog.h"
#include "sections/assembly/ui/ArrayDimensionDlg.h"
#include "sections/dnet_io/ui/InputOutputEditDlg.h"
#include "sections/ethernetip/ui/AdditionalTimeSync.h"
#include "sections/ethernetip/ui/IANAAddOneField.h"
#include "sections/intl/ui/AuxAddInternationalizationDlg.h"
#include "sections/intl/ui/AuxSTRINGIDlg.h"
#include "sections/intl/ui/IntEnumDlg.h"
#include "sections/intl/ui/InternationalAdditionalConstructedParam1.h"
#include "sections/misc/ui/EditRackDlg.h"
#include "sections/objectclass/ui/AdditionalCIPSecurity.h"
#include "sections/objectclass/ui/AdditionalIngressEgress.h"
#include "sections/objectclass/ui/AuxServiceAttributeID.h"
#include "sections/objectclass/ui/ObjectAuthorizationDetail.h"
#include "sections/objectclass/ui/ServiceDescriptionDlg.h"
#include "sections/params/ui/EnumCollisionDlg.h"
#include "sections/params/ui/EnumDlg.h"
#include "sections/params/ui/FixedDlg.h"
#include "sections/params/ui/RangesDlg.h"
#include "sections/vendor/ui/VendSpecEntryEditDlg.h"
#include "support/EdsFixtures.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

// Every dialog class of the program: those made on the dialog base, the open dialog and the
// comparison.
const std::vector<const QMetaObject*>& DialogClasses()
{
    // Built once, on the first call. The test below compares the size of this list with the number
    // of class declarations it finds in the headers, so a class that is missing here or entered
    // twice makes it fail.
    static const std::vector<const QMetaObject*> classes = {
        &AddFixedBitDlg::staticMetaObject,
        &AdditionalCIPSecurity::staticMetaObject,
        &AdditionalIngressEgress::staticMetaObject,
        &AdditionalTimeSync::staticMetaObject,
        &ArrayDimensionDlg::staticMetaObject,
        &AuxAddConnManagerNDlg::staticMetaObject,
        &AuxAddEntryDlg::staticMetaObject,
        &AuxAddInternationalizationDlg::staticMetaObject,
        &AuxConnPathDlg::staticMetaObject,
        &AuxDecodeConnPathDlg::staticMetaObject,
        &AuxEditDATETIMEDlg::staticMetaObject,
        &AuxEditDurationDlg::staticMetaObject,
        &AuxNewOptionsDlg::staticMetaObject,
        &AuxPathDlg::staticMetaObject,
        &AuxSTRINGIDlg::staticMetaObject,
        &AuxServiceAttributeID::staticMetaObject,
        &CAboutDlg::staticMetaObject,
        &CAuxEDSFileDlg::staticMetaObject,
        &CAuxMessageBox::staticMetaObject,
        &CEntryProp::staticMetaObject,
        &CErrorDlg::staticMetaObject,
        &CFileDialogEx::staticMetaObject,
        &CLinkListDlg::staticMetaObject,
        &CalcScaleDlg::staticMetaObject,
        &CompareWindow::staticMetaObject,
        &CommentDlg::staticMetaObject,
        &EDSTypeDlg::staticMetaObject,
        &EditRackDlg::staticMetaObject,
        &EnumCollisionDlg::staticMetaObject,
        &EnumDlg::staticMetaObject,
        &FixedDlg::staticMetaObject,
        &IANAAddOneField::staticMetaObject,
        &InputOutputEditDlg::staticMetaObject,
        &IntEnumDlg::staticMetaObject,
        &InternationalAdditionalConstructedParam1::staticMetaObject,
        &NewSecDlg::staticMetaObject,
        &ObjectAuthorizationDetail::staticMetaObject,
        &RangesDlg::staticMetaObject,
        &RecoveryDlg::staticMetaObject,
        &ServiceDescriptionDlg::staticMetaObject,
        &SetMDialog::staticMetaObject,
        &VendSpecEntryEditDlg::staticMetaObject};
    return classes;
}

}  // namespace

TEST(DialogHelpTopicsTest, EveryDialogNamesAHeadingOfTheGuide)
{
    const std::map<QString, QStringList> headings = GuideHeadings();
    // Stops when no headings were read at all; otherwise each topic below would fail for that one
    // reason.
    ASSERT_FALSE(headings.empty());
    std::vector<std::pair<QString, QString>> topics;  // class, topic
    for (const QMetaObject* meta : DialogClasses())
        topics.emplace_back(QString::fromLatin1(meta->className()), ClassHelpTopic(*meta));
    // Two topics are not read from a class's meta object. EDSTypeDlg has a second one for its
    // select format mode, which its class topic cannot show, and the topic of Save As is written
    // out here.
    topics.emplace_back(QStringLiteral("EDSTypeDlg (select format)"), QString::fromLatin1(EDSTypeDlg::kSelectFormatHelpTopic));
    topics.emplace_back(QStringLiteral("Save As"), QStringLiteral("saving.md#saving"));
    // The expected answer is an empty text; anything else is printed together with the dialog it
    // belongs to.
    for (const auto& [name, topic] : topics)
        EXPECT_EQ(MissingGuideTopic(headings, topic), "") << name.toStdString();

    // A dialog added to the program is added to the list above, and so names its topic.
    std::set<QString> listed;
    for (const QMetaObject* meta : DialogClasses())
        listed.insert(QString::fromLatin1(meta->className()));
    // Finds a declaration only in this exact form: the name, a colon and one of the three bases as
    // the first public base. "class EnumDlg : public TarnoDialog" yields EnumDlg. A class derived
    // from another dialog class, as SelectFormatDlg below is from EDSTypeDlg, does not match and
    // is not counted.
    static const QRegularExpression declared(
        QStringLiteral("class (\\w+) : public (TarnoDialog|QFileDialog|QDialog)\\b"));
    // Reads the headers of the source tree with all their subdirectories. A dialog declared in a
    // .cpp file is not looked at.
    QDirIterator files(QStringLiteral(TARNO_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int declarations = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = declared.globalMatch(text); match.hasNext();) {
            const QString name = match.next().captured(1);
            // The base of the dialogs is none itself.
            if (name == QStringLiteral("TarnoDialog"))
                continue;
            ++declarations;
            EXPECT_TRUE(listed.count(name)) << name.toStdString() << " names no help topic";
        }
    }
    // The loop has shown that each declared class is listed. Equal counts add the other direction:
    // a listed class whose declaration is gone from the headers, or no longer has the searched
    // form, makes the numbers differ.
    EXPECT_EQ(declarations, static_cast<int>(DialogClasses().size()));
}

TEST(DialogHelpTopicsTest, TheAnchorOfAHeadingIsTheCodeHostsOne)
{
    // The cases fix the rules of an anchor: letters become small, spaces become hyphens, hyphens
    // and underscores stay, and other punctuation vanishes without leaving a hyphen. "Older files:
    // [EnumPar]" loses the colon and the brackets and becomes "older-files-enumpar"; in
    // "EtherNet/IP objects" the slash goes and the words beside it join to "ethernetip".
    const std::pair<const char*, const char*> cases[] = {
        {"Add Section", "add-section"},
        {"What happens while a file is read", "what-happens-while-a-file-is-read"},
        {"TARNO user's guide", "tarno-users-guide"},
        {"Older files: [EnumPar]", "older-files-enumpar"},
        {"[IO_Info]", "io_info"},
        {"EtherNet/IP objects", "ethernetip-objects"},
        {"Variants, arrays and bit-string variants", "variants-arrays-and-bit-string-variants"},
    };
    for (const auto& [heading, anchor] : cases)
        EXPECT_EQ(HelpWindow::HeadingAnchor(QString::fromLatin1(heading)), QString::fromLatin1(anchor)) << heading;
    // Two headings of one page may have the same text. The first keeps the plain anchor and the
    // second gets "-1", so both can be reached. The anchors come in the order of the page, with
    // its title first.
    QTextDocument page;
    page.setMarkdown(QStringLiteral("# Page\n\n## Notes\n\ntext\n\n## Notes\n"));
    EXPECT_EQ(HelpWindow::HeadingAnchors(page), (QStringList{QStringLiteral("page"), QStringLiteral("notes"),
                                                             QStringLiteral("notes-1")}));
}

namespace {

// Starts the application with dialog help installed and the main window shown. The tests then
// press F1 in a dialog and read from the guide window which page and heading it went to.
class DialogHelpTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app.InstallDialogHelp();
        ShowMainWindow();
    }

    // The first heading in view in the guide's page.
    static QString TopHeading(const HelpWindow& help)
    {
        // Takes the text block at a point just inside the upper left corner of the view and walks
        // down the document to the first block with a heading level; ordinary text has level 0.
        // The heading found may therefore lie below the top edge. Without any heading from there
        // on, the result is empty.
        QTextBrowser* browser = help.GetBrowser();
        const QTextCursor top = browser->cursorForPosition(QPoint(4, 4));
        for (QTextBlock block = top.block(); block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() > 0)
                return block.text();
        return {};
    }
};

}  // namespace

TEST_F(DialogHelpTest, F1InADialogOpensTheGuideAtItsTopicAboveIt)
{
    HelpWindow* help = nullptr;
    bool lentToTheDialog = false;
    QString topHeading;
    QString page;
    // Set before the command is sent, because the command returns only after the dialog is closed.
    // What has to be checked while the dialog is open is stored in the locals above and compared
    // afterwards.
    script.Then([&](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("Create New EDS"));
        // The key goes to the widget with the focus, as a real key press would, or to the dialog
        // itself when nothing in it has the focus.
        QWidget* focus = modal->focusWidget() ? modal->focusWidget() : modal;
        QTest::keyClick(focus, Qt::Key_F1);
        help = app.GetHelpWindow();
        if (help) {
            // Must be read now: once the dialog is closed the guide belongs to the main window
            // again, as checked below.
            lentToTheDialog = help->parentWidget() == modal;
            page = help->CurrentPage();
            topHeading = TopHeading(*help);
            EXPECT_TRUE(help->isVisible());
        }
        // Ends the dialog; without it the command below would not return.
        qobject_cast<QDialog*>(modal)->reject();
    });
    app.OnCommand(CommandId::FileNew);
    // Stays null if the dialog never opened or F1 made no guide window, and the checks below use
    // the pointer.
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(page, QStringLiteral("new-file.md"));
    EXPECT_EQ(topHeading, QStringLiteral("A new EDS"));
    // Lent to the dialog, which would block any other window, while it is open.
    EXPECT_TRUE(lentToTheDialog);
    // The main window's again after it, and still shown.
    EXPECT_EQ(help->parentWidget(), app.GetMainFrame());
    EXPECT_TRUE(help->isVisible());

    // Shift+F1 as well, in a dialog that blocks no window, and at a heading further down a page.
    CLinkListDlg references(app.GetMainFrame());
    // Shown with show(), which returns at once, so the key can be sent and checked right here
    // without the script.
    references.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&references));
    QTest::keyClick(references.focusWidget() ? references.focusWidget() : &references, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(help->CurrentPage(), QStringLiteral("items.md"));
    EXPECT_EQ(TopHeading(*help), QStringLiteral("Delete Item"));
    // A scroll position above 0 shows that the guide really moved down the page to reach this
    // heading.
    EXPECT_GT(help->GetBrowser()->verticalScrollBar()->value(), 0);
    // This dialog blocks no window, so the guide need not be lent to it and stays with the main
    // window.
    EXPECT_EQ(help->parentWidget(), app.GetMainFrame());
}

namespace {

// The file format question of a loaded file, as the reader asks it.
class SelectFormatDlg : public EDSTypeDlg {
public:
    explicit SelectFormatDlg(QWidget* parent) : EDSTypeDlg(parent)
    {
        // The flag is set before OnInitDialog so that the initialization already sees it. The call
        // is made here because the test opens the dialog with show() instead of running it through
        // DoModal.
        m_bSelectFormat = 1;
        OnInitDialog();
    }
};

}  // namespace

TEST_F(DialogHelpTest, F1InEachDialogOpensItsOwnHeading)
{
    // Declared before the factories, which capture it by reference and run only later in the loop.
    CErrorLog log;
    log.AddMessage(0, "[File] - DescText - test error");
    QWidget* main = app.GetMainFrame();
    // Functions that make the dialogs, not the dialogs themselves: each is built when its turn
    // comes and destroyed at the end of its round, so no two are open together.
    const std::vector<std::pair<QString, std::function<std::unique_ptr<QDialog>()>>> dialogs = {
        {QStringLiteral("Add New Section"), [&] { return std::make_unique<NewSecDlg>(NetworkType::CompoNet, false, app.GetHost(), main); }},
        {QStringLiteral("Edit Enumeration"), [&] { return std::make_unique<EnumDlg>(main); }},
        {QStringLiteral("Entry Properties"), [&] { return std::make_unique<CEntryProp>(app.GetHost(), main); }},
        {QStringLiteral("Select EDS file format"), [&] { return std::make_unique<SelectFormatDlg>(main); }},
        {QStringLiteral("Found Errors and Warnings:"), [&] { return std::make_unique<CErrorDlg>(log, main); }},
    };
    for (const auto& [title, make] : dialogs) {
        std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        EXPECT_EQ(dialog->windowTitle(), title);
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog.get(), Qt::Key_F1);
        HelpWindow* help = app.GetHelpWindow();
        ASSERT_NE(help, nullptr) << title.toStdString();
        // Asked of the open dialog rather than of its class, since the select format question has
        // a topic of its own. A topic reads page#anchor: "saving.md#saving" splits into the page
        // "saving.md" and the anchor "saving".
        const QString topic = DialogHelpTopic(*dialog);
        EXPECT_EQ(help->CurrentPage(), topic.section(QLatin1Char('#'), 0, 0)) << title.toStdString();
        // The cursor stands on the heading, which is at the top of the view as far as the page
        // reaches below it.
        const QTextBlock at = help->GetBrowser()->textCursor().block();
        EXPECT_GT(at.blockFormat().headingLevel(), 0) << title.toStdString();
        EXPECT_EQ(HelpWindow::HeadingAnchor(at.text()), topic.section(QLatin1Char('#'), 1)) << title.toStdString();
        // The next round's F1 then starts with the guide closed.
        help->hide();
    }
}

// The question of File > Compare With is made by the shell, not by a dialog class: F1 and Shift+F1
// in it open the guide at the comparing topic all the same.
TEST_F(DialogHelpTest, F1AndShiftF1InTheCompareWithQuestionOpenTheComparingTopic)
{
    // Works on a copy in the test's own directory, so the shared data file is neither opened nor
    // changed.
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("valve.eds")).toStdString();
    WriteBytes(path, ReadBytes(TARNO_TEST_DATA_DIR "/guide-valve.eds"));
    ASSERT_TRUE(Open(path));
    const QString topic = ClassHelpTopic(CompareWindow::staticMetaObject);
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        // Declared inside the loop, so that the round with Shift cannot pass on values left by the
        // round without it.
        QString title;
        QString page;
        QString heading;
        bool shown = false;
        script.Then([&](QWidget* modal) {
            title = modal->windowTitle();
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_F1, modifier);
            if (HelpWindow* help = app.GetHelpWindow()) {
                shown = help->isVisible();
                page = help->CurrentPage();
                heading = help->GetBrowser()->textCursor().block().text();
                // Hidden again before the second round, where being visible then proves that
                // Shift+F1 opened the guide by itself.
                help->hide();
            }
            qobject_cast<QDialog*>(modal)->reject();
        });
        app.OnCommand(CommandId::FileCompare);
        EXPECT_EQ(title, QStringLiteral("Compare With"));
        EXPECT_TRUE(shown) << int(modifier);
        EXPECT_EQ(page, topic.section(QLatin1Char('#'), 0, 0)) << int(modifier);
        EXPECT_EQ(HelpWindow::HeadingAnchor(heading), topic.section(QLatin1Char('#'), 1)) << int(modifier);
    }
}
