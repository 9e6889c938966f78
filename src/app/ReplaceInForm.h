#pragma once
// Replacing a value of a document the way the user would: its item's form is shown and the new
// text is typed into the control of its field, so that whatever the form checks and does with a
// typed value (a validator, a number that does not read, a question, a refusal in a box, the
// further items a handler keeps in step) holds for a replaced value too. A value the form does
// not take is not replaced.

#include "compare/EntryFields.h"

#include <optional>
#include <string>
#include <string_view>

class CChildFrame;

struct FieldReplacement {
    bool replaced = false;
    // Why the value was not replaced: the form's own message, or what stood in the way.
    std::string refusal;
};

// Replaces the value of the field at place in frame's document, which the file writes as before,
// by the value written as after, inside the step open on the document (the caller opens one:
// "Replace", "Replace All"). quiet: the boxes of the form show nothing and their text is the
// refusal, and the field's control is neither focused nor scrolled into view (a walk over many
// places, which goes to the last one at its end). The form left is not checked: replacing is no
// leaving.
FieldReplacement ReplaceInField(CChildFrame& frame, const FieldAddress& place, std::string_view before,
                                std::string_view after, bool quiet);

// ReplaceInField without the form shown: where the form shown in frame is of the class of the
// place's item and says that typing into the field changes nothing but the item
// (CGenericForm::FieldOf), the text is checked and written as typing it would, and the value is
// replaced. None, with nothing changed, where only the form showing the item can tell (a text
// the field would not keep as typed, whose refusal is the form's).
std::optional<FieldReplacement> ReplaceInFieldUnshown(CChildFrame& frame, const FieldAddress& place,
                                                      std::string_view before, std::string_view after);

// Replaces a comment of frame's document the way the user would: the Comment button of the
// place's item is pressed and the comment editor is answered with the comment written as after,
// where it shows the comment written as before (the one after the item: after its item). The
// End Comment is typed into its form. The rest as ReplaceInField.
FieldReplacement ReplaceInComment(CChildFrame& frame, const FieldAddress& place, bool behind, std::string_view before,
                                  std::string_view after, bool quiet);
