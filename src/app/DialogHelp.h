#pragma once
// F1 in a dialog opens the user's guide at the dialog's topic, as it opens the page of the form
// in front in the main window. A dialog's class names its topic, a page of the guide and a
// heading on it, with
//     Q_CLASSINFO("HelpTopic", "items.md#add-section")
// and a class that shows two dialogs sets the topic of one on the dialog itself, as its
// property "helpTopic". The application watches the keys of every window for F1 and Shift+F1
// and hands the topic of the window they were pressed in to the help.

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// The topic of window: its property "helpTopic", else its class's; empty when it has none.
QString DialogHelpTopic(const QWidget& window);
// The topic a class names, empty when it names none.
QString ClassHelpTopic(const QMetaObject& meta);

class DialogHelpKeys : public QObject {
    Q_OBJECT
public:
    // show(window, topic) opens the guide above the window that has the topic.
    using Show = std::function<void(QWidget* window, const QString& topic)>;
    explicit DialogHelpKeys(Show show, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Show m_show;
};
