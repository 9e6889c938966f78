// The user's guide behind Help: Help Topics opens it with its contents, F1 at the page of the
// form in front, links lead from page to page, and the search finds the pages of a word. The
// guide is the program's own (doc/), as the build puts it beside the test program.

#include "app/HelpWindow.h"

#include "app/CommandIds.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/ParamFormFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace CommandId;

namespace {

class HelpWindowTest : public ParamFormFixture {
protected:
    HelpWindow* Guide() const { return app.GetHelpWindow(); }

    static QStringList ContentsTitles(const HelpWindow& help)
    {
        QStringList titles;
        for (QTreeWidgetItemIterator it(help.GetContents()); *it; ++it)
            titles.append((*it)->text(0));
        return titles;
    }
    static void Press(QWidget* widget, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
    }
    // The heading where the page was opened: the cursor stands on it.
    static QString HeadingAtCursor(const HelpWindow& help)
    {
        return help.GetBrowser()->textCursor().block().text();
    }
    // The text of the first heading of the page shown.
    static QString ShownHeading(const HelpWindow& help)
    {
        return help.GetBrowser()->document()->firstBlock().text();
    }
};

}  // namespace

TEST_F(HelpWindowTest, HelpTopicsOpensTheGuideAtItsContents)
{
    app.OnCommand(HelpTopics);
    ASSERT_NE(Guide(), nullptr);
    EXPECT_TRUE(Guide()->isVisible());
    EXPECT_EQ(Guide()->CurrentPage(), QStringLiteral("README.md"));
    EXPECT_EQ(ShownHeading(*Guide()), QStringLiteral("TARNO user's guide"));
    // The contents list the guide's pages as its first page links them, the families nested.
    const QStringList titles = ContentsTitles(*Guide());
    ASSERT_GE(titles.size(), 10);
    EXPECT_EQ(titles.first(), QStringLiteral("TARNO user's guide"));
    for (const char* title : {"Opening a file", "Saving", "Parameters: [Params]", "Keyboard shortcuts"})
        EXPECT_TRUE(titles.contains(QString::fromLatin1(title))) << title;
    EXPECT_EQ(Guide()->GetContents()->currentItem()->text(0), titles.first());
    EXPECT_EQ(Guide()->windowTitle(), QStringLiteral("TARNO Help - TARNO user's guide"));
    // The contents open a page as the user moves through them.
    QTreeWidgetItemIterator it(Guide()->GetContents());
    while (*it && (*it)->text(0) != QStringLiteral("Saving"))
        ++it;
    ASSERT_NE(*it, nullptr);
    Guide()->GetContents()->setCurrentItem(*it);
    EXPECT_EQ(Guide()->CurrentPage(), QStringLiteral("saving.md"));
    EXPECT_EQ(ShownHeading(*Guide()), QStringLiteral("Saving"));
}

TEST_F(HelpWindowTest, F1OnAParameterFormOpensThePageOfTheParameters)
{
    ASSERT_NE(OpenParams("[Params]\n"
                         "        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"rpm\",\"\",0,100,5,,,,,,,,,0;\n"),
              nullptr);
    ASSERT_NE(ShowItem<ParamEntryForm>(Param(kParamN, 1)), nullptr);
    app.OnCommand(Help);
    ASSERT_NE(Guide(), nullptr);
    EXPECT_EQ(Guide()->CurrentPage(), QStringLiteral("params.md"));
    EXPECT_EQ(ShownHeading(*Guide()), QStringLiteral("Parameters: [Params]"));
    EXPECT_EQ(Guide()->GetContents()->currentItem()->text(0), QStringLiteral("Parameters: [Params]"));
    // At the form's own heading, further down the page.
    EXPECT_EQ(HeadingAtCursor(*Guide()), QStringLiteral("The parameter form"));

    // F1 on the [File] form opens its family's page in the same window.
    ShowItem<QWidget>(Doc()->FindSection(kSectionKindFile, 0));
    HelpWindow* shown = Guide();
    app.OnCommand(Help);
    EXPECT_EQ(Guide(), shown);
    EXPECT_EQ(Guide()->CurrentPage(), QStringLiteral("identity.md"));
    EXPECT_EQ(HeadingAtCursor(*Guide()), QStringLiteral("[File]"));
    // Help Topics of the document's menu opens the contents.
    app.OnCommand(HelpIndex);
    EXPECT_EQ(Guide()->CurrentPage(), QStringLiteral("README.md"));
}

