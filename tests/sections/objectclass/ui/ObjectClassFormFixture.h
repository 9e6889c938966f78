#pragma once
// The object class forms in a document window: a small EDS of [File], [Device] and the
// sections a test gives, opened as the user opens it, the items to show, and the written file.
// The tests drive the forms through FormDriver.

#include "sections/identity/ui/IdentityFormFixture.h"

#include "app/BrowseTreeRules.h"
#include "app/CMainFrame.h"
#include "ui/FormClassTable.h"
#include "model/Section.h"
#include "support/ScreenFit.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <set>
#include <string>
#include <vector>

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

    // Opens each file in a maximized window on the screen the test runs on (the fit runs give it
    // the screens users have) and shows every item of the tree whose form is one of forms: each
    // fits its pane without a horizontal scroll (ScreenFit::ExpectFormFits), and showing them
    // changes nothing. Answers the forms seen.
    std::set<std::string> ShowEveryForm(const std::vector<std::string>& files, const std::set<std::string>& forms)
    {
        std::set<std::string> seen;
        for (const std::string& file : files) {
            CChildFrame* frame = Open(file);
            EXPECT_NE(frame, nullptr) << file;
            if (!frame)
                continue;
            ScreenFit::Maximize(frame);
            CTARNODoc* doc = frame->GetDocument();
            const std::string before = doc->BuildSaveBytes();
            int shown = 0;
            for (EDSItem* item : ItemsInTree(*doc)) {
                const int instance = item->IsSection() ? item->m_nInstance : 0;
                if (!forms.count(std::string(FormClassTable::FormFor(item->m_dwKind, instance))))
                    continue;
                frame->ShowItemForm(item, true);
                ScreenFit::ExpectFormFits(frame);
                const std::string name = frame->GetRightPane()->objectName().toStdString();
                EXPECT_TRUE(forms.count(name)) << name;
                ++shown;
                seen.insert(name);
            }
            EXPECT_GE(shown, 1) << file;
            EXPECT_FALSE(doc->IsModified()) << file;
            EXPECT_EQ(doc->BuildSaveBytes(), before) << file;
            doc->SetModifiedFlag(false);
            frame->parentWidget()->close();
            Settle();
        }
        return seen;
    }

    // The bytes a save writes now.
    static std::string Written(CChildFrame* frame) { return frame->GetDocument()->BuildSaveBytes(); }
};
