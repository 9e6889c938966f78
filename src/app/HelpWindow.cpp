/*
 * Shows a guide of Markdown pages in a window with a contents tree, a word search and a browser.
 * The contents page is read once, in the constructor, and fills both the tree and the list of
 * pages that the search goes through. The tree, the home button, OpenTopic and the search results
 * all lead to ShowPage, which sets the browser's source; links in a page, Back and Forward change
 * the source directly. Either way the browser's sourceChanged signal brings the title and the
 * selected tree item in line with the page.
 */
#include "app/HelpWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const char* kWindowTitle = "TARNO Help";

// A file that can't be opened gives an empty string, which the callers treat like an empty page.
QString ReadPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The first "# " heading of a Markdown page.
QString FirstHeading(const QString& markdown)
{
    // The multiline option lets ^ and $ match at every line, so the heading need not stand on the
    // first one. One blank after the single # is required, which leaves out "## " headings.
    static const QRegularExpression heading(QStringLiteral("^#\\s+(.+?)\\s*$"), QRegularExpression::MultilineOption);
    QRegularExpressionMatch match = heading.match(markdown);
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

// Shrinks pictures wider than the text area; other resources, and pictures that can't be read or
// already fit, go back as the base class loaded them. With a viewport of 700, a document margin of
// 4 and a hidden scroll bar 16 wide, the room is 700 - 8 - 4 - 16 = 672.
QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    QVariant loaded = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::ImageResource)
        return loaded;
    // The base class may hand over a decoded image or the raw bytes of the file, so both are
    // taken.
    QImage image = loaded.typeId() == QMetaType::QImage ? loaded.value<QImage>() : QImage::fromData(loaded.toByteArray());
    // The width left beside the vertical scroll bar, which a long page shows once it is laid out.
    int width = viewport()->width() - 2 * static_cast<int>(document()->documentMargin()) - 4;
    if (!verticalScrollBar()->isVisible())
        width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (image.isNull() || width <= 0 || image.width() <= width)
        return loaded;
    // Made for the screen's pixels, so that the smaller picture stays sharp on a dense screen.
    const qreal ratio = devicePixelRatioF();
    // The width is in logical pixels and the picture in device pixels: a room of 672 at a ratio of
    // 2 gives 1344 pixels. Without the ratio set on the result, it would be drawn 1344 wide
    // instead of 672.
    QImage fitted = image.scaledToWidth(static_cast<int>(width * ratio), Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}

// Finds the heading by its position: the index of the anchor in HeadingAnchors is also the number
// of the heading in the document, since both loops skip the same blocks. An unknown anchor returns
// false and leaves the view where it is.
bool HelpBrowser::ScrollToHeading(const QString& anchor)
{
    const QStringList anchors = HelpWindow::HeadingAnchors(*document());
    const qsizetype index = anchors.indexOf(anchor);
    if (index < 0)
        return false;
    qsizetype heading = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // The counter moves on only for headings, because the first test ends the condition for
        // other blocks. For index 2 the first two headings are passed and the third one is taken.
        if (block.blockFormat().headingLevel() == 0 || heading++ != index)
            continue;
        // The cursor goes there too, so that the keys read on from the heading.
        setTextCursor(QTextCursor(block));
        verticalScrollBar()->setValue(static_cast<int>(document()->documentLayout()->blockBoundingRect(block).top()));
        return true;
    }
    return false;
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    // The page must be loaded first, since ScrollToHeading searches the document that is in the
    // browser.
    QTextBrowser::doSetSource(name, type);
    if (name.hasFragment())
        ScrollToHeading(name.fragment());
}

