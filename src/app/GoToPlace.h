#pragma once
// Going to a place of a document (a hit of the search, a finding of the check): its item selected
// in the tree, its form shown, and the control that shows the field focused, with the matched
// text selected where the control is an edit.

#include <string>
#include <string_view>
#include <vector>

#include "compare/EntryFields.h"

class CChildFrame;
class CTARNODoc;
class EDSItem;
class QWidget;
struct ErrorLogMessage;

enum class GoToResult {
    Nothing,  // no item of the document stands at the place (or the form could not be left)
    Item,     // the item is shown; no control of its form shows the field
    Field,    // the control of the field has the focus
};

// The item whose form shows place (an entry the tree does not show is shown by its section's
// form), or null when the document has none there.
EDSItem* ItemOfPlace(CTARNODoc& doc, const FieldAddress& place);
// The name the form of place's item knows its field by (the label of its row), or empty.
std::string FieldNameOfPlace(const CTARNODoc& doc, const FieldAddress& place);

// Goes to place in frame's document; match, when given, is selected in the field's edit.
// checkLeaving: the form left is checked as when the user selects another item (off for a
// command that walks many places, which must not stop at each one with the errors dialog).
GoToResult GoToPlace(CChildFrame& frame, const FieldAddress& place, std::string_view match = {},
                     bool checkLeaving = true);
// Goes to item of frame's document: the window in front, the item in its form (the form left is
// checked), and the control of the field named field focused and shown whole (none when field is
// empty, or no control shows it). False when the form could not be left.
bool GoToItem(CChildFrame& frame, EDSItem& item, const std::string& field);
// The control of the form shown in frame that shows the field of place, or null; the form is left
// as it stands (a row of a list that shows the field is not selected). A field shown in a box
// per value (the member sets of a ConstructedParamN) answers the group of its boxes.
QWidget* ControlOfPlace(CChildFrame& frame, const FieldAddress& place);
// The same, with the field brought into view in its control as a go-to brings it (its row of a
// list selected, the edit that several fields share switched to it).
QWidget* ShowControlOfPlace(CChildFrame& frame, const FieldAddress& place);
// The controls that show the field of place: its control, or the boxes of the values of its
// group in their order; none when the form does not show it. The form is left as it stands.
std::vector<QWidget*> ControlsOfPlace(CChildFrame& frame, const FieldAddress& place);

// Scrolls every scroll area control stands in (the form pane, a form's own page, a page inside
// that) so that the control shows whole, or from its top left where it is larger than the view.
void ShowFieldWhole(QWidget& control);

// The place of a finding of the check: its item, and its field where the message names one (a
// keyword of a keyword section, or a message that begins with the field's name: "Maximum Value:
// ..."). The section is empty for a finding about the whole file.
FieldAddress PlaceOfFinding(const CTARNODoc& doc, const ErrorLogMessage& message);
