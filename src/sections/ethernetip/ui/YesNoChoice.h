#pragma once
// A pair of radio buttons "Yes" and "No" for a keyword whose value is one of the two, as the
// [DLR Class] and [PRP Class] forms show their capabilities and table supports. The form's row
// places the pair; the pair tells the form which one the user clicked.

#include <functional>

class QWidget;

namespace YesNoChoice {

// The pair under parent, its buttons named yesId and noId; chosen hears of a click (true: Yes).
QWidget* Make(QWidget* parent, int yesId, int noId, std::function<void(bool yes)> chosen);
// Checks Yes or No of the pair of yesId under form (its signals held).
void Show(QWidget* form, int yesId, bool yes);

}  // namespace YesNoChoice
