// The walk of every registered form for undo and redo. Each form is shown on an item of its kind
// from the project's fixtures, and each control the user can change there gets one change that
// it accepts, made as the user makes it: typed and then finished (Enter, the focus elsewhere),
// chosen, clicked, a dialog it opens changed and closed with OK, a question answered Yes. Then
// Undo must give the bytes a save wrote before the change and the form must show what it showed
// before; Redo the bytes and the form after it. Every button is first tried with each dialog or
// question it opens closed with Cancel (answered No): the history, the bytes and the mark stay as
// they were. One act makes at most one step; a click, a choice or a check makes it at once, typing
// when the text is finished, with the mark shown while it is typed.
//
// The walk prints what it did with every control, and names each control it left out with the
// reason. The forms are walked in groups, one ctest each (ui_undo_walk_<group>), so that ctest
// runs them side by side.

#include "app/CChildFrame.h"
#include "ui/CGenericForm.h"
#include "app/CTARNOApp.h"
#include "ui/Cp1252Text.h"
#include "app/DocumentIntegration.h"
#include "ui/FormClassTable.h"
#include "ui/FormFactory.h"
#include "document/CTARNODoc.h"
#include "document/EditHistory.h"
#include "model/Entry.h"
#include "model/ItemState.h"
#include "model/Section.h"
#include "support/FormDriver.h"
#include "sections/ui/FormFamilies.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// ---- Changes a control accepts ----

// The text of a line edit changed so that the edit takes it: a number one higher (hexadecimal
// stays so), a quoted text with a letter more, a letter added; within the edit's length.
QString Varied(const QLineEdit& edit)
{
    const QString text = edit.text();
    static const QRegularExpression hex(QStringLiteral("^0[xX]([0-9A-Fa-f]+)$"));
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+$"));
    QString varied;
    if (text.isEmpty()) {
        varied = QStringLiteral("1");
    } else if (const auto match = hex.match(text); match.hasMatch()) {
        bool ok = false;
        const qulonglong value = match.captured(1).toULongLong(&ok, 16);
        varied = QStringLiteral("0x%1").arg(value + 1, match.captured(1).size(), 16, QLatin1Char('0')).toUpper();
        varied[1] = QLatin1Char('x');
    } else if (number.match(text).hasMatch()) {
        bool ok = false;
        const qlonglong value = text.toLongLong(&ok);
        varied = ok ? QString::number(value + 1) : QStringLiteral("1");
    } else if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'))) {
        varied = text.chopped(1) + QStringLiteral("W\"");
    } else {
        varied = text + QStringLiteral("W");
    }
    if (edit.maxLength() > 0 && varied.size() > edit.maxLength()) {
        varied = text.left(edit.maxLength());
        if (!varied.isEmpty())
            varied[varied.size() - 1] = varied.back() == QLatin1Char('1') ? QLatin1Char('2') : QLatin1Char('1');
    }
    if (const QValidator* validator = edit.validator()) {
        int position = 0;
        if (validator->validate(varied, position) == QValidator::Invalid)
            varied = text == QStringLiteral("1") ? QStringLiteral("2") : QStringLiteral("1");
    }
    return varied;
}

bool IsControl(const QObject* widget)
{
    bool isId = false;
    widget->objectName().toInt(&isId);
    return isId;
}

// Changes the first control of dialog that takes a change: a text, a check box, a list.
// Answers what it did ("" when nothing).
std::string ChangeDialog(QWidget* dialog)
{
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        if (!IsControl(control) || !control->isEnabled() || !control->isVisibleTo(dialog))
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(control); edit && !edit->isReadOnly()) {
            FormDriver::Type(edit, Varied(*edit));
            return "typed in " + control->objectName().toStdString();
        }
        if (auto* lines = qobject_cast<QPlainTextEdit*>(control); lines && !lines->isReadOnly()) {
            FormDriver::Type(lines, lines->toPlainText() + QStringLiteral(" walk"));
            return "typed in " + control->objectName().toStdString();
        }
    }
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        if (!IsControl(control) || !control->isEnabled() || !control->isVisibleTo(dialog))
            continue;
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            box->click();
            return "checked " + control->objectName().toStdString();
        }
        if (auto* list = qobject_cast<QComboBox*>(control); list && list->count() > 1) {
            const int index = (list->currentIndex() + 1) % list->count();
            list->setCurrentIndex(index);
            emit list->activated(index);
            return "chose in " + control->objectName().toStdString();
        }
    }
    return {};
}

