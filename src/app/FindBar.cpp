#include "app/FindBar.h"

#include "app/CChildFrame.h"
#include "ui/Cp1252Text.h"
#include "app/GoToPlace.h"
#include "app/ReplaceInForm.h"
#include "document/CTARNODoc.h"
#include "document/DocumentChange.h"
#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "ui/PaneFocus.h"

#include <fmt/format.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <iterator>
#include <vector>

namespace {

// Replace changes values and comments; names and keywords are the tree's to change.
bool Replaceable(const SearchHit& hit)
{
    return hit.part == HitPart::Value || hit.part == HitPart::Comment;
}

// Replaces the text the hits (of one value or one comment) stand in by after.
FieldReplacement ReplaceHits(CChildFrame& frame, const std::vector<const SearchHit*>& hits, std::string_view after,
                             bool quiet)
{
    const SearchHit& hit = *hits.front();
    return hit.part == HitPart::Comment ? ReplaceInComment(frame, hit.place, hit.commentAfter, hit.text, after, quiet)
                                        : ReplaceInField(frame, hit.place, hit.text, after, quiet);
}

// "Replaced 2 values.", "Replaced 1 comment.", "Replaced 2 values and 1 comment."
std::string ReplacedCount(int values, int comments)
{
    const std::string valuesText = fmt::format("{} value{}", values, values == 1 ? "" : "s");
    const std::string commentsText = fmt::format("{} comment{}", comments, comments == 1 ? "" : "s");
    if (comments == 0)
        return "Replaced " + valuesText + ".";
    return values == 0 ? "Replaced " + commentsText + "." : "Replaced " + valuesText + " and " + commentsText + ".";
}

// The places to look, as the combo box offers them.
constexpr struct {
    const char* text;
    unsigned places;
} kPlaces[] = {
    {"Everywhere", kSearchEverywhere},
    {"Names and keywords", kSearchNames},
    {"Values", kSearchValues},
    {"Comments", kSearchComments},
};

// The pause after a key before the search runs: longer where the last search took long.
constexpr int kShortPauseMs = 150;
constexpr int kLongPauseMs = 500;
constexpr qint64 kQuickSearchMs = 50;

}  // namespace

