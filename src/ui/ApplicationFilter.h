#pragma once
// The kit's rules that hold for every widget of the program (Tab moves the focus, list columns
// keep their titles whole, ...) are event filters on the application object, installed once.

#include <QApplication>
#include <QPointer>

// Installs a Filter (a QObject made with its parent) on the application object, once: it goes
// with that object, and a later application object gets a filter of its own.
template <class Filter>
void InstallOnApplication()
{
    static QPointer<QObject> installed;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || installed)
        return;
    installed = new Filter(app);
    app->installEventFilter(installed);
}