// Answers every modal window: a message box with Yes or OK (accepting) or No, Cancel or its
// escape button (declining); a dialog after a change of its first control, with OK or Cancel;
// or a dialog left as it opened, with Escape or OK (a box then declined).
// A dialog still open after its answer refused the change: it is cancelled.
class Answers {
public:
    enum class Mode { AsUsual, Accept, Decline, Escape, OkUnchanged };

    Answers()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(1);
    }

    Mode mode = Mode::AsUsual;
    // What the windows of the act said: "title|text" of a box, the title of a dialog.
    std::vector<std::string> seen;

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        const int visits = modal->property("walkVisits").toInt();
        modal->setProperty("walkVisits", visits + 1);
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (visits > 0) {
            // Answered before and still open: a dialog that refused what it was given.
            if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && !box && visits == 1)
                seen.push_back(modal->windowTitle().toStdString() + " (refused, cancelled)");
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            return;
        }
        if (box) {
            seen.push_back((box->windowTitle() + QLatin1Char('|') + box->text()).toStdString());
            QAbstractButton* button = nullptr;
            const bool decline = mode == Mode::Decline || mode == Mode::Escape || mode == Mode::OkUnchanged;
            if (decline)
                for (auto which : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Abort})
                    if (!button)
                        button = box->button(which);
            if (decline && !button)
                button = box->escapeButton();
            if (mode == Mode::Accept)
                for (auto which : {QMessageBox::Yes, QMessageBox::Ok})
                    if (!button)
                        button = box->button(which);
            if (!button)
                button = box->defaultButton();
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().first();
            if (button)
                button->click();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog)
            return;
        std::string title = modal->windowTitle().toStdString();
        // Outside this poll, so that a box the key or the button opens is answered by the next.
        if (mode == Mode::Escape) {
            seen.push_back(title + " (Escape)");
            QTimer::singleShot(0, dialog, [dialog] {
                // As the user presses it: in the control that has the focus.
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus && dialog->isAncestorOf(focus) ? focus : dialog, Qt::Key_Escape);
            });
            return;
        }
        if (mode == Mode::OkUnchanged) {
            seen.push_back(title + " (OK unchanged)");
            QTimer::singleShot(0, dialog, [dialog] {
                if (auto* ok = dialog->findChild<QAbstractButton*>(QString::number(IDOK)); ok && ok->isEnabled())
                    ok->click();
                else
                    dialog->accept();
            });
            return;
        }
        if (mode == Mode::AsUsual) {
            seen.push_back(title);
            if (auto* ok = modal->findChild<QAbstractButton*>(QString::number(IDOK)))
                ok->click();
            else
                dialog->accept();
            return;
        }
        const std::string changed = ChangeDialog(modal);
        seen.push_back(title + (changed.empty() ? "" : " (" + changed + ")"));
        if (mode == Mode::Decline) {
            dialog->reject();
            return;
        }
        // The change may have opened a box of its own, answered by the next polls first.
        QTimer::singleShot(0, dialog, [dialog] {
            if (!dialog->isVisible())
                return;
            if (auto* ok = dialog->findChild<QAbstractButton*>(QString::number(IDOK)); ok && ok->isEnabled())
                ok->click();
            else
                dialog->accept();
        });
    }

    QTimer m_timer;
};

// ---- What a form shows ----

using Shown = std::map<std::string, std::string>;

