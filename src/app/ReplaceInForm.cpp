#include "app/ReplaceInForm.h"

#include "app/CChildFrame.h"
#include "ui/CGenericForm.h"
#include "ui/Cp1252Text.h"
#include "app/GoToPlace.h"
#include "app/QtHost.h"
#include "ui/forms/FieldRowSet.h"
#include "document/CTARNODoc.h"
#include "document/EditStep.h"
#include "model/ItemKind.h"
#include "model/Section.h"

#include <fmt/format.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

struct TextControl {
    QLineEdit* edit = nullptr;
    QPlainTextEdit* lines = nullptr;

    explicit TextControl(QWidget* control)
    {
        edit = qobject_cast<QLineEdit*>(control);
        if (auto* combo = qobject_cast<QComboBox*>(control))
            edit = combo->lineEdit();
        lines = qobject_cast<QPlainTextEdit*>(control);
    }
    bool Typed() const { return (edit && !edit->isReadOnly()) || (lines && !lines->isReadOnly()); }
    std::string Text() const
    {
        return edit ? FromUi(edit->text()) : lines ? LinesFromUi(lines->toPlainText()) : std::string();
    }
};

// Whatever the form's boxes say during quiet work is caught, not shown.
class CaughtBoxes {
public:
    CaughtBoxes(CGenericForm& form, bool quiet) : m_host(quiet ? dynamic_cast<QtHost*>(&form.GetHost()) : nullptr)
    {
        if (m_host)
            m_before = m_host->CatchMessages(&m_caught);
    }
    ~CaughtBoxes() { Release(); }
    void Release()
    {
        if (m_host)
            m_host->CatchMessages(m_before);
        m_host = nullptr;
    }
    const std::vector<std::string>& Caught() const { return m_caught; }

private:
    QtHost* m_host;
    std::vector<std::string> m_caught;
    std::vector<std::string>* m_before = nullptr;
};

// What to type into a control that shows text for the value the file writes as before to be
// written as after: the control shows the value as the file writes it, or without what the
// writer adds around it (the quotes of a string), which the replacement must leave as it is.
// None when the replacement changes that.
std::optional<std::string> TypedText(std::string_view text, std::string_view before, std::string_view after)
{
    size_t at = before.find(text);
    if (text.empty() && before == "\"\"")
        at = 1;
    const std::string_view prefix = at == std::string_view::npos ? std::string_view() : before.substr(0, at);
    const std::string_view suffix = at == std::string_view::npos ? std::string_view() : before.substr(at + text.size());
    if (at == std::string_view::npos || after.size() < prefix.size() + suffix.size() || !after.starts_with(prefix) ||
        !after.ends_with(suffix))
        return std::nullopt;
    return std::string(after.substr(prefix.size(), after.size() - prefix.size() - suffix.size()));
}

// Types the text control shows, which is before less what the writer adds around it, anew as
// after; locate finds the control again once the form shows its item anew.
FieldReplacement TypeReplacement(CTARNODoc& doc, CGenericForm& form, QWidget* control, std::string_view before,
                                 std::string_view after, bool quiet, const std::function<QWidget*()>& locate)
{
    FieldReplacement result;
    const TextControl shown(control);
    if (!shown.Typed() || !control->isEnabled()) {
        result.refusal = shown.edit || shown.lines ? "The field can not be edited." : "The field is chosen from a list.";
        return result;
    }
    const std::optional<std::string> typedText = TypedText(shown.Text(), before, after);
    if (!typedText) {
        result.refusal = "The form shows the value otherwise than the file: replace it in the form.";
        return result;
    }
    const std::string& typed = *typedText;

    CaughtBoxes boxes(form, quiet);
    // A value the form refuses takes back whatever its handlers did on the way.
    EditStep step(doc, "Replace");
    {
        CGenericForm::Act act(form, control, CGenericForm::Act::Kind::Click, "Replace");
        if (shown.edit) {
            shown.edit->selectAll();
            // Typed as a paste: the validator, the length and textEdited hold as for the user.
            shown.edit->insert(ToUi(typed));
            emit shown.edit->editingFinished();
        } else {
            shown.lines->selectAll();
            shown.lines->insertPlainText(LinesToUi(typed));
        }
    }
    boxes.Release();
    // What the form kept: the item shown anew.
    form.ShowItem(form.GetHintItem());
    const std::string kept = TextControl(locate()).Text();
    if (kept != typed) {
        step.Cancel();
        form.ShowItem(form.GetHintItem());
        result.refusal =
            !boxes.Caught().empty() ? boxes.Caught().front() : fmt::format("The field does not take \"{}\".", typed);
        return result;
    }
    step.Commit();
    result.replaced = true;
    return result;
}

