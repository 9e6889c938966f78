// Enter presses a question's default button. A question whose first answer deletes, replaces or
// drops data defaults to the answer that keeps it. The walk reads every question the program
// asks (through the host's boxes and Qt's own) out of the sources, so a new question fails here
// until the table says what Enter does in it.

#include "app/CAuxMessageBox.h"
#include "ui/CLinkListDlg.h"
#include "app/QtHost.h"
#include "model/QuestionDefault.h"
#include "ModalDriver.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Question {
    std::string file;
    // The first words of the question's text, or the name of the constant that holds it.
    std::string text;
    // 1 for the first button, 2 for the second.
    int defaultButton;
};

// Every question the program can show.
const Question kQuestions[] = {
    {"src/app/DocumentIntegration.cpp", "Reloading ", 2},
    {"src/app/RecoveryDlg.cpp", "kDiscardQuestion", 2},
    {"src/ui/forms/ListSectionForm.cpp", "m_shape.deleteQuestion", 2},
    // Yes adds the value the user typed and did not add yet; Yes drops a value typed incomplete.
    {"src/ui/forms/ValueList.cpp", "kAddQuestion", 1},
    {"src/ui/forms/ValueList.cpp", "The value you typed has no ", 2},
    {"src/document/CTARNODocSave.cpp", "kChangedOnDiskQuestion", 2},
    {"src/document/CTARNODocSave.cpp", "Save changes to ", 1},
    // Yes fills in empty fields: nothing is lost.
    {"src/document/CTARNODocSave.cpp", "kFillModificationQuestion", 1},
    {"src/document/ItemCommands.cpp", "Are you sure you want to delete this section?", 2},
    {"src/document/ItemCommands.cpp", "Are you sure you want to delete this entry?", 2},
    {"src/document/ItemCommands.cpp", "WARNING: ", 2},
    {"src/document/ItemCommands.cpp", "Entry %s already exists in [%s].", 2},
    {"src/document/ItemCommands.cpp", "Entry %s already exists. ", 2},
    {"src/document/ItemCommands.cpp", "These entries name %s", 2},
    {"src/sections/connection/ConnSection.cpp", "WARNING: ", 2},
    {"src/sections/connection/ui/ConnConfigSectionForm.cpp", "WARNING: ", 2},
    {"src/sections/connection/ui/ConnEntryForm2.cpp", "question", 2},
    {"src/sections/ethernetip/ui/IanaPortAdminEntryForm.cpp", "Are you sure?", 2},
    {"src/sections/ethernetip/ui/TCPIPInterfaceForm.cpp", "Rules::kRevisionWarning", 2},
    {"src/sections/identity/ui/DevClassEntryForm.cpp", "The device classification is no longer Safety", 2},
    {"src/sections/identity/ui/DeviceForm.cpp", "WARNING: Icon Contents already exists.", 2},
    {"src/sections/identity/ui/FileForm.cpp", "question", 2},
    {"src/sections/misc/GroupSection.cpp", "[Groups] - ", 1},
    {"src/sections/misc/ui/CapacityForm.cpp", "question", 2},
    {"src/sections/misc/ui/ModForm.cpp", "WARNING: All values in this section will be deleted.", 2},
    {"src/sections/params/ParamFieldReading.cpp", "text", 1},
    {"src/sections/params/ui/ParamEntryForm.cpp", "QuestionText(question)", 2},
    // No drops the enumeration just entered; Yes keeps it, converted.
    {"src/sections/params/ui/ParamEntryForm.cpp", "kEnumParConversionQuestion", 1},
    {"src/sections/ports/PortSection.cpp", "Corresponding [Connection Manager%u]", 2},
    {"src/sections/ports/ui/PortEntryForm.cpp", "kNoLongerVendorSpecific", 2},
};

// The call that starts at text[start] (at its opening parenthesis) up to its closing one.
std::string CallAt(const std::string& text, size_t open)
{
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\')
                    ++i;
        } else if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && --depth == 0) {
            return text.substr(open, i + 1 - open);
        }
    }
    return text.substr(open);
}

// What a question is known by: the first string literal of its first argument, else the first
// argument as written.
std::string NameOf(const std::string& call)
{
    size_t end = 1;
    int depth = 0;
    for (; end < call.size(); ++end) {
        char c = call[end];
        if (c == '"') {
            for (++end; end < call.size() && call[end] != '"'; ++end)
                if (call[end] == '\\')
                    ++end;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (depth-- == 0)
                break;
        } else if (c == ',' && depth == 0) {
            break;
        }
    }
    std::string first = call.substr(1, end - 1);
    if (size_t quote = first.find('"'); quote != std::string::npos)
        return first.substr(quote + 1, first.find('"', quote + 1) - quote - 1);
    first.erase(0, first.find_first_not_of(" \n\t"));
    first.erase(first.find_last_not_of(" \n\t") + 1);
    if (first.rfind("this, ", 0) == 0 || first.rfind("this,", 0) == 0)
        first.clear();
    return first;
}

struct Found {
    std::string file;
    std::string name;
    int defaultButton;
};

