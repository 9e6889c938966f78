#include "app/DialogHelp.h"

#include <QKeyEvent>
#include <QMetaClassInfo>
#include <QVariant>
#include <QWidget>

QString ClassHelpTopic(const QMetaObject& meta)
{
    const int index = meta.indexOfClassInfo("HelpTopic");
    return index >= 0 ? QString::fromLatin1(meta.classInfo(index).value()) : QString();
}

QString DialogHelpTopic(const QWidget& window)
{
    const QVariant own = window.property("helpTopic");
    if (own.isValid() && !own.toString().isEmpty())
        return own.toString();
    return ClassHelpTopic(*window.metaObject());
}

DialogHelpKeys::DialogHelpKeys(Show show, QObject* parent) : QObject(parent), m_show(std::move(show)) {}

bool DialogHelpKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() != Qt::Key_F1 || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
        return false;
    // The main window answers F1 with its own key, before any widget sees it; a key that
    // reaches a widget was pressed in a window of its own.
    QWidget* window = static_cast<QWidget*>(watched)->window();
    const QString topic = DialogHelpTopic(*window);
    if (topic.isEmpty())
        return false;
    m_show(window, topic);
    return true;
}
