#pragma once
// The identity forms in a document window: a small EDS written into the test's folder and
// opened as the user opens it, and the bytes a save would write. The tests drive the forms
// through FormDriver.

#include "app/AppFixture.h"

#include "ui/CGenericForm.h"
#include "support/ChangedLines.h"
#include "support/FormDriver.h"

#include <QFile>


#include <functional>
#include <string>
#include <vector>

// The [File] and the [Device] of a small EDS; its [Device Classification] follows.
inline const std::string kTestFile = "[File]\n"
                                     "        DescText = \"Forms test\";\n"
                                     "        CreateDate = 01-02-2020;\n"
                                     "        CreateTime = 10:11:12;\n"
                                     "        Revision = 1.1;\n"
                                     "\n";
inline const std::string kTestDevice = "[Device]\n"
                                       "        VendCode = 1;\n"
                                       "        VendName = \"Vendor\";\n"
                                       "        ProdType = 12;\n"
                                       "        ProdTypeStr = \"Communications Adapter\";\n"
                                       "        ProdCode = 2;\n"
                                       "        MajRev = 1;\n"
                                       "        MinRev = 3;\n"
                                       "        ProdName = \"Product\";\n"
                                       "\n";

class IdentityFormFixture : public AppFixture {
protected:
    // Opens the EDS text (LF line ends are fine) saved as name.
    CChildFrame* OpenText(const std::string& text, const char* name = "forms.eds")
    {
        QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        return Open(path.toStdString());
    }

    // The lines of the written file from the one that begins with start (after its indent) up
    // to the first line that ends a keyword (";"), joined by "|".
    static std::string Keyword(const std::string& bytes, const std::string& start)
    {
        size_t at = bytes.find("        " + start);
        if (at == std::string::npos)
            return "<absent>";
        size_t end = bytes.find(";\r\n", at);
        std::string text = bytes.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
        std::string joined;
        for (size_t pos = 0; pos < text.size();) {
            size_t line = text.find("\r\n", pos);
            std::string piece = text.substr(pos, line == std::string::npos ? std::string::npos : line - pos);
            size_t first = piece.find_first_not_of(' ');
            joined += (joined.empty() ? "" : "|") + (first == std::string::npos ? std::string() : piece.substr(first));
            if (line == std::string::npos)
                break;
            pos = line + 2;
        }
        return joined;
    }

    // One edit of a real file: the file, the section (by its name, without brackets) and the
    // entry (by keyword; null for the section) whose form is shown, what the user does there, and
    // the lines the save changes.
    struct FileEdit {
        const char* file;
        const char* section;
        const char* entry;
        std::function<void(QWidget*)> edit;
        std::vector<std::string> changed;
    };

    // Opens the file at path, shows the edit's item (showing alone changes nothing), makes the
    // edit, saves, and expects the saved file to differ in the edit's lines alone.
    void ExpectEditIsTheOnlyChange(const std::string& path, const FileEdit& edit)
    {
        const std::string name = std::string(edit.section) + " " + (edit.entry ? edit.entry : "");
        CChildFrame* frame = Open(path);
        ASSERT_NE(frame, nullptr) << name;
        CTARNODoc* doc = frame->GetDocument();
        Section* section = doc->FindSectionByName(edit.section);
        ASSERT_NE(section, nullptr) << name;
        EDSItem* item = edit.entry ? static_cast<EDSItem*>(section->FindEntryByKeyword(edit.entry)) : section;
        ASSERT_NE(item, nullptr) << name;
        ExpectShowingChangesNothing(frame, {item});
        const std::string before = doc->BuildSaveBytes();

        QWidget* form = FormDriver::Show(frame, item);
        ASSERT_NE(form, nullptr) << name;
        edit.edit(form);
        EXPECT_TRUE(doc->IsModified()) << name << " " << form->objectName().toStdString();
        ASSERT_TRUE(doc->OnFileSave()) << name << ": " << (script.seen.empty() ? "" : script.seen.back());
        QFile saved(QString::fromStdString(path));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(ChangedLines(before, saved.readAll().toStdString()), edit.changed) << name;
        frame->parentWidget()->close();
        Settle();
    }

    // Shows every item of items in turn and then [File]: nothing may change.
    void ExpectShowingChangesNothing(CChildFrame* frame, const std::vector<EDSItem*>& items)
    {
        CTARNODoc* doc = frame->GetDocument();
        ASSERT_FALSE(doc->IsModified());
        const std::string before = doc->BuildSaveBytes();
        for (EDSItem* item : items) {
            frame->ShowItemForm(item, true);
            frame->ShowItemForm(doc->FindSection(kSectionKindFile, 0), true);
            EXPECT_FALSE(doc->IsModified()) << frame->GetRightPane()->objectName().toStdString();
            EXPECT_EQ(doc->BuildSaveBytes(), before);
        }
    }
};
