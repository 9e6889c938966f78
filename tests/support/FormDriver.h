#pragma once
// The one driver of the user-interface tests: it finds a control by its control id, types into
// it, chooses in a list, clicks a button and answers the box or dialog the click opens, and
// reads what a control shows, as the user sees it. Texts are the file's bytes: the driver
// converts at the Windows-1252 edge as the program does.
//
// With TARNO_FORM_SHOTS=<folder> set, every form the driver shows is saved there as a PNG,
// named after the test and the form, so that every form can be looked at without a display.
// Header only: the support library itself has no Qt.

#include "app/CChildFrame.h"
#include "ui/CommentDlg.h"
#include "ui/Cp1252Text.h"
#include "support/ModalScript.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class EDSItem;

namespace FormDriver {

// The control of that id under parent (a form or a dialog); a failure names the id.
template <class T = QWidget>
T* Find(const QWidget* parent, int id)
{
    T* found = parent->findChild<T*>(QString::number(id));
    EXPECT_NE(found, nullptr) << "control " << id;
    return found;
}

// Replaces the text of an edit (or of an editable list, or of an edit of several lines) by
// typing: the edit's validator and length limit apply and its edit signals fire.
inline void Type(QWidget* control, const QString& text)
{
    if (auto* list = qobject_cast<QComboBox*>(control); list && list->lineEdit())
        control = list->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
        edit->insert(text);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(control)) {
        lines->selectAll();
        lines->insertPlainText(text);
    } else {
        ADD_FAILURE() << "no control that takes text";
    }
}
inline void Type(QWidget* control, const std::string& text)
{
    Type(control, ToUi(text));
}
inline void Type(QWidget* control, const char* text)
{
    Type(control, ToUi(text));
}
inline void Type(QWidget* parent, int id, const std::string& text)
{
    if (QWidget* control = Find(parent, id))
        Type(control, ToUi(text));
}
inline void Type(QWidget* parent, int id, const char* text)
{
    Type(parent, id, std::string(text));
}

// Picks the item of a list by its text, as a click does.
inline void Choose(QComboBox* list, const std::string& text)
{
    ASSERT_NE(list, nullptr);
    const int index = list->findText(ToUi(text));
    ASSERT_GE(index, 0) << text;
    list->setCurrentIndex(index);
    emit list->activated(index);
}
inline void Choose(QWidget* parent, int id, const std::string& text)
{
    Choose(Find<QComboBox>(parent, id), text);
}

// What the event loop does before the user's next act: calls queued by the controls (the
// buttons of a list of values follow its selection so) are made.
inline void SettleQueuedCalls()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

inline void Click(QWidget* parent, int id)
{
    SettleQueuedCalls();
    if (auto* button = Find<QAbstractButton>(parent, id))
        button->click();
}

// Clicks and answers the message box the click opens with button; script records what it said.
inline void ClickAnswering(ModalScript& script, QWidget* parent, int id, QMessageBox::StandardButton button)
{
    script.ThenBox(button);
    Click(parent, id);
}

// Clicks and lets edit change the controls of the dialog the click opens, which is then
// answered as usual (OK).
inline void ClickEditing(ModalScript& script, QWidget* parent, int id, std::function<void(QWidget*)> edit)
{
    script.ThenEdit(std::move(edit));
    Click(parent, id);
}

// What the control shows: the text of an edit, a list, a label or a button.
inline std::string Text(const QWidget* parent, int id)
{
    const QWidget* control = Find(parent, id);
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return FromUi(edit->text());
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return FromUi(list->currentText());
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(control))
        return FromUi(lines->toPlainText());
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return FromUi(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return FromUi(button->text());
    return {};
}

inline bool Enabled(const QWidget* parent, int id)
{
    SettleQueuedCalls();
    const QWidget* control = Find(parent, id);
    return control && control->isEnabled();
}

inline bool Checked(const QWidget* parent, int id)
{
    const auto* button = Find<QAbstractButton>(parent, id);
    return button && button->isChecked();
}

// Shown, as far as the control itself says (not hidden by a rule).
inline bool Shown(const QWidget* parent, int id)
{
    const QWidget* control = Find(parent, id);
    return control && !control->isHidden();
}

