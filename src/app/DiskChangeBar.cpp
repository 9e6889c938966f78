/*
 * Shows a bar when the file on disk no longer matches the document's stamp, and keeps watching
 * that file. Watcher signals go through Queue, which restarts a timer; when it runs out,
 * FollowFile renews the file watch and Check compares disk and stamp and calls Show. Rewatch moves
 * the watch to the document's current path, so it has to be called after that path changes.
 * Dismiss hides the bar and records the file's stamp, by which Check stays silent. ArmWindowKeys
 * has to run whenever focus or button visibility changes.
 */
#include "app/DiskChangeBar.h"

#include "ui/Cp1252Text.h"
#include "document/CTARNODoc.h"
#include "ui/PaneFocus.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include <utility>

DiskChangeBar::DiskChangeBar(std::function<CTARNODoc*()> document, Actions actions, QWidget* parent)
    : QFrame(parent), m_document(std::move(document)), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("diskChangeBar"));
    MarkPane(this);
    setFrameShape(QFrame::StyledPanel);
    // As high as its line of text and buttons: the panes below keep the rest.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The colours of a tool tip: a note that stands out from the form without alarming.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    m_text = new QLabel(this);
    m_text->setObjectName(QString::number(kTextId));
    m_text->setWordWrap(true);
    m_text->setForegroundRole(QPalette::ToolTipText);
    auto button = [this](const char* caption, int id) {
        auto* made = new QPushButton(QString::fromLatin1(caption), this);
        made->setObjectName(QString::number(id));
        made->setAutoDefault(false);
        return made;
    };
    m_reload = button("&Reload", kReloadId);
    m_keepMine = button("&Keep Mine", kKeepMineId);
    m_compare = button("Co&mpare", kCompareId);
    m_ignore = button("&Ignore", kIgnoreId);
    // An action may be left unset, and calling an empty std::function would throw.
    connect(m_reload, &QPushButton::clicked, this, [this] {
        if (m_actions.reload)
            m_actions.reload();
    });
    connect(m_compare, &QPushButton::clicked, this, [this] {
        if (m_actions.compare)
            m_actions.compare();
    });
    connect(m_keepMine, &QPushButton::clicked, this, &DiskChangeBar::Dismiss);
    connect(m_ignore, &QPushButton::clicked, this, &DiskChangeBar::Dismiss);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(icon);
    layout->addWidget(m_text, 1);
    for (QPushButton* made : {m_reload, m_keepMine, m_compare, m_ignore})
        layout->addWidget(made);

    for (QPushButton* made : {m_reload, m_keepMine, m_compare, m_ignore}) {
        // The focus is in a dock when these keys are needed, outside this bar, so they listen
        // application-wide. The state is tested again at the press, as it may have changed since
        // the keys were armed.
        auto* key = new QShortcut(this);
        key->setContext(Qt::ApplicationShortcut);
        connect(key, &QShortcut::activated, made, [this, made] {
            if (made->isVisible() && made->isEnabled() && FocusInDocksOfActiveWindow())
                made->click();
        });
        m_windowKeys.emplace_back(key, made);
    }
    connect(qApp, &QApplication::focusChanged, this, [this] { ArmWindowKeys(); });

    m_watcher = new QFileSystemWatcher(this);
    // A signal for the file itself asks for a byte comparison; one for the folder may concern some
    // other file, so size and time are enough.
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { Queue(true); });
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { Queue(false); });
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, [this] {
        // Takes the flag and resets it in one step, so the next burst starts without a byte
        // comparison. The file is watched again before it is looked at, so that a change just
        // after the look is still signalled.
        const bool compare = std::exchange(m_bCompareQueued, false);
        FollowFile();
        Check(compare);
    });
    hide();
}

QString DiskChangeBar::Text() const
{
    return m_text->text();
}

void DiskChangeBar::Queue(bool compareBytes)
{
    // One request for bytes holds for the whole burst. Each signal restarts the wait: with 150 ms,
    // signals at 0 and 100 ms lead to a single check at about 250 ms.
    m_bCompareQueued = m_bCompareQueued || compareBytes;
    m_settle->start();
}

void DiskChangeBar::FollowFile()
{
    // A file replaced by a rename is a new file under the old name, which the watcher lost
    // with the old one; a file deleted and made again likewise.
    if (m_path.empty())
        return;
    const QString file = PathToUi(m_path);
    // While the file is missing nothing is added; the folder watch signals when it comes back, and
    // the timer leads here again.
    if (!m_watcher->files().contains(file) && QFileInfo(file).isFile())
        m_watcher->addPath(file);
}

