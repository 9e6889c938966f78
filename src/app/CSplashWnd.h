#pragma once
// The splash picture shown while the program starts: in the middle of the screen for three
// seconds, or until the first key press or mouse click, which it swallows.

#include <QBasicTimer>
#include <QPixmap>
#include <QWidget>

class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowMilliseconds = 3000;

    explicit CSplashWnd(QWidget* owner = nullptr);
    ~CSplashWnd() override;

    // Shows the window and starts its timer of m_nShowMilliseconds.
    void ShowSplash();
    // Closes the window and has it deleted.
    void Hide();

    // True for the input that hides the splash: a key press or a mouse button press.
    static bool IsHidingInput(const QEvent* event);

    int m_nShowMilliseconds = kShowMilliseconds;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QPixmap MakePicture();

    QPixmap m_bitmap;
    QBasicTimer m_timer;
    bool m_bHidden = false;
};
