#pragma once
// A tree whose rows lead somewhere: Enter on the current row does what a double-click does
// (the Problems and Find Results lists).

#include <QKeyEvent>
#include <QTreeWidget>

#include <functional>

class EnterTreeWidget : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    std::function<void(QTreeWidgetItem*)> enter;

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