FindBar::FindBar(CChildFrame& frame) : QWidget(&frame), m_frame(frame)
{
    setObjectName(QStringLiteral("findBar"));
    MarkPane(this);
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(4, 2, 4, 2);
    lines->setSpacing(2);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    lines->addLayout(layout);
    // The bar's mnemonics keep clear of the menu bar's letters (File, Edit, EDS, View, Tools,
    // Window, Help) and of the file-changed bar's (Reload, Keep Mine, Ignore): where two share a
    // letter, the menu takes the key and the box is never ticked.
    auto* label = new QLabel(QStringLiteral("Fi&nd:"), this);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QString::number(kTextId));
    m_text->setClearButtonEnabled(true);
    m_text->setMinimumWidth(180);
    label->setBuddy(m_text);
    m_matchCase = new QCheckBox(QStringLiteral("Match &case"), this);
    m_matchCase->setObjectName(QString::number(kMatchCaseId));
    m_wholeWord = new QCheckBox(QStringLiteral("Wh&ole word"), this);
    m_wholeWord->setObjectName(QString::number(kWholeWordId));
    m_regex = new QCheckBox(QStringLiteral("Re&gular expression"), this);
    m_regex->setObjectName(QString::number(kRegexId));
    m_places = new QComboBox(this);
    m_places->setObjectName(QString::number(kPlacesId));
    for (const auto& place : kPlaces)
        m_places->addItem(QString::fromLatin1(place.text));
    m_count = new QLabel(this);
    m_count->setObjectName(QString::number(kCountId));
    auto button = [this](int id, const QString& text, const QString& tip) {
        auto* made = new QToolButton(this);
        made->setObjectName(QString::number(id));
        made->setText(text);
        made->setToolTip(tip);
        made->setAutoRaise(true);
        return made;
    };
    QToolButton* previous = button(kPreviousId, QStringLiteral("Previous"), QStringLiteral("Previous hit (Shift+F3)"));
    QToolButton* next = button(kNextId, QStringLiteral("Next"), QStringLiteral("Next hit (F3)"));
    QToolButton* all = button(kFindAllId, QStringLiteral("Find All"), QStringLiteral("List every hit"));
    QToolButton* close = button(kCloseId, QStringLiteral("\u00d7"), QStringLiteral("Close the find bar (Escape)"));
    layout->addWidget(label);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_count);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(all);
    m_options = new QWidget(this);
    auto* optionsLayout = new QHBoxLayout(m_options);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* option : std::initializer_list<QWidget*>{m_matchCase, m_wholeWord, m_regex, m_places}) {
        option->setParent(m_options);
        optionsLayout->addWidget(option);
    }
    layout->addWidget(m_options);
    layout->addWidget(close);
    m_findLine = layout;
    m_optionsLine = new QHBoxLayout;
    m_optionsLine->setContentsMargins(0, 0, 0, 0);
    m_optionsLine->addStretch(1);
    lines->addLayout(m_optionsLine);
    m_messageLine = new QHBoxLayout;
    m_messageLine->setContentsMargins(0, 0, 0, 0);
    lines->addLayout(m_messageLine);

    // The replace line: its edit stands under the find text, its buttons under the count.
    m_replaceLine = new QWidget(this);
    auto* replaceLayout = new QHBoxLayout(m_replaceLine);
    replaceLayout->setContentsMargins(0, 0, 0, 0);
    auto* replaceLabel = new QLabel(QStringLiteral("Re&place with:"), m_replaceLine);
    m_replaceText = new QLineEdit(m_replaceLine);
    m_replaceText->setObjectName(QString::number(kReplaceTextId));
    m_replaceText->setClearButtonEnabled(true);
    m_replaceText->setMinimumWidth(180);
    replaceLabel->setBuddy(m_replaceText);
    QToolButton* replace = button(kReplaceId, QStringLiteral("Rep&lace"),
                                  QStringLiteral("Replace the hit in its value or comment and go to the next (Enter)"));
    QToolButton* replaceAll = button(kReplaceAllId, QStringLiteral("Replace &All"),
                                     QStringLiteral("Replace every hit in a value or comment, as one step to undo"));
    replace->setParent(m_replaceLine);
    replaceAll->setParent(m_replaceLine);
    // The buttons take the keyboard (Tab) so that Enter and Space press them.
    for (QToolButton* pressed : {replace, replaceAll})
        pressed->setFocusPolicy(Qt::StrongFocus);
    replaceLayout->addWidget(replaceLabel);
    replaceLayout->addWidget(m_replaceText, 1);
    replaceLayout->addWidget(replace);
    replaceLayout->addWidget(replaceAll);
    replaceLayout->addStretch(1);
    lines->addWidget(m_replaceLine);
    m_replaceLine->hide();
    // Tab goes from the find text to the replacement and its buttons, then to the options.
    setTabOrder(m_text, m_replaceText);
    setTabOrder(m_replaceText, replace);
    setTabOrder(replace, replaceAll);
    setTabOrder(replaceAll, previous);
    // The two edits line up.
    replaceLabel->setMinimumWidth(replaceLabel->sizeHint().width());
    label->setMinimumWidth(replaceLabel->sizeHint().width());

    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    m_pause->setInterval(kShortPauseMs);
    connect(m_pause, &QTimer::timeout, this, &FindBar::Search);
    connect(m_text, &QLineEdit::textChanged, this, &FindBar::OnChanged);
    for (QCheckBox* box : {m_matchCase, m_wholeWord, m_regex})
        connect(box, &QCheckBox::toggled, this, &FindBar::OnChanged);
    connect(m_places, &QComboBox::currentIndexChanged, this, &FindBar::OnChanged);
    connect(previous, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(next, &QToolButton::clicked, this, [this] { Step(1); });
    connect(all, &QToolButton::clicked, this, [this] {
        SearchIfStale();
        if (findAll)
            findAll(*this);
    });
    connect(close, &QToolButton::clicked, this, &FindBar::Close);
    connect(replace, &QToolButton::clicked, this, [this] { ReplaceOne(); });
    connect(replaceAll, &QToolButton::clicked, this, [this] { ReplaceAll(); });
    m_text->installEventFilter(this);
    m_replaceText->installEventFilter(this);
    installEventFilter(this);
    hide();
}

