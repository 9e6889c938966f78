#pragma once
// A drop-down list that asks for the width of its longest item, as any list does, and makes
// do with the width of a short one where its layout has no more (a narrow window, a large
// scale factor): the item chosen is then cut at the end, and the open list shows it whole.

#include <QComboBox>

class ShrinkComboBox : public QComboBox {
public:
    explicit ShrinkComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    QSize minimumSizeHint() const override;
};
