#pragma once
// What the editor dialog tests do to controls, as the user does it: typing goes through the
// edit's validator and length limit and raises the edit notification, a choice in a list is
// a click on the item.

#include "app/Cp1252Text.h"
#include "app/ModalDriver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EditorDriver {

template <class T>
T* Find(QWidget* parent, int id)
{
    T* found = parent->findChild<T*>(QString::number(id));
    EXPECT_NE(found, nullptr) << "control " << id;
    return found;
}

// Replaces the edit's text by typing.
inline void Type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->insert(text);
}

inline void Type(QWidget* parent, int id, const QString& text)
{
    Type(Find<QLineEdit>(parent, id), text);
}

inline void TypeInBox(QWidget* parent, int id, const QString& text)
{
    Type(Find<QComboBox>(parent, id)->lineEdit(), text);
}

inline QString Text(QWidget* parent, int id)
{
    if (auto* combo = parent->findChild<QComboBox*>(QString::number(id)))
        return combo->currentText();
    return Find<QLineEdit>(parent, id)->text();
}

inline std::vector<QString> TextsOf(QWidget* parent, const std::vector<int>& ids)
{
    std::vector<QString> texts;
    for (int id : ids)
        texts.push_back(Text(parent, id));
    return texts;
}

inline bool Enabled(QWidget* parent, int id)
{
    return Find<QWidget>(parent, id)->isEnabled();
}

inline bool Checked(QWidget* parent, int id)
{
    return Find<QAbstractButton>(parent, id)->isChecked();
}

inline void Click(QWidget* parent, int id)
{
    Find<QAbstractButton>(parent, id)->click();
}

// Picks the item of a list, as a click does.
inline void Choose(QWidget* parent, int id, const QString& text)
{
    auto* list = Find<QComboBox>(parent, id);
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
}

inline std::vector<QString> Items(QWidget* parent, int id)
{
    std::vector<QString> items;
    auto* list = Find<QComboBox>(parent, id);
    for (int i = 0; i < list->count(); ++i)
        items.push_back(list->itemText(i));
    return items;
}

}  // namespace EditorDriver
