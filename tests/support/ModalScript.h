#pragma once
// Answers every modal window that code under test opens, in order: the test queues what to
// do with the next ones; a window without a queued answer gets the usual one (the default
// button of a message box, Continue of the error dialog, OK of any other dialog). Each window
// is recorded as "title|text" (message boxes) or "title" (dialogs), so a test can check the
// whole sequence of what the user saw.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class ModalScript {
public:
    using Answer = std::function<void(QWidget*)>;

    ModalScript()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(5);
    }

    // Queues the answer to the next unanswered modal window.
    void Then(Answer answer) { m_answers.push_back(std::move(answer)); }
    // Clicks the message box button.
    void ThenBox(QMessageBox::StandardButton button)
    {
        Then([button](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(button)->click();
        });
    }
    // Clicks the child button named id.
    void ThenClick(int id)
    {
        Then([id](QWidget* modal) {
            if (auto* button = modal->findChild<QAbstractButton*>(QString::number(id)))
                button->click();
        });
    }
    // Lets the test change the dialog's controls, then answers it as usual.
    void ThenEdit(std::function<void(QWidget*)> edit)
    {
        Then([edit](QWidget* modal) {
            edit(modal);
            AnswerAsUsual(modal);
        });
    }

    static void AnswerAsUsual(QWidget* modal)
    {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QAbstractButton* button = box->defaultButton();
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().first();
            if (button)
                button->click();
            return;
        }
        if (auto* go = modal->findChild<QAbstractButton*>(QStringLiteral("11"))) {
            go->click();
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
    }

    std::vector<std::string> seen;

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->property("answered").toBool())
            return;
        modal->setProperty("answered", true);
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen.push_back((box->windowTitle() + QLatin1Char('|') + box->text()).toStdString());
        else
            seen.push_back(modal->windowTitle().toStdString());
        QPointer<QWidget> guard(modal);
        if (m_answers.empty()) {
            AnswerAsUsual(modal);
        } else {
            Answer answer = std::move(m_answers.front());
            m_answers.pop_front();
            answer(modal);
        }
        // A window the answer did not close must not hang the test.
        QTimer::singleShot(3000, modal, [guard] {
            if (auto* dialog = qobject_cast<QDialog*>(guard.data()); dialog && dialog->isVisible())
                dialog->reject();
        });
    }

    QTimer m_timer;
    std::deque<Answer> m_answers;
};
