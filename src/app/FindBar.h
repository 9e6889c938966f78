#pragma once
// The find bar at the bottom of a document window: the text, the options (match case, whole word,
// regular expression, where to look), the count of hits ("12 of 340"), Next (F3, Enter), Previous
// (Shift+F3, Shift+Enter), Find All and Escape to close it. Hits are looked for as the user types,
// after a short pause (a longer one on a large document); going to a hit selects its item in the
// tree, shows its form, focuses the field's control and selects the match in it.
// Replace (Ctrl+H) adds a second line: the text to put in place of the match, Replace (the hit gone
// to, then on to the next) and Replace All (every hit in a value, one step of the history). A
// value is replaced by typing it into its form (app/ReplaceInForm.h): what the form refuses stays.

#include "compare/DocumentSearch.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

class CChildFrame;
class CTARNODoc;
class EDSItem;
class QCheckBox;
struct DocumentChange;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTimer;

class FindBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTextId = 1;
    static constexpr int kMatchCaseId = 2;
    static constexpr int kWholeWordId = 3;
    static constexpr int kRegexId = 4;
    static constexpr int kPlacesId = 5;
    static constexpr int kCountId = 6;
    static constexpr int kPreviousId = 7;
    static constexpr int kNextId = 8;
    static constexpr int kFindAllId = 9;
    static constexpr int kCloseId = 10;
    static constexpr int kReplaceTextId = 11;
    static constexpr int kReplaceId = 12;
    static constexpr int kReplaceAllId = 13;

    explicit FindBar(CChildFrame& frame);

    // Shows the bar with the focus in its text, all of it selected.
    void Open();
    // Looks for the hits now (the pause as the user types cut short).
    void Search();
    // Looks for the hits now unless the hits found last are those of the document as it stands
    // and of the text and options as set (Find All after the count was shown, Next after Next).
    void SearchIfStale();
    // Goes to the next (step 1) or previous (-1) hit, round the ends; searches first when the
    // text or the options changed since.
    void Step(int step);
    const SearchResult& Result() const { return m_result; }
    // The text and the options as the bar sets them now.
    SearchOptions Options() const;
    // The hit gone to last (from 0), -1 for none.
    int Current() const { return m_current; }
    QString CountText() const;
    // The document changed (an edit, an undo, a redo): the hits are looked for again after the
    // pause, so that the count never tells of hits that are gone or misses ones that came back.
    void DocumentChanged(const DocumentChange* change = nullptr);

    // Shows the bar with its replace line: the keyboard in the find text while it is empty, else
    // in the replacement.
    void OpenReplace();
    // Replaces the match of the hit gone to and goes to the next hit; without a hit gone to (or
    // one that is in a name), goes to the next hit first. False when nothing was replaced.
    bool ReplaceOne();
    // Replaces every match in the values and comments of the document as one step of the
    // history; what the forms refused is counted by reason. Returns the count of values and
    // comments replaced.
    int ReplaceAll();
    // Replace All types every value into its form shown, one by one, where it would otherwise
    // write the values a form need not be shown for without it (the two give the same document).
    void SetReplaceFormByForm(bool on) { m_formByForm = on; }
    // How many values the last Replace All wrote without showing their form.
    int ReplacedUnshown() const { return m_replacedUnshown; }
    // What the last Replace or Replace All did, as the status bar shows it.
    const std::string& ReplaceSummary() const { return m_replaceSummary; }

    // A value or comment Replace All left as it was, and the form's reason.
    struct Refusal {
        SearchHit hit;
        std::string reason;
    };
    // What the last Replace All refused, in the order of the hits.
    const std::vector<Refusal>& Refusals() const { return m_refusals; }

    // Find All: the window shows every hit (set by whoever keeps the list).
    std::function<void(FindBar&)> findAll;
    // Replace All left hits as they were: the window lists those that remain with why each
    // stayed (set by whoever keeps the list).
    std::function<void(FindBar&)> showLeft;
    // Tells the user something (the main window's status bar).
    std::function<void(const std::string&)> tellStatus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The options stand at the end of the find line where it has room, else on a line of their
    // own below it (a narrow window, a large scale factor).
    void PlaceOptions();
    QHBoxLayout* m_findLine = nullptr;
    QHBoxLayout* m_optionsLine = nullptr;
    // The line of a message about the pattern (a regular expression that is not valid), below
    // the boxes: the count stands there, wrapped, while it tells of one.
    QHBoxLayout* m_messageLine = nullptr;
    QWidget* m_options = nullptr;
    void OnChanged();
    void ShowCount();
    void Close();
    void Tell(const std::string& text);

    CChildFrame& m_frame;
    QLineEdit* m_text = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QCheckBox* m_wholeWord = nullptr;
    QCheckBox* m_regex = nullptr;
    QComboBox* m_places = nullptr;
    QLabel* m_count = nullptr;
    QTimer* m_pause = nullptr;
    QWidget* m_replaceLine = nullptr;
    QLineEdit* m_replaceText = nullptr;
    std::string m_replaceSummary;
    std::vector<Refusal> m_refusals;
    bool m_formByForm = false;
    int m_replacedUnshown = 0;
    SearchResult m_result;
    int m_current = -1;
    // The hit gone to last, kept across a search after a change when it is still there.
    bool m_keepCurrent = false;
    bool m_stale = true;
    // The control the last hit was shown in: closing the bar gives it the keyboard.
    QPointer<QWidget> m_hitControl;
    // The match selected in it when it is a line edit, which drops its selection on losing the
    // keyboard to the bar: start and length.
    int m_hitStart = -1;
    int m_hitLength = 0;
    // The document searched last and its count of changes no step tells of, then: a change
    // that reaches the bar through no DocumentChanged makes the hits stale as well.
    const void* m_searchedDoc = nullptr;
    uint64_t m_searchedUntold = 0;
    // The hits of the last states searched, each with its text and options: a search of a state
    // the history came back to (an undo of Replace All, its redo) takes them as they were.
    struct Kept {
        const void* doc = nullptr;
        uint64_t state = 0;
        uint64_t untold = 0;
        SearchOptions options;
        SearchResult result;
    };
    static constexpr size_t kKeptResults = 2;
    // While Replace All replaces: the items its changes named, and whether every change named
    // its items (a section or entry added, removed or reordered, or the document's own values,
    // do not).
    bool m_collecting = false;
    bool m_changesKnown = false;
    std::unordered_set<const EDSItem*> m_changed;
    // Search with the hits of the document as it stands already found (null: searches).
    void SearchWith(const SearchResult* found);
    std::vector<Kept> m_kept;
    const SearchResult* KeptResult(const CTARNODoc& doc, const SearchOptions& options) const;
    void Keep(const CTARNODoc& doc, const SearchOptions& options, const SearchResult& result);
};
