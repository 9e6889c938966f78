#include "ui/ListsChooseWhenChosen.h"
#include "ui/ApplicationFilter.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

constexpr const char* kGuarded = "choosesWhenTyped";

// The item whose text the user typed becomes the current one and is reported chosen, as the
// box does it itself; a text the program put there is left as it stands.
void TakeTypedChoice(QComboBox* box, QLineEdit* edit)
{
    if (!edit->isModified() || box->lineEdit() != edit)
        return;
    const QString text = edit->text();
    if (text.isEmpty() || box->itemText(box->currentIndex()) == text)
        return;
    Qt::MatchFlags flags = Qt::MatchFixedString;
    if (!edit->completer() || edit->completer()->caseSensitivity() == Qt::CaseSensitive)
        flags |= Qt::MatchCaseSensitive;
    const int index = box->findText(text, flags);
    if (index < 0)
        return;
    box->setCurrentIndex(index);
    emit box->activated(index);
    emit box->textActivated(box->itemText(index));
}

void Guard(QComboBox* box)
{
    QLineEdit* edit = box ? box->lineEdit() : nullptr;
    if (!edit || edit->property(kGuarded).toBool())
        return;
    edit->setProperty(kGuarded, true);
    // The box's own reaction to a finished text goes (every connection of the edit's signal to
    // the box itself; the box's users connect to the box's signals, not to its edit's).
    QObject::disconnect(edit, &QLineEdit::editingFinished, box, nullptr);
    QObject::connect(edit, &QLineEdit::editingFinished, box, [box, edit] { TakeTypedChoice(box, edit); });
}

// Every box is guarded before it can have the focus: when it (or its edit, which a box made
// editable later makes anew) is polished, and at the latest when it takes the focus.
class ListsChooseWhenChosenFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish && event->type() != QEvent::FocusIn)
            return false;
        if (auto* box = qobject_cast<QComboBox*>(watched))
            Guard(box);
        else if (auto* edit = qobject_cast<QLineEdit*>(watched))
            if (auto* box = qobject_cast<QComboBox*>(edit->parentWidget()); box && box->lineEdit() == edit)
                Guard(box);
        return false;
    }
};

}  // namespace

void MakeListsChooseWhenChosen()
{
    InstallOnApplication<ListsChooseWhenChosenFilter>();
}