// The values of a set as the file writes it ("{1,2,3}", "{"a","b"}"): split at the commas outside
// quotes, each as written; nothing for a text that is no set.
std::vector<std::string> SetValues(std::string_view text)
{
    std::vector<std::string> values;
    if (text.size() < 2 || text.front() != '{' || text.back() != '}')
        return values;
    text = text.substr(1, text.size() - 2);
    bool quoted = false;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || (text[i] == ',' && !quoted)) {
            values.emplace_back(text.substr(start, i - start));
            start = i + 1;
        } else if (text[i] == '"' && (i == 0 || text[i - 1] != '\\')) {
            quoted = !quoted;
        }
    }
    return values;
}

// A comment as the search reads it: without the line breaks that end it.
std::string_view CommentText(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::string WithoutMnemonic(const QString& caption)
{
    std::string out = FromUi(caption);
    std::erase(out, '&');
    return out;
}

// The form of place's item shown for a walk over many places: as GoToPlace goes there, but
// with no control focused or scrolled into view, which only the last place of the walk needs
// (its caller goes there at the end).
GoToResult ShowPlaceQuietly(CChildFrame& frame, const FieldAddress& place)
{
    EDSItem* item = ItemOfPlace(*frame.GetDocument(), place);
    // The values of one item follow each other, and each left its form showing the item anew.
    const CGenericForm* form = frame.GetFormPane();
    const bool shown = item && form && form->GetHintItem() == item && CChildFrame::FormClassOf(item) == frame.GetFormClass();
    if (!item || (!shown && !frame.ShowItemForm(item, false)))
        return GoToResult::Nothing;
    if (!frame.GetFormPane())
        return GoToResult::Item;
    return ControlsOfPlace(frame, EntryFields::ShownPlace(*frame.GetDocument(), place)).empty() ? GoToResult::Item
                                                                                               : GoToResult::Field;
}

}  // namespace

std::optional<FieldReplacement> ReplaceInFieldUnshown(CChildFrame& frame, const FieldAddress& place,
                                                      std::string_view before, std::string_view after)
{
    CTARNODoc* doc = frame.GetDocument();
    CGenericForm* form = frame.GetFormPane();
    EDSItem* item = doc && form ? ItemOfPlace(*doc, place) : nullptr;
    // The form in place is of the item's class: it answers for the item as it would shown.
    if (!item || CChildFrame::FormClassOf(item) != frame.GetFormClass())
        return std::nullopt;
    const std::string name = FieldNameOfPlace(*doc, place);
    const CGenericForm::FieldOnItem field = name.empty() ? CGenericForm::FieldOnItem() : form->FieldOf(*item, name);
    const std::optional<std::string> typed = field ? TypedText(field.shown, before, after) : std::nullopt;
    if (!typed)
        return std::nullopt;
    EditStep step(*doc, "Replace");
    step.Touch(*field.item);
    // A text the field does not keep as typed is the form's to refuse, with its reason.
    if (!form->TypeInto(field, *typed) || form->ShownText(field) != *typed) {
        step.Cancel();
        return std::nullopt;
    }
    step.Commit();
    FieldReplacement result;
    result.replaced = true;
    return result;
}

FieldReplacement ReplaceInField(CChildFrame& frame, const FieldAddress& place, std::string_view before,
                                std::string_view after, bool quiet)
{
    FieldReplacement result;
    CTARNODoc* doc = frame.GetDocument();
    const GoToResult went = !doc ? GoToResult::Nothing : quiet ? ShowPlaceQuietly(frame, place) : GoToPlace(frame, place, {}, false);
    CGenericForm* form = frame.GetFormPane();
    QWidget* control = went == GoToResult::Field ? ShowControlOfPlace(frame, place) : nullptr;
    if (went == GoToResult::Nothing || !form) {
        result.refusal = "The place is no longer in the document.";
        return result;
    }
    // A list written under a keyword of its own (an enumeration) is edited behind its button, a
    // row of a list of the form (an assembly's member) in the controls of the list.
    if (!control || qobject_cast<QPushButton*>(control) || qobject_cast<QAbstractItemView*>(control)) {
        result.refusal = "The value is edited in a list of its form, not in a field of its own.";
        return result;
    }
    const std::vector<QWidget*> values = ControlsOfPlace(frame, place);
    if (values.size() == 1 && values.front() == control)
        return TypeReplacement(*doc, *form, control, before, after, quiet,
                               [&] { return ShowControlOfPlace(frame, place); });
    // A set shown in a box per value: each value the replacement changes is typed into its box,
    // all of them one edit.
    const std::vector<std::string> was = SetValues(before);
    const std::vector<std::string> becomes = SetValues(after);
    if (was.size() != values.size() || becomes.size() != values.size()) {
        result.refusal = "The form shows the value otherwise than the file: replace it in the form.";
        return result;
    }
    EditStep step(*doc, "Replace");
    for (size_t i = 0; i < values.size(); ++i) {
        if (was[i] == becomes[i])
            continue;
        auto locate = [&frame, &place, i]() -> QWidget* {
            const std::vector<QWidget*> shown = ControlsOfPlace(frame, place);
            return i < shown.size() ? shown[i] : nullptr;
        };
        QWidget* box = locate();
        if (!box) {
            result.refusal = "The place is no longer in the document.";
            return result;
        }
        result = TypeReplacement(*doc, *form, box, was[i], becomes[i], quiet, locate);
        if (!result.replaced) {
            step.Cancel();
            form->ShowItem(form->GetHintItem());
            return result;
        }
    }
    step.Commit();
    result.replaced = true;
    return result;
}