Shown Snapshot(const QWidget* form)
{
    FormDriver::SettleQueuedCalls();
    Shown shown;
    for (const QWidget* control : form->findChildren<QWidget*>()) {
        if (!IsControl(control))
            continue;
        std::string state = control->isEnabled() ? "" : "[off]";
        if (const auto* edit = qobject_cast<const QLineEdit*>(control))
            state += FromUi(edit->text());
        else if (const auto* lines = qobject_cast<const QPlainTextEdit*>(control))
            state += FromUi(lines->toPlainText());
        else if (const auto* list = qobject_cast<const QComboBox*>(control))
            state += std::to_string(list->currentIndex()) + ":" + FromUi(list->currentText());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            state += (button->isCheckable() ? (button->isChecked() ? "[x]" : "[ ]") : "") + FromUi(button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(control))
            state += FromUi(label->text());
        else if (const auto* table = qobject_cast<const QTableWidget*>(control)) {
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const QTableWidgetItem* cell = table->item(row, column))
                        state += FromUi(cell->text()) + (column + 1 < table->columnCount() ? "|" : "\n");
        } else if (const auto* tree = qobject_cast<const QTreeWidget*>(control)) {
            for (int row = 0; row < tree->topLevelItemCount(); ++row)
                state += FromUi(tree->topLevelItem(row)->text(0)) + "\n";
        } else if (const auto* items = qobject_cast<const QListWidget*>(control)) {
            for (int row = 0; row < items->count(); ++row)
                state += FromUi(items->item(row)->text()) + "\n";
        }
        shown[control->objectName().toStdString()] = state;
    }
    return shown;
}

// What a form shows differently; scratch: the controls that hold no value of the document (a
// number typed for the next Add), which a reload may clear.
std::string Differences(const Shown& expected, const Shown& actual, const std::set<std::string>& scratch)
{
    std::string differences;
    for (const auto& [id, state] : expected) {
        if (scratch.contains(id))
            continue;
        auto found = actual.find(id);
        const std::string now = found == actual.end() ? "<gone>" : found->second;
        if (now != state)
            differences += "\n  control " + id + ": \"" + state + "\" -> \"" + now + "\"";
    }
    return differences;
}

// ---- The fixtures ----

// The files the walk finds its items in, in the order it looks.
const char* const kFixtures[] = {"every-entry.eds", "every-entry-variant.eds", "object-classes.eds",
                                 "intl-families.eds", "intl-selections.eds", "guide-valve.eds",
                                 "connection-managers.eds"};

// A control left out, for a reason the walk cannot find itself.
struct LeftOut {
    const char* form;
    int id;
    const char* reason;
};
const LeftOut kLeftOut[] = {
    {nullptr, 0, nullptr},
};

// The forms walked in each group (one ctest each).
const std::map<std::string, std::vector<std::string>>& Groups()
{
    static const std::map<std::string, std::vector<std::string>> groups = {
        {"Identity", {"FileForm", "DeviceForm", "DevClassForm", "DevClassEntryForm", "NewVendSpecEntryForm",
                      "VendSpecSecForm"}},
        {"Further", {"EndCommentForm", "TSpecEntryForm", "ModForm", "CapacityForm", "GroupSecForm", "GroupEntryForm",
                     "ModMapperClassForm", "EventEnumSecForm", "EventEnumEntryForm", "SymbolicTransSecForm",
                     "ModMapperEntryForm", "SymbolicEntryForm"}},
        {"ObjectClasses", {"ObjectClassForm", "ParamClassEntryForm"}},
        {"EtherNetIP", {"DLRClassForm", "PRPClassForm", "EthernetLinkForm", "TCPIPInterfaceForm",
                        "InterfaceLabelEntryForm", "InterfaceTypeEntryForm", "ENetQCTEntryForm", "ENetQCOEntryForm",
                        "IanaPortAdminEntryForm"}},
        {"Params", {"ParamSectionForm", "ParamEntryForm", "ConstructedParamEntryForm"}},
        {"Assembly", {"AssemSecForm", "AssemEntryForm", "ArrayEntryForm", "BitstringEntryForm", "VariantEntryForm"}},
        {"Connections", {"ConnConfigSectionForm", "ConnEntryForm2", "ConnSectionForm", "ConnTargetEntryForm",
                         "ConnNSectionForm"}},
        {"Ports", {"IOInfoForm", "IOInfoEntryForm", "VariantIOInfoSecForm", "VariantIOInfoEntryForm", "PortSecForm",
                   "PortEntryForm", "CompoNetDevSectionForm", "CNetPLForm", "InternationalizationSecForm",
                   "InternationalizationEntryForm"}},
    };
    return groups;
}

