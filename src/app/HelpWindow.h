#pragma once
// The help window: the user's guide, a folder of Markdown pages with their pictures, shown one
// page at a time beside a list of contents and a search field. The contents are the links of
// the guide's first page (README.md) in their order, nested as its list nests them; the search
// lists the pages that hold every word typed. Links between pages are followed in the window,
// links to the web open in the desktop's browser.

#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include <map>
#include <vector>

class QLineEdit;
class QListWidget;
class QTextDocument;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The page view: pictures wider than the view are shown at its width, and a link to a heading
// ("page.md#heading") shows that heading at the top of the view.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;

    // Brings the heading of that anchor to the top of the view; false when the page has none.
    bool ScrollToHeading(const QString& anchor);

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The guide's first page, which lists the others.
    static constexpr const char* kContentsPage = "README.md";

    // The guide in guideFolder; the window is a window of its own above parent.
    explicit HelpWindow(const QString& guideFolder, QWidget* parent = nullptr);

    // Where the guide of the running program is: beside the program as it is installed (the
    // build puts a copy at the same place relative to the program).
    static QString GuideFolder();

    // Shows the page (a file name of the guide's folder; the first page when empty), at the
    // heading of its anchor when it ends in one ("items.md#add-section"), and brings the window
    // to the front; false, showing nothing, when the page does not exist.
    bool ShowPage(const QString& page);
    // Opens the guide afresh at topic, as Help and F1 do: the search of an earlier visit and its
    // results are cleared, and the page is shown from its top or from the heading of its anchor;
    // the first page when the guide has no such page. False when it has none at all.
    bool OpenTopic(const QString& topic);

    // The anchor of a heading as the code hosts make it, so that a link to it reads there too:
    // the heading's text in small letters, without its punctuation, a hyphen for each blank.
    static QString HeadingAnchor(const QString& heading);
    // The anchors of every heading of a page, in order; a heading named as an earlier one gets
    // "-1", "-2" ... after its anchor.
    static QStringList HeadingAnchors(const QTextDocument& page);
    // The file name of the page shown, empty before the first.
    QString CurrentPage() const;

    // The pages (file names) whose text holds every word of words, compared without regard
    // to case: the page with the most of them first, pages as rich in them in contents order.
    QStringList FindPages(const QString& words);

    QTextBrowser* GetBrowser() const { return m_browser; }
    QTreeWidget* GetContents() const { return m_contents; }
    QLineEdit* GetSearchField() const { return m_search; }
    QListWidget* GetSearchResults() const { return m_results; }
    // The title of a page as the contents name it.
    QString PageTitle(const QString& page) const;

private:
    void FillContents();
    void OnSourceChanged(const QUrl& source);
    void OnSearchEdited(const QString& words);
    void OpenResult(int row);
    QString PlainTextOf(const QString& page);

    QString m_folder;
    HelpBrowser* m_browser = nullptr;
    QTreeWidget* m_contents = nullptr;
    QLineEdit* m_search = nullptr;
    QListWidget* m_results = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    // The pages of the contents in order, and their titles.
    QStringList m_pages;
    std::map<QString, QString> m_titles;
    // The plain text of each page searched so far.
    std::map<QString, QString> m_plainTexts;
};
