#include "app/GoToPlace.h"

#include "app/BrowseTreeRules.h"
#include "app/CChildFrame.h"
#include "ui/CGenericForm.h"
#include "ui/Cp1252Text.h"
#include "compare/EntryFields.h"
#include "document/CTARNODoc.h"
#include "model/CheckRules.h"
#include "model/Entry.h"
#include "model/ErrorLogMessage.h"
#include "model/Section.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <utility>

namespace {

// Selects match in edit's text (without regard to case: the edit may show a value without its
// quotes, or in another form than the writer's).
void SelectIn(QLineEdit& edit, const QString& match)
{
    if (match.isEmpty())
        return;
    const int at = edit.text().indexOf(match, 0, Qt::CaseInsensitive);
    if (at >= 0)
        edit.setSelection(at, static_cast<int>(match.size()));
}

// The same in a multi-line box, whose view then scrolls to the selection.
void SelectIn(QPlainTextEdit& edit, const QString& match)
{
    if (match.isEmpty())
        return;
    const int at = edit.toPlainText().indexOf(match, 0, Qt::CaseInsensitive);
    if (at < 0)
        return;
    QTextCursor cursor(edit.document());
    cursor.setPosition(at);
    cursor.setPosition(at + static_cast<int>(match.size()), QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    edit.ensureCursorVisible();
}

// Scrolls every scroll area control stands in so that it shows whole, or from its top left
// where it is larger than the view. The innermost area scrolls first: an outer one then sees
// where the control stands now. (QScrollArea::ensureWidgetVisible would show only the text
// cursor of an edit, and leave the edit cut at the edge of the view.)
void ScrollToWhole(QWidget& control)
{
    // A form just shown has not been laid out yet: its rows would be measured where they will
    // not stand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    constexpr int kMargin = 8;
    for (QWidget* up = control.parentWidget(); up; up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(&control))
            continue;
        const QRect rect(control.mapTo(area->widget(), QPoint(0, 0)), control.size());
        const QSize view = area->viewport()->size();
        const bool wide = rect.width() + 2 * kMargin > view.width();
        const bool tall = rect.height() + 2 * kMargin > view.height();
        area->ensureVisible(wide ? rect.left() : rect.center().x(), tall ? rect.top() : rect.center().y(),
                            wide ? kMargin : rect.width() / 2 + kMargin, tall ? kMargin : rect.height() / 2 + kMargin);
    }
}

// The keyword a message names after its section ("[Device] - VendCode - Too many fields"): for a
// keyword of a keyword section the finding belongs to the section, and its keyword is the field.
std::string KeywordOfMessage(std::string_view text)
{
    constexpr std::string_view kSeparator = " - ";
    for (std::string_view mark : {std::string_view("WARNING: "), std::string_view("NOTE: ")})
        if (text.starts_with(mark))
            text.remove_prefix(mark.size());
    if (text.empty() || text.front() != '[')
        return {};
    size_t close = text.find(']');
    if (close == std::string_view::npos || text.substr(close + 1, kSeparator.size()) != kSeparator)
        return {};
    text.remove_prefix(close + 1 + kSeparator.size());
    size_t next = text.find(kSeparator);
    if (next == std::string_view::npos || next == 0 || text.substr(0, next).find(' ') != std::string_view::npos)
        return {};
    return std::string(text.substr(0, next));
}

}  // namespace

FieldAddress PlaceOfFinding(const CTARNODoc& doc, const ErrorLogMessage& message)
{
    FieldAddress place{message.m_location.section, message.m_location.keyword, 0, {}};
    if (place.section.empty())
        return place;
    if (place.keyword.empty()) {
        place.keyword = KeywordOfMessage(message.m_strText);
        if (!place.keyword.empty())
            place.field = 1;
        return place;
    }
    std::string_view told = MessageWithoutHead(message.m_strText);
    // "Required Port Name field is empty.": the field is named after the word.
    constexpr std::string_view kRequired = "Required ";
    if (told.starts_with(kRequired) && told.find(" field is empty") != std::string_view::npos)
        told.remove_prefix(kRequired.size());
    // The check names a few fields in words of its own: the field of the table they are.
    constexpr std::pair<std::string_view, std::string_view> kCheckNames[] = {
        {"Maximum Value", "Max Value"},
        {"Minimum Value", "Min Value"},
        {"Data Size", "Data Size (in bytes)"},
        {"Units", "Units String"},
        {"Port Routing Capabilities", "Routing Capabilities"},
    };
    // A name stands whole at the start ("Data Size: ...", "Maximum Value is ..."), and the
    // table's own name is not renamed again.
    const auto namedFirst = [](std::string_view text, std::string_view name) {
        return text.starts_with(name) &&
               (text.size() == name.size() || text[name.size()] == ':' || text[name.size()] == ' ');
    };
    std::string renamed;
    for (const auto& [checkName, tableName] : kCheckNames)
        if (namedFirst(told, checkName) && !told.starts_with(tableName)) {
            renamed = std::string(tableName) + std::string(told.substr(checkName.size()));
            told = renamed;
            break;
        }
    const std::string_view form = EntryFields::FormOf(doc, place.section, place.keyword);
    constexpr int kMostNamedFields = 64;
    for (int index = 1; index <= kMostNamedFields; ++index) {
        const std::string name = EntryFields::FieldName(form, place.keyword, index);
        if (!name.empty() && told.starts_with(name) && name.size() > place.name.size()) {
            place.field = index;
            place.name = std::string(name);
        }
    }
    return place;
}

