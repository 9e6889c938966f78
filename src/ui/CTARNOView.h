#pragma once
// The empty right pane of a document window: shown while no item is selected and for the
// items that have no form. It draws nothing and edits nothing.

#include <QWidget>

class CTARNOView : public QWidget {
    Q_OBJECT
public:
    explicit CTARNOView(QWidget* parent = nullptr) : QWidget(parent) { setObjectName(QStringLiteral("CTARNOView")); }
};
