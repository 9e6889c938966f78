#pragma once
// One row of a form's table of fields: a label, a control of one of the kinds below with its
// control id, a mark beside it, an extra button ("Set", "...", "Edit"), a Comment button, the binding of the
// control's value in the edited item, the comments the Comment button edits, and the rules
// that enable and show the row, as data. TypedForm::AddRows lays a table of them out in a grid
// (label | control | mark | extra button | Comment), fills them from the item when the form shows one,
// and writes a row back into the item when the user edits it.
//
//     const FieldRow<FileEntry> kRows[] = {
//         {.label = "Home URL", .id = 1011, .commentId = 1045, .optional = true,
//          .text = Bind::Text(&FileEntry::m_strHomeURL),
//          .comments = Bind::Comments(&FileEntry::m_comments, FK_HomeURL, "HomeURL = ...;")},
//     };

#include "ui/forms/FieldBinding.h"

#include <functional>
#include <vector>

class CTARNODoc;
class QWidget;

enum class FieldKind {
    // A text over the row, such as "[File] Section", with the Comment button of the header.
    // Without a label only the Comment button stands in the row.
    Heading,
    // An edit of one line.
    Text,
    // An edit of one line that takes digits only.
    Number,
    // An edit of several lines.
    Lines,
    // An edit that shows its text and takes none.
    ReadOnly,
    // A drop-down list of the row's items; its value is the index chosen.
    Choice,
    // A check box captioned with the row's label; its value is the flag.
    Check,
    // A control the form makes (make); the form fills and reads it itself, the row gives it its
    // place, label, buttons and rules.
    Custom,
};

// A check box beside a row's control that marks its field: the field holds a keyword in place
// of a value (the "insert Module" boxes of the parameter form). While it is checked the row's
// control and extra button are disabled. The form reacts to a click in OnRowEdited(its id).
struct FieldMark {
    const char* caption = nullptr;
    int id = 0;
};

// The extra button of a row, beside its control: a "Set" or "..." button that opens an editor
// or puts a value. The form connects it by its id (TypedForm::ActOnClick).
struct FieldButton {
    const char* caption = nullptr;
    int id = 0;
};

template <class Item>
struct FieldRow {
    // The label column: the text before the control, the caption of a Check or the text of a
    // Heading. Null for none.
    const char* label = nullptr;
    FieldKind kind = FieldKind::Text;
    // The control's id (0 for a Heading); the label gets labelId when a rule must reach it.
    int id = 0;
    int labelId = 0;
    // The Comment button's id; 0: the row has none.
    int commentId = 0;
    FieldMark mark{};
    FieldButton button{};
    // The label column holds a check box of that id, captioned with the label and bound by
    // flag, which switches the keyword on and off: the control, the extra button and the
    // Comment button are enabled only while it is checked, and the comments go when the user
    // unchecks it. The row's control is filled again from the item after each switch.
    int switchId = 0;
    // The keyword is written only with a value: the Comment button is enabled only while the
    // text is not empty (a Check: while it is checked; a Choice: while an item after the first,
    // which stands for no value, is chosen), and the comments go when the user empties it
    // (unchecks it, chooses the first item).
    bool optional = false;

    // The value: text for the edits, flag for a Check (and the switch), choice for a Choice.
    TextBinding<Item> text{};
    FlagBinding<Item> flag{};
    ChoiceBinding<Item> choice{};
    // Whether the mark is checked.
    FlagBinding<Item> marked{};
    // What the Comment button edits.
    CommentBinding<Item> comments{};
    // The items of a Choice.
    std::vector<const char*> items{};

    // Rules on the item shown and its document; null: always. A row that is not enabled has
    // every control of it disabled; a row that is not shown has every control of it hidden.
    std::function<bool(const Item&, const CTARNODoc&)> enabled{};
    std::function<bool(const Item&, const CTARNODoc&)> shown{};
    // Whether the mark is shown (null: always).
    std::function<bool(const Item&, const CTARNODoc&)> markShown{};
    // Whether the extra button is enabled while the row is (null: always); a value editor that
    // only some types of the field have.
    std::function<bool(const Item&, const CTARNODoc&)> buttonEnabled{};

    // The control of a Custom row, made once under parent.
    std::function<QWidget*(QWidget* parent)> make{};
    // The control stands on a line of its own below its label, as wide as the row: a text that
    // must be read whole (the international strings of a parameter). The mark and the buttons
    // stay on the label's line.
    bool controlBelow = false;
    // A short text right below the control, as wide as the control and its buttons: what the
    // field is for, where its label cannot say it. Null for none.
    const char* note = nullptr;
};