void FindBar::Open()
{
    m_replaceLine->hide();
    show();
    m_text->setFocus(Qt::ShortcutFocusReason);
    m_text->selectAll();
    // The document may have changed since the bar last looked.
    m_stale = true;
    if (!m_text->text().isEmpty())
        m_pause->start();
}

SearchOptions FindBar::Options() const
{
    SearchOptions options;
    options.text = FromUi(m_text->text());
    options.matchCase = m_matchCase->isChecked();
    options.wholeWord = m_wholeWord->isChecked();
    options.regularExpression = m_regex->isChecked();
    const int place = m_places->currentIndex();
    options.places = place >= 0 && place < static_cast<int>(std::size(kPlaces)) ? kPlaces[place].places
                                                                                : kSearchEverywhere;
    return options;
}

void FindBar::OnChanged()
{
    m_stale = true;
    m_pause->start();
}

void FindBar::DocumentChanged(const DocumentChange* change)
{
    if (m_collecting) {
        if (!change || !change->added.empty() || !change->removed.empty() || !change->reordered.empty() ||
            change->documentValues)
            m_changesKnown = false;
        else
            m_changed.insert(change->changed.begin(), change->changed.end());
    }
    m_stale = true;
    if (isVisible() && !m_text->text().isEmpty()) {
        m_keepCurrent = true;
        m_pause->start();
    }
}

void FindBar::Search()
{
    SearchWith(nullptr);
}

void FindBar::SearchWith(const SearchResult* found)
{
    m_pause->stop();
    m_stale = false;
    // After a change the hit gone to stays the current one where it still stands, as it stood.
    std::optional<SearchHit> current;
    if (m_keepCurrent && m_current >= 0 && m_current < static_cast<int>(m_result.hits.size()))
        current = m_result.hits[static_cast<size_t>(m_current)];
    m_keepCurrent = false;
    m_current = -1;
    CTARNODoc* doc = m_frame.GetDocument();
    m_searchedDoc = doc;
    m_searchedUntold = doc ? doc->GetUntoldChangeCount() : 0;
    const SearchOptions options = Options();
    if (const SearchResult* kept = doc ? KeptResult(*doc, options) : nullptr) {
        m_result = *kept;
    } else if (found) {
        m_result = *found;
        if (doc)
            Keep(*doc, options, m_result);
    } else {
        QElapsedTimer clock;
        clock.start();
        m_result = doc ? SearchDocument(*doc, options) : SearchResult();
        m_pause->setInterval(clock.elapsed() > kQuickSearchMs ? kLongPauseMs : kShortPauseMs);
        if (doc)
            Keep(*doc, options, m_result);
    }
    if (current) {
        const auto same = std::find_if(m_result.hits.begin(), m_result.hits.end(), [&](const SearchHit& hit) {
            return hit.part == current->part && hit.commentAfter == current->commentAfter &&
                   hit.place.section == current->place.section && hit.place.keyword == current->place.keyword &&
                   hit.place.field == current->place.field && hit.text == current->text && hit.start == current->start;
        });
        if (same != m_result.hits.end())
            m_current = static_cast<int>(same - m_result.hits.begin());
    }
    ShowCount();
}

namespace {

bool SameOptions(const SearchOptions& a, const SearchOptions& b)
{
    return a.text == b.text && a.matchCase == b.matchCase && a.wholeWord == b.wholeWord &&
           a.regularExpression == b.regularExpression && a.places == b.places;
}

}  // namespace

const SearchResult* FindBar::KeptResult(const CTARNODoc& doc, const SearchOptions& options) const
{
    // The keys of a form's edit under way change the document with no count.
    if (doc.History().HasPendingEdit())
        return nullptr;
    for (const Kept& kept : m_kept)
        if (kept.doc == &doc && kept.state == doc.History().StateId() && kept.untold == doc.GetUntoldChangeCount() &&
            SameOptions(kept.options, options))
            return &kept.result;
    return nullptr;
}