class FormUndoWalk : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        m_oldDirectory = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        m_app.m_settingsFile = QDir(m_dir.path()).filePath(QStringLiteral("settings.ini"));
        m_app.m_bShowSplash = false;
        m_app.CreateMainFrame();
        m_app.SetDocumentCommands(&m_documents);
    }
    void TearDown() override { QDir::setCurrent(m_oldDirectory); }

    // Opens the fixtures in turn until one holds an item that formClass shows.
    bool FindItem(const std::string& formClass)
    {
        for (const char* name : kFixtures) {
            const QString copy = QDir(m_dir.path()).filePath(QString::fromLatin1(name));
            if (!QFileInfo::exists(copy))
                QFile::copy(QStringLiteral(TARNO_TEST_DATA_DIR "/") + QString::fromLatin1(name), copy);
            m_app.OpenEDS(copy.toStdString());
            CChildFrame* frame = m_documents.ActiveFrame();
            if (!frame || !frame->GetDocument())
                continue;
            for (const auto& section : frame->GetDocument()->m_sections) {
                if (FormClassTable::FormFor(section->m_dwKind, section->m_nInstance) == formClass)
                    m_item = section.get();
                for (const auto& entry : section->m_entries)
                    if (!m_item && FormClassTable::FormFor(entry->m_dwKind, 0) == formClass)
                        m_item = entry.get();
                if (m_item)
                    break;
            }
            if (m_item) {
                m_frame = frame;
                m_file = name;
                return true;
            }
        }
        return false;
    }

    CTARNODoc& Doc() const { return *m_frame->GetDocument(); }
    EditHistory& History() const { return Doc().History(); }
    std::string Bytes() const { return Doc().BuildSaveBytes(); }

    // The form on the item again, where an act showed another item.
    bool StillShown()
    {
        return m_frame->GetFormPane() == m_form && m_form && m_form->GetHintItem() == m_item;
    }
    void ShowAgain()
    {
        m_form = FormDriver::Show<CGenericForm>(m_frame, m_item);
        ASSERT_NE(m_form, nullptr);
    }

    // The control of id, or null when the form no longer has it.
    QWidget* ControlOf(int id) const { return m_form->findChild<QWidget*>(QString::number(id)); }

    void Report(int id, const std::string& kind, const std::string& label, const std::string& result)
    {
        m_report.push_back("  " + std::to_string(id) + " " + kind + (label.empty() ? "" : " \"" + label + "\"") +
                           ": " + result);
    }

    // What the document and the form were before an act.
    struct Before {
        std::string bytes;
        size_t index = 0;
        size_t count = 0;
        bool modified = false;
        Shown shown;
    };
    Before Capture() { return {Bytes(), History().Index(), History().Count(), Doc().IsModified(), Snapshot(m_form)}; }

    // Runs one act of the user (change, then finish: the text finished) and checks it.
    std::string CheckStep(int id, const std::function<void()>& change, const std::function<void()>& finish,
                          bool typing)
    {
        const Before before = Capture();
        m_answers.seen.clear();
        change();
        const bool markedWhileTyped = Doc().IsModified();
        const size_t typedIndex = History().Index();
        if (finish)
            finish();
        return Verify(id, before, typing, markedWhileTyped, typedIndex, finish != nullptr);
    }

    // Checks an act: at most one step, at once for a click and with the mark while typed; then
    // Undo and Redo. Answers what happened; "no change" when the act changed nothing.
    std::string Verify(int id, const Before& before, bool typing, bool markedWhileTyped, size_t typedIndex,
                       bool finished)
    {
        const size_t index = before.index;
        const size_t immediate = History().Index();
        m_frame->CommitForm();
        const bool navigated = !StillShown();
        const std::string after = Bytes();
        const std::string windows = m_answers.seen.empty() ? std::string() : " [" + Join(m_answers.seen) + "]";
        if (History().Index() == index) {
            EXPECT_EQ(after, before.bytes) << "control " << id << " changed the document outside the history"
                                           << windows;
            EXPECT_EQ(Doc().IsModified(), before.modified) << "control " << id << ": the mark without a step";
            if (navigated)
                ShowAgain();
            return (navigated ? "shows another item" : "no change") + windows;
        }
        EXPECT_EQ(History().Index(), index + 1) << "control " << id << ": one act, one step" << windows;
        EXPECT_EQ(History().Count(), History().Index()) << "control " << id << ": the redo steps go";
        if (typing) {
            EXPECT_EQ(typedIndex, index) << "control " << id << ": typing is no step until it is finished";
            EXPECT_TRUE(markedWhileTyped) << "control " << id << ": typing shows the mark at once";
            if (finished)
                EXPECT_EQ(immediate, index + 1) << "control " << id << ": the finished text is a step";
        } else {
            EXPECT_EQ(immediate, index + 1) << "control " << id << ": a click is a step at once" << windows;
        }
        const std::string label = History().UndoLabel();
        EXPECT_FALSE(label.empty());
        if (navigated)
            ShowAgain();
        const Shown shownAfter = Snapshot(m_form);
        // As the window does it: the form commits first, then the history goes back.
        m_frame->CommitForm();
        History().Undo();
        EXPECT_EQ(Bytes(), before.bytes) << "control " << id << ": Undo of \"" << label << "\"" << windows;
        EXPECT_EQ(Doc().IsModified(), before.modified) << "control " << id << ": the mark after Undo";
        if (!navigated) {
            const std::string differences = Differences(before.shown, Snapshot(m_form), m_scratch);
            EXPECT_TRUE(differences.empty())
                << "control " << id << ": after Undo of \"" << label << "\" the form shows" << differences;
        }
        History().Redo();
        EXPECT_EQ(Bytes(), after) << "control " << id << ": Redo of \"" << label << "\"";
        EXPECT_TRUE(Doc().IsModified());
        const std::string differences = Differences(shownAfter, Snapshot(m_form), m_scratch);
        EXPECT_TRUE(differences.empty()) << "control " << id << ": after Redo of \"" << label << "\" the form shows"
                                         << differences;
        ++m_nCovered;
        return "step \"" + label + "\"" + (navigated ? " (shows another item)" : "") + windows;
    }

    // A button: first with every dialog it opens left as it opened and closed with Escape, then
    // with OK, which must leave the history, the bytes and the mark as they were (an OK that adds
    // what the dialog offers is a change, undone); then with every dialog and question declined
    // after a change, which must leave them as they were too; then accepted. A button that opens
    // nothing made its change with the first click.
    std::string ClickButton(int id, QAbstractButton* button)
    {
        SelectNeighbourRows(button);
        std::string unchanged;
        for (const Answers::Mode mode : {Answers::Mode::Escape, Answers::Mode::OkUnchanged}) {
            const Before before = Capture();
            m_answers.mode = mode;
            m_answers.seen.clear();
            button->click();
            m_answers.mode = Answers::Mode::Accept;
            if (m_answers.seen.empty())
                return Verify(id, before, false, false, 0, false);
            m_frame->CommitForm();
            const std::string how = mode == Answers::Mode::Escape ? "Escape" : "OK without a change";
            const std::string windows = " [" + Join(m_answers.seen) + "]";
            if (mode == Answers::Mode::OkUnchanged && History().Index() != before.index) {
                EXPECT_EQ(History().Index(), before.index + 1) << "control " << id << ": one act, one step" << windows;
                EXPECT_NE(Bytes(), before.bytes) << "control " << id << ": " << how << " made a step that changes "
                                                 << "nothing" << windows;
                History().Undo();
                EXPECT_EQ(Bytes(), before.bytes) << "control " << id << ": Undo of " << how << windows;
                unchanged += how + ": a change, undone; ";
            } else {
                EXPECT_EQ(Bytes(), before.bytes) << "control " << id << ": " << how << " changed the document" << windows;
                EXPECT_EQ(History().Index(), before.index) << "control " << id << ": " << how << " made a step" << windows;
                EXPECT_EQ(History().Count(), before.count) << "control " << id << ": " << how << " dropped steps" << windows;
                unchanged += how + ": as it was; ";
            }
            EXPECT_EQ(Doc().IsModified(), before.modified) << "control " << id << ": " << how << " left the mark"
                                                           << windows;
            if (!StillShown())
                ShowAgain();
            button = qobject_cast<QAbstractButton*>(ControlOf(id));
            if (!button || !button->isEnabled())
                return unchanged + "then disabled";
            SelectNeighbourRows(button);
        }
        const Before before = Capture();
        m_answers.mode = Answers::Mode::Decline;
        m_answers.seen.clear();
        button->click();
        m_answers.mode = Answers::Mode::Accept;
        if (m_answers.seen.empty())
            return Verify(id, before, false, false, 0, false);
        m_frame->CommitForm();
        const std::string windows = Join(m_answers.seen);
        EXPECT_EQ(Bytes(), before.bytes) << "control " << id << ": Cancel changed the document [" << windows << "]";
        EXPECT_EQ(History().Index(), before.index) << "control " << id << ": Cancel made a step [" << windows << "]";
        EXPECT_EQ(History().Count(), before.count) << "control " << id << ": Cancel dropped steps [" << windows << "]";
        EXPECT_EQ(Doc().IsModified(), before.modified) << "control " << id << ": Cancel left the mark [" << windows
                                                       << "]";
        if (!StillShown()) {
            ShowAgain();
            return unchanged + "Cancel: as it was; shows another item";
        }
        button = qobject_cast<QAbstractButton*>(ControlOf(id));
        if (!button || !button->isEnabled())
            return unchanged + "Cancel: as it was; then disabled";
        SelectNeighbourRows(button);
        return unchanged + "Cancel: as it was; " + CheckStep(id, [&] { button->click(); }, nullptr, false);
    }

    static std::string Join(const std::vector<std::string>& parts)
    {
        std::string joined;
        for (const std::string& part : parts)
            joined += (joined.empty() ? "" : "; ") + part;
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        return joined;
    }

    // One change of the control of id, of whatever kind it is.
    void Act(int id)
    {
        QWidget* control = ControlOf(id);
        if (!control)
            return Report(id, "?", "", "left out: the form no longer has it");
        const std::string label = m_form->StepLabelOf(control);
        if (!control->isVisibleTo(m_form))
            return Report(id, "control", label, "left out: not shown for this item");
        if (!control->isEnabled())
            return Report(id, "control", label, "left out: disabled for this item");
        for (const LeftOut& out : kLeftOut)
            if (out.form && out.form == GetParam() && out.id == id)
                return Report(id, "control", label, std::string("left out: ") + out.reason);

        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            if (edit->isReadOnly())
                return;
            std::string result;
            for (const QString& text : {Varied(*edit), QStringLiteral("1"), QStringLiteral("2")}) {
                result = CheckStep(id, [&] { FormDriver::Type(edit, text); }, [&] { emit edit->editingFinished(); }, true);
                if (!result.starts_with("no change"))
                    break;
            }
            if (result.starts_with("no change"))
                m_scratch.insert(control->objectName().toStdString());
            return Report(id, "edit", label, result);
        }
        if (auto* lines = qobject_cast<QPlainTextEdit*>(control)) {
            if (lines->isReadOnly())
                return;
            const QString text = lines->toPlainText() + QStringLiteral(" walk");
            return Report(id, "text", label, CheckStep(id, [&] { FormDriver::Type(lines, text); }, nullptr, true));
        }
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            if (list->count() < 2 && !list->isEditable())
                return Report(id, "list", label, "left out: one item to choose");
            std::string result = "no change";
            for (int step = 1; step < std::max(list->count(), 2) && result.starts_with("no change"); ++step) {
                const int index = (std::max(list->currentIndex(), 0) + step) % std::max(list->count(), 1);
                if (list->isEditable() && list->count() < 2) {
                    QLineEdit* edit = list->lineEdit();
                    const QString text = Varied(*edit);
                    result = CheckStep(id, [&] { FormDriver::Type(edit, text); }, [&] { emit edit->editingFinished(); },
                                       true);
                    break;
                }
                result = CheckStep(
                    id,
                    [&] {
                        list->setCurrentIndex(index);
                        emit list->activated(index);
                    },
                    nullptr, false);
            }
            // A choice that is no step waits for an Add (the service code of the next field).
            if (result.starts_with("no change"))
                m_scratch.insert(control->objectName().toStdString());
            return Report(id, "list", label, result);
        }
        if (auto* radio = qobject_cast<QRadioButton*>(control); radio && radio->isChecked())
            return Report(id, "option", label, "chosen already (the others of its group are walked)");
        if (auto* box = qobject_cast<QAbstractButton*>(control); box && box->isCheckable())
            return Report(id, qobject_cast<QRadioButton*>(box) ? "option" : "check", label,
                          CheckStep(id, [&] { box->click(); }, nullptr, false));
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return Report(id, "button", label, ClickButton(id, button));
        if (qobject_cast<QAbstractSpinBox*>(control))
            return Report(id, "spin", label, "left out: no form has one");
        if (qobject_cast<QTableWidget*>(control) || qobject_cast<QTreeWidget*>(control) ||
            qobject_cast<QListWidget*>(control))
            return Report(id, "list", label, "selecting a row changes nothing (its buttons are walked)");
    }

    // A list beside a button shows a row chosen, as the user chooses one before Delete.
    void SelectNeighbourRows(QAbstractButton* button)
    {
        if (!button->parentWidget())
            return;
        for (QTableWidget* table : button->parentWidget()->findChildren<QTableWidget*>(Qt::FindDirectChildrenOnly))
            if (table->rowCount() > 0 && table->selectedItems().isEmpty())
                table->selectRow(0);
    }

    void Walk()
    {
        const std::string formClass = GetParam();
        ASSERT_TRUE(FindItem(formClass)) << "no fixture holds an item of " << formClass;
        // An item whose class keeps no state of its own values cannot be undone: its form waits
        // for it.
        if (const auto state = m_item->SaveState(); state->SavedFor() != typeid(*m_item))
            GTEST_SKIP() << formClass << " left out: its item's class does not keep its own values in its state";
        ShowAgain();
        ASSERT_EQ(m_form->objectName().toStdString(), formClass);
        std::vector<int> ids;
        for (const QWidget* control : m_form->findChildren<QWidget*>())
            if (IsControl(control))
                ids.push_back(control->objectName().toInt());
        m_answers.mode = Answers::Mode::Accept;
        for (int id : ids) {
            Act(id);
            if (HasFatalFailure())
                break;
        }
        m_answers.mode = Answers::Mode::AsUsual;
        const auto* entry = dynamic_cast<const Entry*>(m_item);
        const auto* section = dynamic_cast<const Section*>(m_item);
        const std::string name = entry ? entry->GetKeyword() : section ? "[" + section->m_strKeywordStem + "]" : "?";
        std::cout << formClass << " on " << name << " of " << m_file << ": " << m_nCovered
                  << " changes undone and redone\n";
        for (const std::string& line : m_report)
            std::cout << line << "\n";
    }

    QTemporaryDir m_dir;
    CTARNOApp m_app;
    DocumentIntegration m_documents{m_app};
    Answers m_answers;
    CChildFrame* m_frame = nullptr;
    EDSItem* m_item = nullptr;
    std::string m_file;
    CGenericForm* m_form = nullptr;
    std::vector<std::string> m_report;
    std::set<std::string> m_scratch;
    int m_nCovered = 0;