HelpWindow::HelpWindow(const QString& guideFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_folder(guideFolder)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QString::fromLatin1(kWindowTitle));

    // The object names given here and below let a widget be found by name, apart from its visible
    // text.
    auto makeButton = [this](const char* name, const QString& text, QStyle::StandardPixmap icon) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(text);
        button->setIcon(style()->standardIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        return button;
    };
    m_back = makeButton("helpBack", QStringLiteral("Back"), QStyle::SP_ArrowBack);
    m_forward = makeButton("helpForward", QStringLiteral("Forward"), QStyle::SP_ArrowForward);
    QToolButton* home = makeButton("helpHome", QStringLiteral("Contents"), QStyle::SP_DirHomeIcon);
    m_back->setToolTip(QStringLiteral("Back (Alt+Left)"));
    m_forward->setToolTip(QStringLiteral("Forward (Alt+Right)"));

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("helpSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search the guide"));
    m_search->setClearButtonEnabled(true);
    m_results = new QListWidget(this);
    m_results->setObjectName(QStringLiteral("helpResults"));
    m_results->hide();
    m_contents = new QTreeWidget(this);
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setHeaderHidden(true);
    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(true);

    auto* searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    searchLabel->setBuddy(m_search);
    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(searchLabel);
    sideLayout->addWidget(m_search);
    sideLayout->addWidget(m_results, 1);
    sideLayout->addWidget(m_contents, 3);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(side);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(home);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    setTabOrder(m_search, m_results);
    setTabOrder(m_results, m_contents);
    setTabOrder(m_contents, m_browser);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, this, [this] { ShowPage({}); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::OnSourceChanged);
    // Also reached with the keyboard, as it follows the current item and not a click. The item is
    // null when the tree loses its current item, and then the page stays.
    connect(m_contents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            ShowPage(item->data(0, Qt::UserRole).toString());
    });
    // textEdited comes from the user's typing and not from clear() called in code, so OpenTopic
    // has to empty and hide the results itself.
    connect(m_search, &QLineEdit::textEdited, this, &HelpWindow::OnSearchEdited);
    connect(m_search, &QLineEdit::returnPressed, this, [this] { OpenResult(0); });
    connect(m_results, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OpenResult(m_results->row(item)); });
    connect(m_results, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { OpenResult(m_results->row(item)); });
    // Nothing has been visited yet; from here on the browser's two availability signals switch the
    // buttons.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    // Each key is an action of the window itself, so it works whichever of the window's widgets
    // has the focus.
    auto addKey = [this](const QKeySequence& key, auto handler) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    addKey(QKeySequence::Back, [this] { m_browser->backward(); });
    addKey(QKeySequence::Forward, [this] { m_browser->forward(); });
    addKey(QKeySequence::Find, [this] {
        m_search->setFocus();
        m_search->selectAll();
    });
    addKey(QKeySequence(Qt::Key_Escape), [this] { close(); });

    // The tree is filled after its signals are connected, and m_folder must be set by then, since
    // the contents page is read from it.
    FillContents();

    // Most of a small screen, and no more than a comfortable reading size on a large one.
    QSize size(980, 700);
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    // With 1024 by 768 available, nine tenths are 922 by 691, so the window opens at that size
    // instead of 980 by 700.
    resize(size);
    // The side pane gets a third and the browser the rest, so the two always add up to the width:
    // 980 is split into 326 and 654.
    splitter->setSizes({size.width() / 3, size.width() - size.width() / 3});
}

// The path starts from the folder of the executable and not from the current directory, so it
// doesn't depend on where the program was started. cleanPath resolves any ".." in it.
QString HelpWindow::GuideFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                           + QString::fromLatin1(TARNO_GUIDE_FROM_BIN));
}