FieldReplacement ReplaceInComment(CChildFrame& frame, const FieldAddress& place, bool behind, std::string_view before,
                                  std::string_view after, bool quiet)
{
    FieldReplacement result;
    CTARNODoc* doc = frame.GetDocument();
    if (!doc) {
        result.refusal = "The place is no longer in the document.";
        return result;
    }
    // The End Comment is the text of its form.
    if (place.section.empty()) {
        Section* end = doc->FindSection(kSectionKindEndComment);
        CGenericForm* form = end && frame.ShowItemForm(end, false) ? frame.GetFormPane() : nullptr;
        auto locate = [&frame]() -> QWidget* {
            CGenericForm* shown = frame.GetFormPane();
            return shown ? shown->findChild<QPlainTextEdit*>() : nullptr;
        };
        QWidget* control = form ? locate() : nullptr;
        if (!control) {
            result.refusal = "The place is no longer in the document.";
            return result;
        }
        // The box holds the comment with the line breaks that end it, which stay.
        const std::string shown = TextControl(control).Text();
        const std::string_view text = CommentText(shown);
        if (text != before) {
            result.refusal = "The form shows the comment otherwise than the file: replace it in the form.";
            return result;
        }
        const std::string typed = std::string(after) + shown.substr(text.size());
        return TypeReplacement(*doc, *form, control, shown, typed, quiet, locate);
    }

    const GoToResult went = GoToPlace(frame, place, {}, false);
    CGenericForm* form = frame.GetFormPane();
    if (went == GoToResult::Nothing || !form) {
        result.refusal = "The place is no longer in the document.";
        return result;
    }
    // The Comment button of the field's row first, then the one of the item's own line, then
    // any other: the editor is answered only where it shows this very comment.
    std::vector<QPushButton*> buttons;
    auto add = [&buttons](QPushButton* button) {
        if (button && button->isEnabled() && std::find(buttons.begin(), buttons.end(), button) == buttons.end())
            buttons.push_back(button);
    };
    FieldAddress row = place;
    if (row.field == 0 && !row.keyword.empty())
        row.field = 1;  // a keyword's own line is the row of its value
    QWidget* rowControl = ControlOfPlace(frame, row);
    add(form->RowCommentButton(rowControl));
    if (place.field == 0)
        add(form->HeadingCommentButton());
    const std::string caption = FromUi(FieldRowSet::CommentCaption());
    for (QPushButton* button : form->findChildren<QPushButton*>())
        if (WithoutMnemonic(button->text()).starts_with(caption))
            add(button);

    bool answered = false;
    CGenericForm::CommentAnswer answer([&](std::string& pairBefore, std::string& pairBehind) {
        std::string& comment = behind ? pairBehind : pairBefore;
        const std::string_view text = CommentText(comment);
        if (answered || text != before)
            return false;
        comment = std::string(after) + comment.substr(text.size());
        answered = true;
        return true;
    });
    CaughtBoxes boxes(*form, quiet);
    EditStep step(*doc, "Replace");
    for (QPushButton* button : buttons) {
        // A button the form took away meanwhile (a form shown anew) is not pressed.
        if (!form->findChildren<QPushButton*>().contains(button))
            continue;
        button->click();
        if (answered || frame.GetFormPane() != form)
            break;
    }
    boxes.Release();
    if (!answered) {
        step.Cancel();
        result.refusal = !boxes.Caught().empty() ? boxes.Caught().front()
                         : place.field > 0 && !rowControl
                             ? std::string("The comment is edited in a list of its form, not at a field of its own.")
                             : std::string("The comment is not edited on its item's form.");
        return result;
    }
    step.Commit();
    form->ShowItem(form->GetHintItem());
    result.replaced = true;
    return result;
}
