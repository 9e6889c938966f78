#pragma once
// TEMPORARY diagnostics (not to be committed).
#include <QGridLayout>
#include <QLayout>
#include <QWidget>
#include <QAbstractButton>
#include <QLabel>
#include <cstdio>
#include <string>

namespace LayoutDump {
inline std::string Desc(QWidget* w)
{
    std::string s = std::string(w->metaObject()->className()) + " " + w->objectName().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) s += " \"" + b->text().left(30).toStdString() + "\"";
    if (auto* l = qobject_cast<QLabel*>(w)) s += " \"" + l->text().left(30).toStdString() + "\"";
    return s;
}
inline void Dump(QLayout* layout, int depth, int threshold);
inline void DumpWidget(QWidget* w, int depth, int threshold)
{
    if (!w->isVisibleTo(w->window())) return;
    int mw = w->minimumSizeHint().expandedTo(w->minimumSize()).width();
    if (mw < threshold) return;
    printf("%*s[W] %s min=%d\n", depth * 2, "", Desc(w).c_str(), mw);
    if (w->layout()) Dump(w->layout(), depth + 1, threshold);
}
inline void Dump(QLayout* layout, int depth, int threshold)
{
    int mw = layout->minimumSize().width();
    if (mw < threshold) return;
    printf("%*s[L] %s min=%d\n", depth * 2, "", layout->metaObject()->className(), mw);
    if (auto* g = qobject_cast<QGridLayout*>(layout)) {
        std::string cols;
        for (int c = 0; c < g->columnCount(); ++c) {
            int m = 0;
            for (int r = 0; r < g->rowCount(); ++r)
                if (QLayoutItem* it = g->itemAtPosition(r, c)) {
                    int row, col, rs, cs; g->getItemPosition(g->indexOf(it), &row, &col, &rs, &cs);
                    if (cs == 1 && (!it->widget() || it->widget()->isVisibleTo(it->widget()->window()))) {
                        if (it->minimumSize().width() > m && it->widget() && c == 0)
                            printf("%*s    col0: %s min %d hint %d msh %d pol %d\n", depth * 2, "", Desc(it->widget()).c_str(), it->minimumSize().width(), it->widget()->sizeHint().width(), it->widget()->minimumSizeHint().width(), (int)it->widget()->sizePolicy().horizontalPolicy());
                        m = std::max(m, it->minimumSize().width());
                    }
                }
            cols += std::to_string(m) + " ";
        }
        printf("%*s    cols: %s spacing %d\n", depth * 2, "", cols.c_str(), g->horizontalSpacing());
    }
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* it = layout->itemAt(i);
        if (it->widget()) DumpWidget(it->widget(), depth + 1, threshold);
        else if (it->layout()) Dump(it->layout(), depth + 1, threshold);
    }
}
}