std::vector<Found> QuestionsInSources()
{
    namespace fs = std::filesystem;
    const fs::path root = TARNO_SOURCE_DIR;
    std::vector<Found> found;
    for (const auto& file : fs::recursive_directory_iterator(root / "src")) {
        const std::string ext = file.path().extension().string();
        if (ext != ".cpp" && ext != ".h")
            continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        const std::string relative = fs::relative(file.path(), root).generic_string();
        for (const char* callee : {"ShowMessage(", "MessageBox(", "QMessageBox::question("}) {
            for (size_t at = text.find(callee); at != std::string::npos; at = text.find(callee, at + 1)) {
                const std::string name(callee);
                // Not the definition, not a Qt class name and not the QtHost's own box.
                if (name == "MessageBox(" && at > 0 && (text[at - 1] == 'Q' || text[at - 1] == ':'))
                    continue;
                const std::string call = CallAt(text, at + name.size() - 1);
                const bool qtQuestion = name == "QMessageBox::question(";
                if (!qtQuestion && call.find("MB_YESNO") == std::string::npos &&
                    call.find("MB_OKCANCEL") == std::string::npos)
                    continue;
                int defaultButton = 1;
                if (call.find("MB_DEFBUTTON2") != std::string::npos)
                    defaultButton = 2;
                else if (call.find("MB_DEFBUTTON3") != std::string::npos)
                    defaultButton = 3;
                std::string callName = NameOf(call);
                if (qtQuestion) {
                    // QMessageBox::question(parent, title, text, buttons, default)
                    defaultButton = call.rfind("QMessageBox::No)") != std::string::npos ? 2 : 1;
                    size_t third = call.find("QString::fromLatin1(", call.find("QString::fromLatin1(") + 1);
                    size_t open = call.find('(', third);
                    callName = call.substr(open + 1, call.find(')', open) - open - 1);
                }
                found.push_back({relative, callName, defaultButton});
            }
        }
    }
    return found;
}

}  // namespace

TEST(QuestionDefaultsTest, EveryQuestionHasTheDefaultButtonOfTheTable)
{
    std::vector<Found> found = QuestionsInSources();
    std::map<size_t, int> matches;
    for (const Found& question : found) {
        const Question* row = nullptr;
        for (const Question& candidate : kQuestions)
            if (candidate.file == question.file && question.name.rfind(candidate.text, 0) == 0)
                row = &candidate;
        if (!row) {
            ADD_FAILURE() << "A question not in the table: " << question.file << " \"" << question.name
                          << "\" (default button " << question.defaultButton << ")";
            continue;
        }
        ++matches[row - kQuestions];
        EXPECT_EQ(question.defaultButton, row->defaultButton) << question.file << " \"" << question.name << "\"";
    }
    for (size_t i = 0; i < std::size(kQuestions); ++i)
        EXPECT_TRUE(matches.count(i)) << "No longer asked: " << kQuestions[i].file << " \"" << kQuestions[i].text
                                      << "\"";
}

TEST(QuestionDefaultsTest, TheBoxShowsTheDefaultButtonTheQuestionNames)
{
    HostSettings settings;
    QtHost host(settings);
    struct Case {
        unsigned type;
        QMessageBox::StandardButton expected;
    };
    const Case cases[] = {
        {MB_YESNO, QMessageBox::Yes},
        {MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION, QMessageBox::No},
        {MB_YESNOCANCEL, QMessageBox::Yes},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, QMessageBox::No},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, QMessageBox::Cancel},
        {MB_OKCANCEL | MB_DEFBUTTON2, QMessageBox::Cancel},
    };
    for (const Case& c : cases) {
        QMessageBox::StandardButton shown = QMessageBox::NoButton;
        ModalDriver::WhenModal([&shown](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            shown = box->standardButton(box->defaultButton());
            // Enter presses it.
            QTest::keyClick(box, Qt::Key_Return);
        });
        const int answer = host.ShowMessage(
            "The file was changed on disk since it was opened. Overwrite it?", c.type);
        EXPECT_EQ(shown, c.expected) << std::hex << c.type;
        const int expectedAnswer = c.expected == QMessageBox::Yes  ? IDYES
                                   : c.expected == QMessageBox::No ? IDNO
                                                                   : IDCANCEL;
        EXPECT_EQ(answer, expectedAnswer) << std::hex << c.type;
    }
}

TEST(QuestionDefaultsTest, TheDialogQuestionsDefaultToTheAnswerThatKeepsTheData)
{
    // The references notice: Continue deletes.
    CLinkListDlg references;
    EXPECT_TRUE(references.findChild<QPushButton*>(QString::number(IDCANCEL))->isDefault());
    EXPECT_FALSE(references.findChild<QPushButton*>(QString::number(IDOK))->isDefault());
    // The scaling question: setting the Descriptor bit keeps the fields.
    CAuxMessageBox scaling;
    EXPECT_TRUE(scaling.findChild<QPushButton*>(QString::number(CAuxMessageBox::kSetBitId))->isDefault());
    EXPECT_FALSE(scaling.findChild<QPushButton*>(QString::number(IDOK))->isDefault());
}
