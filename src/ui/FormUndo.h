#pragma once
// The undo state of one form: what CGenericForm keeps between the user's acts so that each act
// becomes one step of the history, and so that an undo shows the form's lists as they were.
// Only the form base reads it.

#include "ui/CGenericForm.h"

#include "document/EditStep.h"
#include "model/ItemState.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A row chosen in one of the form's lists, by the list's control name: the current row and
// whether it is selected; or the item of a list whose choice is the form's own (its property
// "keepsChoice": what the next Add takes), by its index and text.
struct FormChosenRow {
    QString view;
    int row = 0;
    int column = 0;
    bool selected = true;
    QString text;
};
using FormChosenRows = std::vector<FormChosenRow>;

struct FormUndo {
    // ---- The typing not yet a step ----

    // The step kept aside since the form's items were shown or last committed: it holds their
    // states from then (the baseline) and those of the further items the typing touches, and is
    // pushed when the typing is committed. The document's history knows it as the typing step
    // (EditHistory::SetTypingStep), so that what the model tells of a change while no step is
    // open reaches it. Null while the form has no document to edit.
    std::shared_ptr<EditStep> typed;
    // How many items the baseline holds: the typing touched further items when it holds more.
    size_t baselineTouches = 0;
    // The form's controls hold an edit (a row written, a control of the form's own changed).
    bool edited = false;
    // The label of the pending edit, and the control it is typed in.
    std::string typedLabel;
    QPointer<QWidget> typedIn;

    // ---- The acts ----

    // Open acts (the outermost makes the step), whether the outermost has a step, and whether
    // the form's own step is being pushed.
    int actDepth = 0;
    CGenericForm::Act* outerAct = nullptr;
    bool actStep = false;
    bool committing = false;
    // The act of the form while none runs (CGenericForm::CurrentAct).
    std::unique_ptr<CGenericForm::Act> idle;

    // ---- The lists' rows on either side of a step ----

    // The rows chosen as they last settled outside an act, which are those before the next step
    // (a list whose selection is the edit has moved already when its act begins); and those on
    // either side of each step the form made on its item (by the step's place in the history).
    FormChosenRows chosenBefore;
    size_t indexBefore = 0;
    struct StepChoices {
        const EDSItem* item = nullptr;
        FormChosenRows before;
        FormChosenRows after;
    };
    std::map<size_t, StepChoices> stepChoices;

    // ---- The Module marks ----

    // What setting a Module mark took, by item and mark: the item's states before and after the
    // mark was set, and the field's text before it.
    struct MarkTaken {
        std::unique_ptr<ItemState> before;
        std::unique_ptr<ItemState> after;
        std::optional<std::string> text;
    };
    std::map<std::pair<const EDSItem*, int>, MarkTaken> markTaken;
};