void FindBar::Keep(const CTARNODoc& doc, const SearchOptions& options, const SearchResult& result)
{
    if (doc.History().HasPendingEdit())
        return;
    // The hits of the state before the last change and of the one after it: an undo and a redo
    // of that change find them again.
    if (m_kept.size() >= kKeptResults)
        m_kept.erase(m_kept.begin());
    m_kept.push_back({&doc, doc.History().StateId(), doc.GetUntoldChangeCount(), options, result});
}

void FindBar::SearchIfStale()
{
    const CTARNODoc* doc = m_frame.GetDocument();
    // A value typed into a form and not yet finished is in its item already, and each further
    // key changes it with no count: the document is searched again while one is pending.
    if (m_stale || doc != m_searchedDoc || (doc && (doc->GetUntoldChangeCount() != m_searchedUntold ||
                                                    doc->History().HasPendingEdit())))
        Search();
}

QString FindBar::CountText() const
{
    if (!m_result.error.empty())
        return ToUi(m_result.error);
    if (m_text->text().isEmpty())
        return QString();
    const auto count = static_cast<qsizetype>(m_result.hits.size());
    if (count == 0)
        return QStringLiteral("No hits");
    if (m_current < 0)
        return count == 1 ? QStringLiteral("1 hit") : QStringLiteral("%1 hits").arg(count);
    return QStringLiteral("%1 of %2").arg(m_current + 1).arg(count);
}

void FindBar::ShowCount()
{
    m_count->setText(CountText());
    // A bad regular expression: the text says so in red, on a line of its own below the boxes
    // and wrapped there, whole, so that it squeezes none of them; a count stands beside the edit.
    const bool message = !m_result.error.empty();
    m_count->setStyleSheet(message ? QStringLiteral("color: #b00000") : QString());
    if (message == (m_messageLine->indexOf(m_count) >= 0))
        return;
    (message ? m_findLine : m_messageLine)->removeWidget(m_count);
    m_count->setWordWrap(message);
    if (message)
        m_messageLine->addWidget(m_count, 1);
    else
        m_findLine->insertWidget(m_findLine->indexOf(m_text) + 1, m_count);
    PlaceOptions();
}

void FindBar::Step(int step)
{
    if (!isVisible())
        Open();
    if (m_stale)
        Search();
    const int count = static_cast<int>(m_result.hits.size());
    if (count == 0) {
        ShowCount();
        return;
    }
    m_current = m_current < 0 ? (step > 0 ? 0 : count - 1) : ((m_current + step) % count + count) % count;
    ShowCount();
    const SearchHit& hit = m_result.hits[static_cast<size_t>(m_current)];
    const GoToResult went = GoToPlace(m_frame, hit.place, hit.part == HitPart::Value ? hit.Match() : std::string_view());
    QWidget* focused = m_frame.window()->focusWidget();
    m_hitControl = went == GoToResult::Field && focused && m_frame.isAncestorOf(focused) && !isAncestorOf(focused)
                       ? focused
                       : nullptr;
    m_hitStart = -1;
    if (auto* edit = qobject_cast<QLineEdit*>(m_hitControl.data()); edit && edit->hasSelectedText()) {
        m_hitStart = edit->selectionStart();
        m_hitLength = static_cast<int>(edit->selectedText().size());
    }
    if (went == GoToResult::Nothing && tellStatus)
        tellStatus("The place of this hit is no longer in the document: search again.");
}

void FindBar::Tell(const std::string& text)
{
    if (tellStatus)
        tellStatus(text);
}

void FindBar::OpenReplace()
{
    const bool wasOpen = isVisible();
    m_replaceLine->show();
    show();
    m_stale = true;
    QLineEdit* into = m_text->text().isEmpty() ? m_text : m_replaceText;
    into->setFocus(Qt::ShortcutFocusReason);
    into->selectAll();
    if (!m_text->text().isEmpty() && !wasOpen)
        m_pause->start();
}

