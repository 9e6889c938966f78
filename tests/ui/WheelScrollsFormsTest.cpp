// The mouse wheel over a list or spin box scrolls the form around it, unless the user clicked
// into that box: a box that merely has the focus, or that the scrolled form brings under the
// pointer, keeps its value.

#include "ui/WheelScrollsForms.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A tall page in a short scroll area, with a list and a spin box near its top.
struct ScrolledPage {
    ScrolledPage()
    {
        MakeWheelScrollForms();
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        list = new QComboBox(page);
        list->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        list->setCurrentIndex(1);
        spin = new QSpinBox(page);
        spin->setValue(5);
        other = new QLineEdit(page);
        column->addWidget(list);
        column->addWidget(spin);
        column->addWidget(other);
        column->addSpacing(2000);
        scroll.setWidget(page);
        scroll.setWidgetResizable(true);
        scroll.resize(300, 200);
        scroll.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&scroll));
        scroll.activateWindow();
        scroll.verticalScrollBar()->setValue(0);
    }

    // One notch of the wheel over the middle of widget, towards the user.
    static void Wheel(QWidget* widget)
    {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &wheel);
    }

    QScrollArea scroll;
    QComboBox* list = nullptr;
    QSpinBox* spin = nullptr;
    QLineEdit* other = nullptr;
};

}  // namespace

TEST(WheelScrollsFormsTest, OnlyABoxClickedIntoTakesTheWheel)
{
    struct Case {
        const char* what;
        bool clicked;
        // What the user did after that, with the box.
        std::function<void(ScrolledPage&, QWidget*)> then;
        bool boxChanges;
    };
    const Case cases[] = {
        {"untouched", false, [](ScrolledPage&, QWidget*) {}, false},
        {"with the focus from the keyboard", false,
         [](ScrolledPage&, QWidget* box) {
             box->setFocus(Qt::TabFocusReason);
             ASSERT_TRUE(box->hasFocus());
         },
         false},
        {"clicked into", true, [](ScrolledPage&, QWidget*) {}, true},
        {"clicked into, then the focus went on", true,
         [](ScrolledPage& page, QWidget*) { QTest::mouseClick(page.other, Qt::LeftButton); }, false},
        {"clicked into, then the form scrolled", true,
         [](ScrolledPage& page, QWidget*) { ScrolledPage::Wheel(page.scroll.viewport()); }, false},
    };
    for (const Case& test : cases) {
        for (bool spinBox : {false, true}) {
            ScrolledPage page;
            QWidget* box = spinBox ? static_cast<QWidget*>(page.spin) : page.list;
            if (test.clicked) {
                // Into the spin box's edit; the list is editable for this, so that a click
                // opens no list.
                page.list->setEditable(true);
                QLineEdit* edit = spinBox ? page.spin->findChild<QLineEdit*>() : page.list->lineEdit();
                QTest::mouseClick(edit, Qt::LeftButton);
            }
            test.then(page, box);
            const int top = page.scroll.verticalScrollBar()->value();
            // Sent to the box itself: a wheel sent by a program goes to no parent, where the
            // desktop's wheel over the box's edit would reach the box.
            ScrolledPage::Wheel(box);
            const bool changed = spinBox ? page.spin->value() != 5 : page.list->currentIndex() != 1;
            const std::string name = std::string(test.what) + (spinBox ? " (spin box)" : " (list)");
            EXPECT_EQ(changed, test.boxChanges) << name;
            // The form moves whenever the box does not.
            EXPECT_EQ(page.scroll.verticalScrollBar()->value() > top, !test.boxChanges) << name;
        }
    }
}
