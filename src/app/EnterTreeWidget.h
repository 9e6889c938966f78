#pragma once
// A tree whose rows lead somewhere: Enter on the current row does what a double-click does
// (the Problems and Find Results lists).

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

class EnterTreeWidget : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    std::function<void(QTreeWidgetItem*)> enter;

    // A dock of the list opens low: its titles and a few rows, and no more than a quarter of
    // the window's height; the user makes it taller, and the window keeps the height given.
    QSize sizeHint() const override
    {
        constexpr int kRows = 4;
        const int row = std::max(fontMetrics().height(), sizeHintForRow(0)) + 2;
        const int titles = header()->isHidden() ? 0 : header()->sizeHint().height();
        int height = titles + kRows * row + 2 * frameWidth();
        if (const QWidget* main = window(); main != this)
            height = std::min(height, std::max(main->height() / 4, titles + 2 * row + 2 * frameWidth()));
        return {QTreeWidget::sizeHint().width(), height};
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem() && enter) {
            enter(currentItem());
            return;
        }
        QTreeWidget::keyPressEvent(event);
    }
};