bool FindBar::ReplaceOne()
{
    CTARNODoc* doc = m_frame.GetDocument();
    if (!doc)
        return false;
    if (m_stale)
        Search();
    const int count = static_cast<int>(m_result.hits.size());
    // Replace first shows what it will replace: the next hit, when none is gone to.
    if (m_current < 0 || m_current >= count || !Replaceable(m_result.hits[static_cast<size_t>(m_current)])) {
        if (count == 0) {
            m_replaceSummary = m_result.error.empty() ? "Nothing to replace." : m_result.error;
            Tell(m_replaceSummary);
            return false;
        }
        Step(1);
        if (!Replaceable(m_result.hits[static_cast<size_t>(m_current)])) {
            m_replaceSummary = "Replace changes values and comments only: this hit is in a name.";
            Tell(m_replaceSummary);
        }
        return false;
    }
    const int index = m_current;
    const SearchHit hit = m_result.hits[static_cast<size_t>(index)];
    const SearchOptions options = Options();
    const std::string after = ReplacedText(options, {&hit}, FromUi(m_replaceText->text()));
    CChildFrame::CommandScope command(m_frame);
    FieldReplacement done;
    {
        EditStep step(*doc, "Replace");
        done = ReplaceHits(m_frame, {&hit}, after, false);
        if (done.replaced)
            step.Commit();
    }
    m_replaceSummary = done.replaced ? (hit.part == HitPart::Comment ? "Replaced 1 comment." : "Replaced 1 value.")
                                     : "Not replaced: " + done.refusal;
    Tell(m_replaceSummary);
    // On to the next hit: the count went down by the hit replaced unless the replacement
    // matches too.
    Search();
    const int now = static_cast<int>(m_result.hits.size());
    if (now > 0) {
        const int next = done.replaced ? index + 1 + (now - count) : index + 1;
        m_current = ((next - 1) % now + now) % now;
        Step(1);
    }
    if (isVisible())
        m_replaceText->setFocus(Qt::OtherFocusReason);
    return done.replaced;
}

int FindBar::ReplaceAll()
{
    CTARNODoc* doc = m_frame.GetDocument();
    if (!doc)
        return 0;
    // The hits the count shows, when they are those of the document as it stands.
    SearchIfStale();
    const SearchOptions options = Options();
    const std::string replacement = FromUi(m_replaceText->text());
    // The hits as found now: each replacement changes the document, after which the bar looks
    // again.
    const std::vector<SearchHit> found = m_result.hits;
    // The hits of one value (or one comment) are replaced together, in the order found.
    std::vector<std::vector<const SearchHit*>> values;
    int elsewhere = 0;
    for (const SearchHit& hit : found) {
        if (!Replaceable(hit)) {
            ++elsewhere;
            continue;
        }
        const SearchHit* last = values.empty() ? nullptr : values.back().front();
        if (last && last->part == hit.part && last->commentAfter == hit.commentAfter &&
            last->place.section == hit.place.section && last->place.keyword == hit.place.keyword &&
            last->place.field == hit.place.field)
            values.back().push_back(&hit);
        else
            values.push_back({&hit});
    }
    int replaced = 0;
    int comments = 0;
    m_refusals.clear();
    m_replacedUnshown = 0;
    // Every change of the act is one of its step, told with the items it changed: the hits after
    // it are those of found outside the sections of those items and the hits in them.
    m_changed.clear();
    m_changesKnown = m_result.error.empty() && !m_stale;
    m_collecting = true;
    {
        CChildFrame::CommandScope command(m_frame);
        EditStep step(*doc, "Replace All");
        // A value whose form need not be shown for it is replaced without (ReplaceInFieldUnshown),
        // the others in their forms shown with no field gone to; the last value is gone to at the
        // end as it would be after typing into it.
        const SearchHit* valueLast = nullptr;
        for (const auto& hits : values) {
            const SearchHit& first = *hits.front();
            const std::string after = ReplacedText(options, hits, replacement);
            std::optional<FieldReplacement> unshown;
            if (!m_formByForm && first.part == HitPart::Value)
                unshown = ReplaceInFieldUnshown(m_frame, first.place, first.text, after);
            valueLast = first.part == HitPart::Value ? &first : nullptr;
            m_replacedUnshown += unshown ? 1 : 0;
            const FieldReplacement done = unshown ? *unshown : ReplaceHits(m_frame, hits, after, true);
            if (done.replaced) {
                ++(hits.front()->part == HitPart::Comment ? comments : replaced);
            } else {
                m_refusals.push_back({first, done.refusal});
            }
        }
        if (valueLast) {
            GoToPlace(m_frame, valueLast->place, {}, false);
            // Its undo and redo show the item gone to, as the act left the window.
            step.SetFocus(ItemOfPlace(*doc, valueLast->place));
        }
        if (replaced + comments > 0)
            step.Commit();
    }
    // The status bar tells the counts; the hits left, with their reasons, are listed in the
    // Find Results, where they can be read whole and gone to.
    std::string summary = values.empty() && elsewhere == 0 && !m_result.error.empty()
                              ? m_result.error
                              : ReplacedCount(replaced, comments);
    const size_t refused = m_refusals.size();
    std::string left;
    if (refused > 0)
        left = fmt::format("{} refused", refused);
    if (elsewhere > 0)
        left += fmt::format("{}{} hit{} in names left as {}", left.empty() ? "" : "; ", elsewhere,
                            elsewhere == 1 ? "" : "s", elsewhere == 1 ? "it is" : "they are");
    if (!left.empty())
        summary += " " + left + ": see Find Results.";
    m_collecting = false;
    m_replaceSummary = summary;
    Tell(summary);
    std::optional<SearchResult> after;
    if (m_changesKnown && !doc->History().HasPendingEdit())
        after = SearchChangedSections(*doc, options, SearchResult{found, {}}, m_changed);
    m_changed.clear();
    SearchWith(after ? &*after : nullptr);
    if (!left.empty() && showLeft)
        showLeft(*this);
    return replaced + comments;
}

