#pragma once
// The identity forms in a document window: a small EDS written into the test's folder and
// opened as the user opens it, the bytes a save would write, and the controls of a form found
// by their control id and changed as the user changes them.

#include "app/AppFixture.h"

#include "app/CGenericForm.h"
#include "app/CommentDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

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

    // Shows item's form as a click in the tree does; null when another form class shows up.
    template <class T>
    static T* Show(CChildFrame* frame, EDSItem* item)
    {
        frame->ShowItemForm(item, true);
        return qobject_cast<T*>(frame->GetRightPane());
    }

    template <class T>
    static T* Find(QWidget* parent, int id)
    {
        T* found = parent->findChild<T*>(QString::number(id));
        EXPECT_NE(found, nullptr) << "control " << id;
        return found;
    }
    static void Type(QLineEdit* edit, const std::string& text)
    {
        edit->setText(ToUi(text));
        emit edit->textEdited(edit->text());
    }
    // Picks the item of a list by its text, as a click does.
    static void Choose(QComboBox* list, const std::string& text)
    {
        int index = list->findText(ToUi(text));
        ASSERT_GE(index, 0) << text;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static void TypeInCombo(QComboBox* combo, const std::string& text)
    {
        combo->setEditText(ToUi(text));
        emit combo->lineEdit()->textEdited(combo->currentText());
    }
    static std::vector<std::string> Items(const QComboBox* list)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list->count(); ++i)
            texts.push_back(FromUi(list->itemText(i)));
        return texts;
    }
    // What the list shows in column.
    static std::vector<std::string> Column(const QTableWidget* list, int column) { return ShownColumn(list, column); }
    static bool Enabled(QWidget* form, int id) { return Find<QWidget>(form, id)->isEnabled(); }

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

    // Answers the next comment editor: its label goes to label (when given), the comment
    // before and the comment behind become the texts given (null leaves one as it is).
    void AnswerComment(std::string* label, const char* before, const char* behind)
    {
        script.ThenEdit([label, before, behind](QWidget* modal) {
            if (label)
                *label = FromUi(modal->findChild<QLabel*>(QString::number(CommentDlg::kLabelId))->text());
            if (before)
                modal->findChild<QPlainTextEdit*>(QString::number(CommentDlg::kBeforeId))->setPlainText(ToUi(before));
            if (behind)
                modal->findChild<QPlainTextEdit*>(QString::number(CommentDlg::kAfterId))->setPlainText(ToUi(behind));
        });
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