// The items of a list: a combo box or a list box.
inline std::vector<std::string> Items(const QComboBox* list)
{
    std::vector<std::string> items;
    for (int i = 0; list && i < list->count(); ++i)
        items.push_back(FromUi(list->itemText(i)));
    return items;
}
inline std::vector<std::string> Items(const QListWidget* list)
{
    std::vector<std::string> items;
    for (int i = 0; list && i < list->count(); ++i)
        items.push_back(FromUi(list->item(i)->text()));
    return items;
}
inline std::vector<std::string> Items(const QWidget* parent, int id)
{
    if (const auto* box = qobject_cast<const QListWidget*>(Find(parent, id)))
        return Items(box);
    return Items(Find<QComboBox>(parent, id));
}

// The texts in column of the rows a table shows: the rows its view lays out, which are the
// rows of its model only when the view heard of them.
inline std::vector<std::string> Column(const QTableWidget* list, int column)
{
    std::vector<std::string> texts;
    const QHeaderView* rows = list->verticalHeader();
    for (int row = 0; row < rows->count() && row < list->rowCount(); ++row) {
        const QTableWidgetItem* cell = list->item(row, column);
        if (!rows->isSectionHidden(row) && rows->sectionSize(row) > 0)
            texts.push_back(cell ? FromUi(cell->text()) : std::string());
    }
    return texts;
}
inline std::vector<std::string> Column(const QWidget* parent, int id, int column)
{
    const auto* list = Find<QTableWidget>(parent, id);
    return list ? Column(list, column) : std::vector<std::string>();
}

// Selects a row of a table, and opens it with a double click, as the user does.
inline void SelectRow(QWidget* parent, int id, int row)
{
    if (auto* list = Find<QTableWidget>(parent, id))
        list->selectRow(row);
}
inline void DoubleClickRow(QWidget* parent, int id, int row)
{
    if (auto* list = Find<QTableWidget>(parent, id)) {
        list->selectRow(row);
        emit list->cellDoubleClicked(row, 0);
    }
}

// Answers the next comment editor: its label goes to label (when given), the comment before
// and the comment behind become the texts given (null leaves one as it is); then OK.
inline void AnswerComment(ModalScript& script, std::string* label, const char* before, const char* behind)
{
    script.ThenEdit([label, before, behind](QWidget* modal) {
        if (label)
            *label = Text(modal, CommentDlg::kLabelId);
        if (before)
            Find<QPlainTextEdit>(modal, CommentDlg::kBeforeId)->setPlainText(ToUi(before));
        if (behind)
            Find<QPlainTextEdit>(modal, CommentDlg::kAfterId)->setPlainText(ToUi(behind));
    });
}

// With TARNO_FORM_SHOTS set: a PNG of form, named after the test, the form and how many shots
// of it the test took before. The form's window is put on the (screenless) screen first, so
// that the form has the size a user sees.
inline void Shot(QWidget* form)
{
    const QString folder = qEnvironmentVariable("TARNO_FORM_SHOTS");
    if (folder.isEmpty() || !form)
        return;
    if (!form->window()->isVisible()) {
        form->window()->show();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("shot");
    name += "-" + form->objectName().toStdString();
    static std::map<std::string, int> taken;
    if (const int before = taken[name]++; before > 0)
        name += "-" + std::to_string(before + 1);
    QDir().mkpath(folder);
    form->grab().save(QDir(folder).filePath(QString::fromStdString(name) + QStringLiteral(".png")));
}

// The form the window shows now, as T (null for another class), with its shot.
template <class T = QWidget>
T* FormOf(CChildFrame* frame)
{
    auto* form = frame ? qobject_cast<T*>(frame->GetRightPane()) : nullptr;
    Shot(form);
    return form;
}

// Shows item as a click in the tree does, and answers the form the window shows then.
template <class T = QWidget>
T* Show(CChildFrame* frame, EDSItem* item)
{
    if (!frame)
        return nullptr;
    frame->ShowItemForm(item, true);
    return FormOf<T>(frame);
}

}  // namespace FormDriver
