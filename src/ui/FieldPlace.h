#pragma once
// Where a form shows a field: the control that shows it, and what brings the field into that
// control's view (the field's row of a list selected, its leaf of a tree made current, the edit
// that several fields share switched to it). Asking a form for a place changes nothing the user
// sees; Show does, as a go-to to the field.

#include <functional>
#include <utility>

class QWidget;

struct FieldPlace {
    QWidget* control = nullptr;
    // Brings the field into view in control; empty where the control shows the field alone.
    std::function<void()> show;

    FieldPlace() = default;
    FieldPlace(QWidget* shownBy) : control(shownBy) {}  // a control that shows the field itself
    FieldPlace(QWidget* shownBy, std::function<void()> bring) : control(shownBy), show(std::move(bring)) {}

    explicit operator bool() const { return control != nullptr; }
    // Shows the field in its control: the control, or null where the form has none.
    QWidget* Show() const
    {
        if (control && show)
            show();
        return control;
    }
};
