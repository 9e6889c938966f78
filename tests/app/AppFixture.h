#pragma once
// The real program for a test: the application object with its main window and the document
// integration, settings in a file of its own, and the current directory (where the log file
// and the text view files go) in a temporary folder.

#include "app/BrowseTreeRules.h"
#include "app/CBrowseView.h"
#include "app/CChildFrame.h"
#include "app/CTARNOApp.h"
#include "ui/Cp1252Text.h"
#include "app/DocumentIntegration.h"
#include "document/CTARNODoc.h"
#include "model/CErrorLog.h"
#include "model/Section.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/CorpusFiles.h"

#include "app/CMainFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A numbered entry such as the section families make, standing in for them in these tests:
// its check counts its calls and logs one error when it is told to.
class CheckedEntry : public Entry {
public:
    void Validate(CErrorLog* log, EDSDocument*) override
    {
        ++validations;
        if (logError && log)
            log->AddMessage(0, "[Params] - " + GetKeyword() + " - test error");
    }
    int validations = 0;
    bool logError = false;
};

class AppFixture : public ::testing::Test {
protected:
    // Adds a numbered entry of kind (shifted) and stem to section, as its family would.
    static CheckedEntry* AddNumberedEntry(Section& section, const char* stem, uint32_t number, int kind)
    {
        auto entry = std::make_unique<CheckedEntry>();
        CheckedEntry* made = entry.get();
        entry->m_strKeywordStem = stem;
        entry->m_nNumber = number;
        entry->m_dwKind = static_cast<ItemKind>(section.GetSectionKind()) | static_cast<ItemKind>(kind);
        EntryId id{static_cast<int>(number), kind};
        return section.Section::AddEntry(std::move(entry), &id) ? made : nullptr;
    }

    void SetUp() override
    {
        m_oldDirectory = QDir::currentPath();
        QDir::setCurrent(dir.path());
        app.m_settingsFile = QDir(dir.path()).filePath(QStringLiteral("settings.ini"));
        app.m_bShowSplash = false;
        app.CreateMainFrame();
        app.SetDocumentCommands(&documents);
    }
    void TearDown() override { QDir::setCurrent(m_oldDirectory); }

    // A copy of a corpus file in the test's folder: a load moves its log file beside the EDS,
    // and nothing may be written beside the corpus.
    std::string CorpusFile(const char* name) const
    {
        QString copy = QDir(dir.path()).filePath(QString::fromLatin1(name));
        if (!QFileInfo::exists(copy))
            QFile::copy(QString::fromStdString(CorpusPath(name)), copy);
        return copy.toStdString();
    }

    // A copy of a file of the project's test data (tests/data) in the test's folder, for the
    // same reason.
    std::string DataFile(const char* name) const
    {
        const QString copy = QDir(dir.path()).filePath(QString::fromLatin1(name));
        if (!QFileInfo::exists(copy))
            QFile::copy(QStringLiteral(TARNO_TEST_DATA_DIR "/") + QString::fromLatin1(name), copy);
        return copy.toStdString();
    }

    // Every item the tree shows, in its order: each section, then the entries it shows of it.
    static std::vector<EDSItem*> ItemsInTree(const CTARNODoc& doc)
    {
        std::vector<EDSItem*> items;
        for (const auto& section : doc.m_sections) {
            items.push_back(section.get());
            for (const auto& entry : section->m_entries)
                if (IsEntryShownInTree(*entry, doc))
                    items.push_back(entry.get());
        }
        return items;
    }

    // A copy of a corpus file (under the name "vendor-" + name) whose [File] holds two
    // vendor-specific keywords after its own ones: 1_Alpha with one field and 1_Beta with two.
    // [File] keeps them as entries of their own beside its keyword entry.
    std::string CorpusFileWithVendorKeywords(const char* name) const
    {
        QFile source(QString::fromStdString(CorpusPath(name)));
        if (!source.open(QIODevice::ReadOnly))
            return {};
        QByteArray text = source.readAll();
        qsizetype device = text.indexOf("\n[Device]");
        if (device < 0)
            return {};
        text.insert(device, "        1_Alpha = 5;\n        1_Beta = \"b\", 7;\n");
        QString copy = QDir(dir.path()).filePath(QStringLiteral("vendor-") + QString::fromLatin1(name));
        QFile target(copy);
        if (!target.open(QIODevice::WriteOnly) || target.write(text) != text.size())
            return {};
        return copy.toStdString();
    }

    // Opens path as the open command does; every dialog on the way answered as usual unless
    // the test queued answers in script.
    CChildFrame* Open(const std::string& path)
    {
        app.OpenEDS(path);
        return documents.ActiveFrame();
    }
    CChildFrame* NewDocument(NetworkType type, bool safety = false)
    {
        documents.CreateNewEDS(type, safety, app.NextNewDocumentName());
        return documents.ActiveFrame();
    }
    void Activate(CChildFrame* frame)
    {
        app.GetMainFrame()->GetMdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(frame->parentWidget()));
    }

    static std::vector<std::string> RootLabels(const CBrowseView& tree)
    {
        std::vector<std::string> labels;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            labels.push_back(FromUi(tree.topLevelItem(i)->text(0)));
        return labels;
    }
    static std::vector<std::string> ChildLabels(const QTreeWidgetItem* node)
    {
        std::vector<std::string> labels;
        for (int i = 0; node && i < node->childCount(); ++i)
            labels.push_back(FromUi(node->child(i)->text(0)));
        return labels;
    }
    // The first root whose label begins with start, or null.
    static QTreeWidgetItem* Root(const CBrowseView& tree, const std::string& start)
    {
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            if (FromUi(tree.topLevelItem(i)->text(0)).rfind(start, 0) == 0)
                return tree.topLevelItem(i);
        return nullptr;
    }

    // ---- What the screen shows ----

    // The main window on the screen (the screenless one of the tests keeps what is painted),
    // painted.
    void ShowMainWindow()
    {
        app.GetMainFrame()->show();
        Settle();
    }
    // Lets the posted events (repaints among them) run.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The texts in column of the rows that list shows: the rows its view lays out, which are
    // the rows of its model only when the view heard of them.
    static std::vector<std::string> ShownColumn(const QTableWidget* list, int column)
    {
        return FormDriver::Column(list, column);
    }
    // Whether the screen shows widget as it is: painting it anew changes no pixel. A control
    // that was changed without being told to paint itself keeps showing its old content.
    static bool ScreenIsCurrent(QWidget* widget)
    {
        Settle();
        auto onScreen = [widget] {
            QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
            return widget->screen()
                ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
                .toImage();
        };
        QImage shown = onScreen();
        widget->repaint();
        return !shown.isNull() && shown == onScreen();
    }

    QTemporaryDir dir;
    ModalScript script;
    CTARNOApp app;
    DocumentIntegration documents{app};

private:
    QString m_oldDirectory;
};