// Builds the tree, m_pages and m_titles from the contents page in one pass over its lines. If that
// page can't be read, the tree still gets its top item, titled "Contents", and the search has this
// one page.
void HelpWindow::FillContents()
{
    const QString contents = QString::fromLatin1(kContentsPage);
    const QString markdown = ReadPage(QDir(m_folder).filePath(contents));
    QString title = FirstHeading(markdown);
    m_pages = {contents};
    m_titles[contents] = title.isEmpty() ? QStringLiteral("Contents") : title;
    auto* top = new QTreeWidgetItem(m_contents, {m_titles[contents]});
    top->setData(0, Qt::UserRole, contents);

    // Every list line that links a page: "- [Title](page.md)", nested by its indent below the
    // "## " heading it stands under. A title may hold section names in brackets:
    // "[Parameters: [Params]](params.md)".
    static const QRegularExpression link(
        QStringLiteral("^(\\s*)[-*+]\\s+\\[((?:[^\\[\\]]|\\[[^\\]]*\\])+)\\]\\(([^)#\\s]+\\.md)\\)"));
    static const QRegularExpression heading(QStringLiteral("^##\\s+(.+?)\\s*$"));
    QTreeWidgetItem* group = nullptr;
    // The chain of open items with their indents, outermost first; a new "## " heading empties it,
    // so no page nests under an item of the group before.
    std::vector<std::pair<int, QTreeWidgetItem*>> parents;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        if (QRegularExpressionMatch match = heading.match(line); match.hasMatch()) {
            // A heading groups the pages below it and stands for the first page.
            group = new QTreeWidgetItem(m_contents, {match.captured(1)});
            group->setData(0, Qt::UserRole, contents);
            parents.clear();
            continue;
        }
        QRegularExpressionMatch match = link.match(line);
        if (!match.hasMatch())
            continue;
        const int indent = static_cast<int>(match.capturedLength(1));
        const QString page = match.captured(3);
        // Items indented as far or further can't be the parent. For indents 0, 2, 2, 0 the second
        // item goes below the first, the third replaces the second and lands below the first as
        // well, and the fourth empties the chain and stands directly in the group.
        while (!parents.empty() && parents.back().first >= indent)
            parents.pop_back();
        QTreeWidgetItem* parent = parents.empty() ? group : parents.back().second;
        auto* item = parent ? new QTreeWidgetItem(parent, {match.captured(2)})
                            : new QTreeWidgetItem(m_contents, {match.captured(2)});
        item->setData(0, Qt::UserRole, page);
        item->setToolTip(0, match.captured(2));
        parents.emplace_back(indent, item);
        // A page linked more than once gets an item for each link, but is listed once for the
        // search and keeps the title of its first link.
        if (!m_titles.count(page)) {
            m_pages.append(page);
            m_titles[page] = match.captured(2);
        }
    }
    m_contents->expandAll();
}

// A page that the contents don't link is shown by its file name.
QString HelpWindow::PageTitle(const QString& page) const
{
    auto found = m_titles.find(page);
    return found != m_titles.end() ? found->second : page;
}

// Takes "page.md" or "page.md#anchor"; an empty name means the contents page. When the file
// doesn't exist it returns false before touching the window, so a caller can try another page.
bool HelpWindow::ShowPage(const QString& page)
{
    const QString anchor = page.section(QLatin1Char('#'), 1);
    QString name = page.section(QLatin1Char('#'), 0, 0);
    if (name.isEmpty())
        name = QString::fromLatin1(kContentsPage);
    const QString path = QDir(m_folder).filePath(name);
    if (!QFileInfo(path).isFile())
        return false;
    // show() alone would leave a minimized window minimized.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    QUrl source = QUrl::fromLocalFile(path);
    if (!anchor.isEmpty())
        source.setFragment(anchor);
    // Asking again for the page already shown keeps the reader's place in it. With an anchor the
    // source is set even then, because doSetSource is what scrolls to the heading.
    if (CurrentPage() != name || !anchor.isEmpty())
        m_browser->setSource(source);
    return true;
}

// Starts afresh with an empty search, and falls back to the contents page when the topic has no
// page. It returns false only when the contents page is missing too.
bool HelpWindow::OpenTopic(const QString& topic)
{
    m_search->clear();
    m_results->clear();
    m_results->hide();
    const bool found = ShowPage(topic) || ShowPage({});
    // A page asked for without a heading starts at its top, also the page that was shown.
    if (found && !topic.contains(QLatin1Char('#'))) {
        m_browser->moveCursor(QTextCursor::Start);
        m_browser->verticalScrollBar()->setValue(0);
    }
    return found;
}

// Turns a heading into the form links use: lower case, spaces as hyphens, other punctuation
// dropped. "Parameters: [Params]" becomes "parameters-params"; spaces are not merged, so "A & B"
// becomes "a--b".
QString HelpWindow::HeadingAnchor(const QString& heading)
{
    QString anchor;
    for (const QChar c : heading.toLower()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            anchor += c;
        else if (c == QLatin1Char(' '))
            anchor += QLatin1Char('-');
    }
    return anchor;
}