TEST_F(HelpWindowTest, HelpOpensAtTheTopicAskedForWithoutTheLastSearch)
{
    app.OnCommand(HelpTopics);
    ASSERT_NE(Guide(), nullptr);
    QLineEdit* search = Guide()->GetSearchField();
    QListWidget* results = Guide()->GetSearchResults();
    search->setFocus();
    search->insert(QStringLiteral("stringi"));
    ASSERT_TRUE(results->isVisible());
    results->setCurrentRow(0);
    Press(results, Qt::Key_Return);
    ASSERT_NE(Guide()->CurrentPage(), QStringLiteral("README.md"));
    Guide()->close();

    // Help Topics again: the contents from their top, and no trace of the search.
    app.OnCommand(HelpTopics);
    EXPECT_TRUE(Guide()->isVisible());
    EXPECT_EQ(Guide()->CurrentPage(), QStringLiteral("README.md"));
    EXPECT_EQ(search->text(), QString());
    EXPECT_FALSE(results->isVisible());
    EXPECT_EQ(results->count(), 0);
    // Read further down and closed, the contents open at their top again.
    QScrollBar* bar = Guide()->GetBrowser()->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_GT(bar->value(), 0);
    Guide()->close();
    app.OnCommand(HelpTopics);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(HelpWindowTest, ALinkLeadsToItsPageAndBackReturns)
{
    app.OnCommand(HelpTopics);
    ASSERT_NE(Guide(), nullptr);
    QTextBrowser* browser = Guide()->GetBrowser();
    // With the keyboard: Tab moves from link to link, Enter follows the one reached.
    bool reached = false;
    for (int i = 0; i < 60 && !reached; ++i) {
        Press(browser, Qt::Key_Tab);
        reached = browser->textCursor().charFormat().anchorHref() == QStringLiteral("params.md");
    }
    ASSERT_TRUE(reached);
    Press(browser, Qt::Key_Return);
    EXPECT_EQ(Guide()->CurrentPage(), QStringLiteral("params.md"));
    EXPECT_EQ(ShownHeading(*Guide()), QStringLiteral("Parameters: [Params]"));
    EXPECT_EQ(Guide()->GetContents()->currentItem()->text(0), QStringLiteral("Parameters: [Params]"));
    // The pictures of the page are shown.
    EXPECT_FALSE(browser->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("images/params-entry.png")))
                     .isNull());

    QAbstractButton* back = Guide()->findChild<QAbstractButton*>(QStringLiteral("helpBack"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(Guide()->CurrentPage(), QStringLiteral("README.md"));
}

TEST_F(HelpWindowTest, TheSearchFindsTheWordOfALaterPage)
{
    app.OnCommand(HelpTopics);
    ASSERT_NE(Guide(), nullptr);
    QLineEdit* search = Guide()->GetSearchField();
    QListWidget* results = Guide()->GetSearchResults();
    EXPECT_FALSE(results->isVisible());

    search->setFocus();
    search->insert(QStringLiteral("stringi editor"));
    ASSERT_TRUE(results->isVisible());
    QStringList listed;
    for (int i = 0; i < results->count(); ++i)
        listed.append(results->item(i)->text());
    ASSERT_TRUE(listed.contains(QStringLiteral("Translations: [Internationalization]"))) << listed.join(", ").toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("Saving")));

    // The result opens its page with the first word found and selected.
    results->setCurrentRow(static_cast<int>(listed.indexOf(QStringLiteral("Translations: [Internationalization]"))));
    Press(results, Qt::Key_Return);
    EXPECT_EQ(Guide()->CurrentPage(), QStringLiteral("internationalization.md"));
    EXPECT_EQ(Guide()->GetBrowser()->textCursor().selectedText().toLower(), QStringLiteral("stringi"));

    // Words that no page holds say so; an emptied field hides the results.
    search->selectAll();
    search->insert(QStringLiteral("stringi zyxwvut"));
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(), QStringLiteral("No page holds these words."));
    search->selectAll();
    search->del();
    EXPECT_FALSE(results->isVisible());
}

TEST(HelpGuideTest, EveryLinkAndPictureOfTheGuideIsThere)
{
    HelpWindow help(HelpWindow::GuideFolder());
    const QDir guide(HelpWindow::GuideFolder());
    QStringList pages;
    for (QTreeWidgetItemIterator it(help.GetContents()); *it; ++it)
        if (!pages.contains((*it)->data(0, Qt::UserRole).toString()))
            pages.append((*it)->data(0, Qt::UserRole).toString());
    // Every page of the folder is in the contents.
    EXPECT_EQ(pages.size(), guide.entryList({QStringLiteral("*.md")}, QDir::Files).size());
    for (const QString& page : pages) {
        QFile file(guide.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        QTextDocument document;
        document.setMarkdown(QString::fromUtf8(file.readAll()));
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                QString target = format.isImageFormat() ? format.toImageFormat().name() : format.anchorHref();
                if (target.isEmpty() || target.startsWith(QStringLiteral("http")))
                    continue;
                EXPECT_TRUE(QFileInfo(guide.filePath(target)).isFile())
                    << page.toStdString() << " refers to " << target.toStdString() << ", which the guide lacks";
            }
    }
}
