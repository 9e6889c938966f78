#pragma once
// A combo box as wide as its longest item: a layout never gives it less, so the item chosen is
// never cut. Its form lays it where that width is to be had (the row's whole width, or a line
// of its own). The width follows the items when they are filled anew.

#include <QComboBox>

class WholeItemsComboBox : public QComboBox {
public:
    explicit WholeItemsComboBox(QWidget* parent = nullptr);
};

// Makes box, made elsewhere, as wide as its longest item, as WholeItemsComboBox does. A list
// of names that the file gives (every parameter of the document) asks for mostCharacters at
// most: a longer name is cut in the box, shown whole in the open list and as the box's tool tip.
void AskForWholeItems(QComboBox* box, int mostCharacters = 0);
