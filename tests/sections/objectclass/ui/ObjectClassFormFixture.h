#pragma once
// The object class forms in a document window: a small EDS of [File], [Device] and the
// sections a test gives, opened as the user opens it, the items to show, and the written file.
// The tests drive the forms through FormDriver.

#include "sections/identity/ui/IdentityFormFixture.h"

#include "model/Section.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <string>

class ObjectClassFormFixture : public IdentityFormFixture {
protected:
    // Opens [File], [Device] and sections (LF line ends); the windows of the load are not
    // kept in script.seen.
    CChildFrame* OpenSections(const std::string& sections, const char* name = "classes.eds")
    {
        CChildFrame* frame = OpenText(kTestFile + kTestDevice + sections, name);
        script.seen.clear();
        return frame;
    }

    // Answers the next dialog with steps that run from the dialog's own event loop, so that the
    // boxes and dialogs they open are answered by the script too; then OK, unless the steps
    // closed the dialog.
    void ThenSteps(std::function<void(QWidget*)> steps)
    {
        script.Then([steps](QWidget* modal) {
            QPointer<QWidget> guard(modal);
            QTimer::singleShot(0, modal, [steps, guard] {
                steps(guard.data());
                if (auto* dialog = qobject_cast<QDialog*>(guard.data()); dialog && dialog->isVisible())
                    dialog->accept();
            });
        });
    }

    static Section* SectionOf(CChildFrame* frame, int kind)
    {
        return frame ? frame->GetDocument()->FindSection(kind, 0) : nullptr;
    }

    // The bytes a save writes now.
    static std::string Written(CChildFrame* frame) { return frame->GetDocument()->BuildSaveBytes(); }
};
