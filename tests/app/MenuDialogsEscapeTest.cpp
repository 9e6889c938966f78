// The dialogs the shell's menus open (New, Compare With, Options, About, New Section, Add Entry,
// Properties): each drop-down list of each is opened and closed with Escape as
// the user does it, and the dialog cancelled. The dialog shows what it showed before each list
// was opened, and the document stays as it was: its bytes, its history and its mark. The forms'
// dialogs get the same walk in the form walk.

#include "app/AppFixture.h"

#include "app/CommandIds.h"
#include "document/EditHistory.h"
#include "support/ListEscape.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

// What a dialog shows that a list closed with Escape might change: its texts, lists and boxes.
std::map<std::string, std::string> Shown(const QWidget* dialog)
{
    std::map<std::string, std::string> shown;
    int n = 0;
    for (const QWidget* control : dialog->findChildren<QWidget*>()) {
        const std::string key = fmt::format("{} {}", n++, control->objectName().toStdString());
        if (const auto* edit = qobject_cast<const QLineEdit*>(control))
            shown[key] = FromUi(edit->text());
        else if (const auto* list = qobject_cast<const QComboBox*>(control))
            shown[key] = std::to_string(list->currentIndex()) + ":" + FromUi(list->currentText());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control); button && button->isCheckable())
            shown[key] = button->isChecked() ? "[x]" : "[ ]";
    }
    return shown;
}

class MenuDialogsEscapeTest : public AppFixture {
protected:
    // Runs command and walks the lists of the dialog it opens; answers how many lists were
    // opened and closed (-1 when no dialog opened), and adds what went wrong to findings.
    int WalkLists(int command, const std::string& what, std::vector<std::string>& findings)
    {
        int opened = -1;
        script.Then([&](QWidget* modal) {
            opened = 0;
            QPointer<QWidget> dialog(modal);
            for (QComboBox* list : modal->findChildren<QComboBox*>()) {
                if (!dialog)
                    break;
                if (!list->isEnabled() || !list->isVisibleTo(modal))
                    continue;
                const auto before = Shown(modal);
                const QString name = list->objectName().isEmpty() ? list->currentText() : list->objectName();
                if (ListEscape::OpenAndEscape(list))
                    ++opened;
                else
                    findings.push_back(what + ": the list " + name.toStdString() + " did not open and close");
                list->clearFocus();
                ListEscape::Settle();
                if (dialog && Shown(modal) != before)
                    findings.push_back(what + ": the list " + name.toStdString() + " changed the dialog");
            }
            if (auto* shown = qobject_cast<QDialog*>(dialog.data()); shown && shown->isVisible())
                shown->reject();
        });
        app.OnCommand(command);
        ListEscape::Settle();
        return opened;
    }

    void Select(CChildFrame& frame, EDSItem& item) { frame.GetTreePane()->setCurrentItem(CBrowseView::NodeOf(item)); }
};

TEST_F(MenuDialogsEscapeTest, ListsClosedWithEscapeInTheMenusDialogsChangeNothing)
{
    ShowMainWindow();
    CChildFrame* frame = Open(DataFile("guide-valve.eds"));
    ASSERT_TRUE(frame);
    CTARNODoc& doc = *frame->GetDocument();
    Section* params = doc.FindSection(kSectionKindParams, 0);
    ASSERT_TRUE(params);
    Entry* param1 = params->FindEntryByKeyword("Param1");
    ASSERT_TRUE(param1);
    const std::string bytes = doc.BuildSaveBytes();
    const size_t steps = doc.History().Index();
    auto* window = qobject_cast<QMdiSubWindow*>(frame->parentWidget());
    const QString title = window ? window->windowTitle() : frame->windowTitle();
    const size_t frames = app.GetMainFrame()->findChildren<CChildFrame*>().size();

    struct Case {
        int command;
        const char* what;
        EDSItem* selected;
    };
    const Case cases[] = {
        {CommandId::FileNew, "File > New", nullptr},
        {CommandId::FileCompare, "File > Compare With", nullptr},
        {CommandId::Options, "Options", nullptr},
        {CommandId::AppAbout, "About", nullptr},
        {CommandId::AddSection, "New Section", params},
        {CommandId::AddEntry, "Add Entry to [Params]", params},
        {CommandId::EntryProperties, "Properties of Param1", param1},
    };
    std::vector<std::string> findings;
    int lists = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.selected)
            Select(*frame, *c.selected);
        const int opened = WalkLists(c.command, c.what, findings);
        EXPECT_GE(opened, 0) << c.what << " opened no dialog";
        lists += std::max(opened, 0);
        std::cout << "[ lists closed with Escape ] " << c.what << ": " << opened << "\n";
        EXPECT_TRUE(doc.BuildSaveBytes() == bytes);
        EXPECT_EQ(doc.History().Index(), steps);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(window ? window->windowTitle() : frame->windowTitle(), title);
        EXPECT_EQ(app.GetMainFrame()->findChildren<CChildFrame*>().size(), frames);
    }
    // Compare With's file dialog and Options have drop-down lists today; the others choose
    // from lists of rows and buttons, and are walked for the lists they may gain.
    EXPECT_GE(lists, 2);
    EXPECT_TRUE(findings.empty()) << fmt::format("{}", fmt::join(findings, "\n"));
}

}  // namespace
