#pragma once
// Answers the modal dialogs that code under test opens: the test says what to do with the
// next modal window before it runs the code, and the driver does it once the window is up.
// A window that the answer does not close is rejected after a while, so that a wrong answer
// fails the test instead of hanging it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>

// Readable failures for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace ModalDriver {

inline void CloseIfStillOpen(QWidget* modal)
{
    QTimer::singleShot(3000, modal, [modal] {
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->reject();
    });
}

// Runs answer with the next modal window that differs from the one open now.
inline void WhenModal(std::function<void(QWidget*)> answer)
{
    QWidget* before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, before, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if ((!modal || modal == before || !modal->isVisible()) && ++*tries < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (!modal || modal == before)
            return;
        CloseIfStillOpen(modal);
        answer(modal);
    });
    timer->start(5);
}

// What a message box showed.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Answers the next message box with button and records what it showed.
inline void AnswerBox(QMessageBox::StandardButton button, SeenBox* seen = nullptr)
{
    WhenModal([button, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        if (seen)
            *seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        box->button(button)->click();
    });
}

// Clicks the child button named id of the next modal dialog.
inline void ClickButton(int id)
{
    WhenModal([id](QWidget* modal) {
        if (auto* button = modal->findChild<QAbstractButton*>(QString::number(id)))
            button->click();
    });
}

}  // namespace ModalDriver
