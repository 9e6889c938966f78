#pragma once
// The form driver for the editor dialog tests, which compare Qt texts: what FormDriver does,
// with the texts as the dialogs show them.

#include "app/ModalDriver.h"
#include "support/FormDriver.h"

#include <QString>

#include <string>
#include <vector>

namespace EditorDriver {

using FormDriver::Checked;
using FormDriver::Click;
using FormDriver::Enabled;
using FormDriver::Find;
using FormDriver::Type;

inline void Type(QWidget* parent, int id, const QString& text)
{
    if (QWidget* control = Find(parent, id))
        FormDriver::Type(control, text);
}

inline void TypeInBox(QWidget* parent, int id, const QString& text)
{
    Type(parent, id, text);
}

inline QString Text(QWidget* parent, int id)
{
    return ToUi(FormDriver::Text(parent, id));
}

inline std::vector<QString> TextsOf(QWidget* parent, const std::vector<int>& ids)
{
    std::vector<QString> texts;
    for (int id : ids)
        texts.push_back(Text(parent, id));
    return texts;
}

inline void Choose(QWidget* parent, int id, const QString& text)
{
    FormDriver::Choose(parent, id, FromUi(text));
}

inline std::vector<QString> Items(QWidget* parent, int id)
{
    std::vector<QString> items;
    for (const std::string& item : FormDriver::Items(parent, id))
        items.push_back(ToUi(item));
    return items;
}

}  // namespace EditorDriver