private:
    QString m_oldDirectory;
};

std::string FormName(const ::testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

TEST_P(FormUndoWalk, Walk)
{
    Walk();
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Identity, FormUndoWalk, ::testing::ValuesIn(Groups().at("Identity")), FormName);
INSTANTIATE_TEST_SUITE_P(Further, FormUndoWalk, ::testing::ValuesIn(Groups().at("Further")), FormName);
INSTANTIATE_TEST_SUITE_P(ObjectClasses, FormUndoWalk, ::testing::ValuesIn(Groups().at("ObjectClasses")), FormName);
INSTANTIATE_TEST_SUITE_P(EtherNetIP, FormUndoWalk, ::testing::ValuesIn(Groups().at("EtherNetIP")), FormName);
INSTANTIATE_TEST_SUITE_P(Params, FormUndoWalk, ::testing::ValuesIn(Groups().at("Params")), FormName);
INSTANTIATE_TEST_SUITE_P(Assembly, FormUndoWalk, ::testing::ValuesIn(Groups().at("Assembly")), FormName);
INSTANTIATE_TEST_SUITE_P(Connections, FormUndoWalk, ::testing::ValuesIn(Groups().at("Connections")), FormName);
INSTANTIATE_TEST_SUITE_P(Ports, FormUndoWalk, ::testing::ValuesIn(Groups().at("Ports")), FormName);

// Every registered form is walked in one of the groups.
TEST(FormUndoWalkGroups, EveryRegisteredFormIsWalked)
{
    std::set<std::string> walked;
    for (const auto& [group, forms] : Groups())
        walked.insert(forms.begin(), forms.end());
    const std::vector<std::string> names = StandardForms().Names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), walked);
    EXPECT_EQ(walked.size(), 52u);
}