void ShowFieldWhole(QWidget& control)
{
    ScrollToWhole(control);
    // What the go-to set off (a window fitted to the form shown, the Problems list opened below
    // the document) lays the form out again once the events run: the field is kept in view.
    QTimer::singleShot(0, &control, [&control] { ScrollToWhole(control); });
}

namespace {

// The name the form knows the field of place by, where it is shown (a ProxyParamSizeAdderN's
// value in ProxyParamN's form): a keyword of a keyword section ([File], [Device]) is a row of the
// section's form, named like the field.
std::string NameOfPlace(const CTARNODoc& doc, const FieldAddress& wanted)
{
    const FieldAddress place = EntryFields::ShownPlace(doc, wanted);
    if (!place.name.empty() || place.field <= 0)
        return place.name;
    return EntryFields::LabelOf(EntryFields::FormOf(doc, place.section, place.keyword), place.keyword, place.field);
}

// Where form shows the field of place, asked by the keyword of the entry that shows it and the
// field's name there; no place when there is none.
FieldPlace FormPlaceOfPlace(const CTARNODoc& doc, const CGenericForm& form, const FieldAddress& place)
{
    const std::string name = NameOfPlace(doc, place);
    if (name.empty())
        return {};
    const FieldAddress shown = EntryFields::ShownPlace(doc, place);
    return form.PlaceOfEntryField(shown.keyword, shown.occurrence, name);
}

}  // namespace

std::string FieldNameOfPlace(const CTARNODoc& doc, const FieldAddress& place)
{
    return NameOfPlace(doc, place);
}

EDSItem* ItemOfPlace(CTARNODoc& doc, const FieldAddress& place)
{
    Section* section = place.section.empty() ? nullptr : doc.FindSectionByName(place.section);
    if (!section)
        return nullptr;
    const FieldAddress shown = EntryFields::ShownPlace(doc, place);
    if (!shown.keyword.empty())
        if (Entry* entry = section->FindEntryByKeyword(shown.keyword); entry && IsEntryShownInTree(*entry, doc))
            return entry;
    return section;
}

QWidget* ControlOfPlace(CChildFrame& frame, const FieldAddress& place)
{
    CTARNODoc* doc = frame.GetDocument();
    CGenericForm* form = frame.GetFormPane();
    if (!doc || !form)
        return nullptr;
    return FormPlaceOfPlace(*doc, *form, place).control;
}

QWidget* ShowControlOfPlace(CChildFrame& frame, const FieldAddress& place)
{
    CTARNODoc* doc = frame.GetDocument();
    CGenericForm* form = frame.GetFormPane();
    if (!doc || !form)
        return nullptr;
    return FormPlaceOfPlace(*doc, *form, place).Show();
}

bool GoToItem(CChildFrame& frame, EDSItem& item, const std::string& field)
{
    if (auto* window = qobject_cast<QMdiSubWindow*>(frame.parentWidget()))
        if (QMdiArea* area = window->mdiArea())
            area->setActiveSubWindow(window);
    if (!frame.ShowItemForm(&item, true))
        return false;
    frame.window()->activateWindow();
    if (field.empty())
        return true;
    if (CGenericForm* form = frame.GetFormPane())
        if (QWidget* control = form->PlaceOfField(field).Show()) {
            control->setFocus(Qt::OtherFocusReason);
            ShowFieldWhole(*control);
        }
    return true;
}

std::vector<QWidget*> ControlsOfPlace(CChildFrame& frame, const FieldAddress& place)
{
    CTARNODoc* doc = frame.GetDocument();
    CGenericForm* form = frame.GetFormPane();
    if (!doc || !form)
        return {};
    QWidget* control = FormPlaceOfPlace(*doc, *form, place).control;
    if (!control)
        return {};
    auto* group = qobject_cast<QGroupBox*>(control);
    if (!group)
        return {control};
    // A field shown in a box per value answers the group of its boxes: the boxes of the values
    // the item has, in their order.
    std::vector<QWidget*> values;
    for (QLineEdit* value : group->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (value->isVisibleTo(group))
            values.push_back(value);
    return values;
}

GoToResult GoToPlace(CChildFrame& frame, const FieldAddress& place, std::string_view match, bool checkLeaving)
{
    CTARNODoc* doc = frame.GetDocument();
    EDSItem* item = doc ? ItemOfPlace(*doc, place) : nullptr;
    if (!item)
        return GoToResult::Nothing;
    const FieldAddress shown = EntryFields::ShownPlace(*doc, place);
    if (auto* window = qobject_cast<QMdiSubWindow*>(frame.parentWidget()))
        if (QMdiArea* area = window->mdiArea())
            area->setActiveSubWindow(window);
    if (!frame.ShowItemForm(item, checkLeaving))
        return GoToResult::Nothing;
    CGenericForm* form = frame.GetFormPane();
    if (!form)
        return GoToResult::Item;
    // The field brought into view in its control (its row of a list selected), then its boxes.
    FormPlaceOfPlace(*doc, *form, shown).Show();
    const std::vector<QWidget*> values = ControlsOfPlace(frame, shown);
    if (values.empty())
        return GoToResult::Item;
    const QString text = ToUi(std::string(match));
    // A field shown in a box per value (the members of a set): the first box that shows the match.
    QWidget* control = values.front();
    for (QWidget* value : values)
        if (value->isEnabled()) {
            control = value;
            break;
        }
    if (!text.isEmpty())
        for (QWidget* value : values)
            if (auto* edit = qobject_cast<QLineEdit*>(value); edit && edit->text().contains(text)) {
                control = edit;
                break;
            }
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        SelectIn(*edit, text);
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        SelectIn(*combo->lineEdit(), text);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(control))
        SelectIn(*lines, text);
    ShowFieldWhole(*control);
    return GoToResult::Field;
}