void DiskChangeBar::Rewatch()
{
    CTARNODoc* doc = m_document();
    const std::string path = doc ? doc->m_strEDSPath : std::string();
    if (path != m_path) {
        // The old watches go only when the path changed. The emptiness tests are there because Qt
        // warns about removing an empty list.
        if (!m_watcher->files().isEmpty())
            m_watcher->removePaths(m_watcher->files());
        if (!m_watcher->directories().isEmpty())
            m_watcher->removePaths(m_watcher->directories());
        m_path = path;
        if (!m_path.empty()) {
            const QFileInfo file(PathToUi(m_path));
            m_watcher->addPath(file.absolutePath());
        }
    }
    FollowFile();
    // A dismissal belongs to the earlier state of the file and does not outlive a new load or
    // save.
    m_bDismissed = false;
    Check(false);
}

void DiskChangeBar::Check(bool compareBytes)
{
    CTARNODoc* doc = m_document();
    if (!doc || doc->m_strEDSPath.empty()) {
        Show(DiskChange::None);
        return;
    }
    const DiskChange change = CheckDisk(doc->m_diskStamp, doc->m_strEDSPath, compareBytes);
    if (change == DiskChange::None) {
        // Once file and stamp agree again, the dismissal is spent and the next change shows the
        // bar.
        m_bDismissed = false;
        Show(DiskChange::None);
        return;
    }
    // Dismissed for the file as it stands: not again until it changes once more.
    if (m_bDismissed && DiskStamp::Of(doc->m_strEDSPath).SameTimes(m_dismissed))
        return;
    m_bDismissed = false;
    Show(change);
}

void DiskChangeBar::OnModifiedChanged()
{
    if (m_shown != DiskChange::None)
        Show(m_shown);
}

void DiskChangeBar::Show(DiskChange change)
{
    m_shown = change;
    if (change == DiskChange::None) {
        hide();
        // Comes after hide(), as show() comes before it below, because arming depends on what is
        // visible.
        ArmWindowKeys();
        return;
    }
    CTARNODoc* doc = m_document();
    const bool modified = doc && doc->IsModified();
    const bool gone = change == DiskChange::Gone;
    // A missing file outranks unsaved changes in the choice of words.
    m_text->setText(QString::fromLatin1(gone ? kGoneText : modified ? kChangedModifiedText : kChangedText));
    // A missing file leaves Ignore alone, as there is nothing to reload or compare. Otherwise
    // Reload is joined by Ignore, or with unsaved changes by Keep Mine and, if its action is set,
    // Compare.
    m_reload->setVisible(!gone);
    m_keepMine->setVisible(!gone && modified);
    m_compare->setVisible(!gone && modified && m_actions.compare);
    m_ignore->setVisible(gone || !modified);
    show();
    ArmWindowKeys();
}

bool DiskChangeBar::FocusInDocksOfActiveWindow() const
{
    if (!isVisible())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window())
        return false;
    const QMdiSubWindow* sub = nullptr;
    // Climbs from the bar to the MDI window that holds it, if there is one.
    for (const QWidget* up = parentWidget(); up && !sub; up = up->parentWidget())
        sub = qobject_cast<const QMdiSubWindow*>(up);
    // Alone in its window (no document area), the buttons' mnemonics reach the whole window.
    if (!sub || !sub->mdiArea() || sub->mdiArea()->activeSubWindow() != sub)
        return false;
    // Focus in this document window or anywhere in the document area is no dock, and there the
    // buttons' own mnemonics are left to answer.
    for (const QWidget* up = focus; up; up = up->parentWidget())
        if (up == sub || up == sub->mdiArea())
            return false;
    return true;
}

void DiskChangeBar::ArmWindowKeys()
{
    const bool armed = FocusInDocksOfActiveWindow();
    for (auto& [key, button] : m_windowKeys) {
        // An empty sequence disarms the key. A visible "Co&mpare" gives Alt+M while armed.
        const QKeySequence wanted = armed && button->isVisible() ? QKeySequence::mnemonic(button->text()) : QKeySequence();
        if (key->key() != wanted)
            key->setKey(wanted);
    }
}

// Keep Mine and Ignore both end here; neither changes the document or the file.
void DiskChangeBar::Dismiss()
{
    CTARNODoc* doc = m_document();
    m_bDismissed = true;
    m_dismissed = doc ? DiskStamp::Of(doc->m_strEDSPath) : DiskStamp{};
    Show(DiskChange::None);
}