void FindBar::Close()
{
    m_pause->stop();
    // Where the keyboard is before the bar hides: hiding moves it on from a control of the bar.
    QWidget* focused = m_frame.window()->focusWidget();
    hide();
    // The focus goes back to the document: the form's control of the last hit (its text still
    // selected), or the window.
    if (m_frame.isAncestorOf(focused) && !isAncestorOf(focused))
        return;
    if (m_hitControl && m_hitControl->isVisible() && m_hitControl->isEnabled() && m_frame.isAncestorOf(m_hitControl)) {
        m_hitControl->setFocus(Qt::OtherFocusReason);  // a shortcut's focus would select the whole text
        if (auto* edit = qobject_cast<QLineEdit*>(m_hitControl.data());
            edit && m_hitStart >= 0 && m_hitStart + m_hitLength <= edit->text().size())
            edit->setSelection(m_hitStart, m_hitLength);
    } else
        m_frame.setFocus(Qt::ShortcutFocusReason);
}

void FindBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceOptions();
}

void FindBar::PlaceOptions()
{
    const bool inFindLine = m_findLine->indexOf(m_options) >= 0;
    const QMargins margins = layout()->contentsMargins();
    int needed = m_findLine->minimumSize().width() + margins.left() + margins.right();
    if (!inFindLine)
        needed += m_options->sizeHint().width() + m_findLine->spacing();
    const bool fits = width() >= needed;
    if (fits == inFindLine)
        return;
    if (fits) {
        m_optionsLine->removeWidget(m_options);
        m_findLine->insertWidget(m_findLine->count() - 1, m_options);
    } else {
        m_findLine->removeWidget(m_options);
        m_optionsLine->insertWidget(0, m_options);
    }
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            Close();
            return true;
        }
        if (watched == m_replaceText && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            ReplaceOne();
            m_replaceText->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (watched == m_text && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            const bool back = key->modifiers().testFlag(Qt::ShiftModifier);
            // Enter keeps the focus in the bar, so that the next Enter goes on.
            Step(back ? -1 : 1);
            m_text->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
