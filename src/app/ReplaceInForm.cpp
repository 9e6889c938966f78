#include "app/ReplaceInForm.h"

#include "app/CChildFrame.h"
#include "app/CGenericForm.h"
#include "app/Cp1252Text.h"
#include "app/GoToPlace.h"
#include "app/QtHost.h"
#include "document/CTARNODoc.h"
#include "document/EditStep.h"

#include <fmt/format.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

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

}  // namespace

FieldReplacement ReplaceInField(CChildFrame& frame, const FieldAddress& place, std::string_view before,
                                std::string_view after, bool quiet)
{
    FieldReplacement result;
    CTARNODoc* doc = frame.GetDocument();
    const GoToResult went = doc ? GoToPlace(frame, place, {}, false) : GoToResult::Nothing;
    CGenericForm* form = frame.GetFormPane();
    QWidget* control = went == GoToResult::Field ? ControlOfPlace(frame, place) : nullptr;
    if (went == GoToResult::Nothing || !form) {
        result.refusal = "The place is no longer in the document.";
        return result;
    }
    if (!control) {
        result.refusal = "The value is edited in a list of its form, not in a field of its own.";
        return result;
    }
    const TextControl shown(control);
    if (!shown.Typed() || !control->isEnabled()) {
        result.refusal = shown.edit || shown.lines ? "The field can not be edited." : "The field is chosen from a list.";
        return result;
    }
    // The control shows the value as the file writes it, or without what the writer adds
    // around it (the quotes of a string): the replacement must leave that as it is.
    const std::string text = shown.Text();
    size_t at = before.find(text);
    if (text.empty() && before == "\"\"")
        at = 1;
    const std::string_view prefix = at == std::string_view::npos ? std::string_view() : before.substr(0, at);
    const std::string_view suffix = at == std::string_view::npos ? std::string_view() : before.substr(at + text.size());
    if (at == std::string_view::npos || after.size() < prefix.size() + suffix.size() || !after.starts_with(prefix) ||
        !after.ends_with(suffix)) {
        result.refusal = "The form shows the value otherwise than the file: replace it in the form.";
        return result;
    }
    const std::string typed(after.substr(prefix.size(), after.size() - prefix.size() - suffix.size()));

    // The form's boxes are the program's (the host of every document).
    auto* host = dynamic_cast<QtHost*>(&form->GetHost());
    std::vector<std::string> caught;
    std::vector<std::string>* catcherBefore = quiet && host ? host->CatchMessages(&caught) : nullptr;
    // A value the form refuses takes back whatever its handlers did on the way.
    EditStep step(*doc, "Replace");
    {
        CGenericForm::Act act(*form, control, CGenericForm::Act::Kind::Click, "Replace");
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
    if (quiet && host)
        host->CatchMessages(catcherBefore);
    // What the form kept: the item shown anew.
    form->ShowItem(form->GetHintItem());
    const std::string kept = TextControl(ControlOfPlace(frame, place)).Text();
    if (kept != typed) {
        step.Cancel();
        form->ShowItem(form->GetHintItem());
        result.refusal = !caught.empty() ? caught.front() : fmt::format("The field does not take \"{}\".", typed);
        return result;
    }
    step.Commit();
    result.replaced = true;
    return result;
}
