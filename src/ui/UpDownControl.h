#pragma once
// A pair of arrow buttons tied to a digits-only edit: they step the edit's number within a
// range, while the edit itself still takes any number typed, so that the dialog's own
// checks judge what was typed.

#include <QWidget>

class QLineEdit;

class UpDownControl : public QWidget {
    Q_OBJECT
public:
    UpDownControl(QLineEdit* buddy, QWidget* parent = nullptr);

    void SetRange(int minimum, int maximum);
    // One step up (+1) or down (-1) from the edit's number, kept within the range.
    void Step(int delta);

private:
    QLineEdit* m_buddy;
    int m_minimum = 0;
    int m_maximum = 100;
};
