#pragma once
// Lays a row of small controls (check boxes, radio buttons) out from left to right and goes on
// in a new line where the width ends: one line wherever there is room, several on a narrow
// window or at a large scale factor.

#include <QLayout>

#include <vector>

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Every item on one line.
    QSize sizeHint() const override;
    // The widest item.
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int HorizontalSpacing() const;
    int VerticalSpacing() const;
    // Places the items in rect (or only measures, with place false); answers the height used.
    int Arrange(const QRect& rect, bool place) const;

    std::vector<QLayoutItem*> m_items;
};