QStringList HelpWindow::HeadingAnchors(const QTextDocument& page)
{
    QStringList anchors;
    std::map<QString, int> seen;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        const QString anchor = HeadingAnchor(block.text());
        // Repeated headings are numbered from the second on: three headings "Files" give "files",
        // "files-1" and "files-2". The list keeps one element per heading in document order, which
        // ScrollToHeading relies on.
        const int times = seen[anchor]++;
        anchors.append(times == 0 ? anchor : anchor + QLatin1Char('-') + QString::number(times));
    }
    return anchors;
}

// The file name alone, without folder or fragment; empty while the browser has no source yet.
QString HelpWindow::CurrentPage() const
{
    return QFileInfo(m_browser->source().toLocalFile()).fileName();
}

void HelpWindow::OnSourceChanged(const QUrl& source)
{
    const QString page = QFileInfo(source.toLocalFile()).fileName();
    setWindowTitle(QString::fromLatin1(kWindowTitle) + QStringLiteral(" - ") + PageTitle(page));
    // The contents follow the page shown, whichever way it was reached.
    QTreeWidgetItem* current = m_contents->currentItem();
    // Several items can stand for one page, as each "## " group carries the contents page. The
    // item the user chose stays selected instead of jumping to the first one with that page.
    if (current && current->data(0, Qt::UserRole).toString() == page)
        return;
    QTreeWidgetItemIterator it(m_contents);
    for (; *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == page)
            break;
    // Without the blocker, selecting the item would call ShowPage again from currentItemChanged.
    QSignalBlocker quiet(m_contents);
    // When no item has the page, the iterator has run out and yields null, which leaves the tree
    // without a current item.
    m_contents->setCurrentItem(*it);
    if (!*it)
        m_contents->clearSelection();
}

// Searches count in the rendered text, so link targets and Markdown signs don't match. The text is
// kept for the life of the window: a page file changed later is still searched in its old wording.
QString HelpWindow::PlainTextOf(const QString& page)
{
    auto found = m_plainTexts.find(page);
    if (found != m_plainTexts.end())
        return found->second;
    QTextDocument document;
    document.setMarkdown(ReadPage(QDir(m_folder).filePath(page)));
    return m_plainTexts[page] = document.toPlainText();
}

// A page must hold every word, in any case and also inside longer words; its rank is the sum of
// the counts. For "port link", a page with 3 and 2 hits scores 5, while one with 9 and 0 is left
// out.
QStringList HelpWindow::FindPages(const QString& words)
{
    const QStringList wanted = words.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList found;
    if (wanted.isEmpty())
        return found;
    // The pages that speak of the words most come first; pages as often stay in contents order.
    std::vector<std::pair<qsizetype, QString>> hits;
    for (const QString& page : m_pages) {
        const QString text = PlainTextOf(page);
        qsizetype count = 0;
        for (const QString& word : wanted) {
            const qsizetype times = text.count(word, Qt::CaseInsensitive);
            if (times == 0) {
                count = 0;
                break;
            }
            count += times;
        }
        if (count > 0)
            hits.emplace_back(count, page);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& hit : hits)
        found.append(hit.second);
    return found;
}

void HelpWindow::OnSearchEdited(const QString& words)
{
    m_results->clear();
    if (words.trimmed().isEmpty()) {
        m_results->hide();
        return;
    }
    const QStringList pages = FindPages(words);
    for (const QString& page : pages) {
        auto* item = new QListWidgetItem(PageTitle(page), m_results);
        item->setData(Qt::UserRole, page);
    }
    // This row carries no page in its data, so OpenResult does nothing when it is clicked.
    if (pages.isEmpty())
        new QListWidgetItem(QStringLiteral("No page holds these words."), m_results);
    m_results->show();
}

void HelpWindow::OpenResult(int row)
{
    // item() gives null for a row that doesn't exist, as when Enter is pressed in an empty search
    // box.
    QListWidgetItem* item = m_results->item(row);
    const QString page = item ? item->data(Qt::UserRole).toString() : QString();
    if (page.isEmpty() || !ShowPage(page))
        return;
    // The first word found in the page is selected, and so scrolled into view.
    const QStringList wanted =
        m_search->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // find() searches on from the cursor, which may stand anywhere if the page was already open.
    // Starting at the top makes it the first hit.
    m_browser->moveCursor(QTextCursor::Start);
    if (!wanted.isEmpty())
        m_browser->find(wanted.first());
    m_browser->setFocus();
}
