// The document window following a large step and its undo: Delete Section of the [Params] of
// the large EDS (thousands of parameters, named by assemblies, connections, groups and
// translations), its Undo and its Redo, each with the tree and the form brought up to date
// and the events that follow handled. The counters split the time: delete_ms, undo_ms and
// redo_ms.

#include "../LargeEds.h"

#include "app/CBrowseView.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CTARNOApp.h"
#include "app/DocumentIntegration.h"
#include "document/CTARNODoc.h"
#include "document/EditStep.h"
#include "model/Section.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

// Takes what the dialogs of an open propose (the EDS type, Continue of the error list).
class TakeProposals : public QObject {
public:
    TakeProposals() { qApp->installEventFilter(this); }
    ~TakeProposals() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isModal() && event->type() == QEvent::Show)
            QTimer::singleShot(0, dialog, [dialog] {
                if (auto* go = dialog->findChild<QAbstractButton*>(QStringLiteral("11")))
                    go->click();
                else
                    dialog->accept();
            });
        return false;
    }
};

}  // namespace

static void BM_WindowFollowsDeleteSectionUndoRedo(benchmark::State& state)
{
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    const std::string path = QDir(folder.path()).filePath(QStringLiteral("large.eds")).toStdString();
    {
        const std::string text = MakeLargeEds();
        std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    CTARNOApp app;
    app.m_settingsFile = QDir(folder.path()).filePath(QStringLiteral("settings.ini"));
    app.m_bShowSplash = false;
    app.CreateMainFrame();
    DocumentIntegration documents(app);
    app.SetDocumentCommands(&documents);
    app.GetMainFrame()->resize(1366, 768);
    app.GetMainFrame()->show();
    TakeProposals proposals;
    app.OpenEDS(path);
    CChildFrame* frame = documents.ActiveFrame();
    CTARNODoc* doc = frame ? frame->GetDocument() : nullptr;
    Section* params = doc ? doc->FindSection(kSectionKindParams, 0) : nullptr;
    if (!params) {
        state.SkipWithError("the large EDS did not open");
        return;
    }
    // The section in front, as the user has it selected when deleting it.
    frame->ShowItemForm(params, false);
    QCoreApplication::processEvents();
    const int nodes = CBrowseView::NodeOf(*params)->childCount();
    qint64 deleting = 0;
    qint64 undoing = 0;
    qint64 redoing = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        {
            CChildFrame::CommandScope command(*frame);
            EditStep step(*doc, "Delete Section [Params]");
            step.TakeSection(*params);
            step.Commit();
        }
        QCoreApplication::processEvents();
        deleting += timer.nsecsElapsed();
        timer.restart();
        frame->Undo();
        QCoreApplication::processEvents();
        undoing += timer.nsecsElapsed();
        timer.restart();
        frame->Redo();
        QCoreApplication::processEvents();
        redoing += timer.nsecsElapsed();
        state.PauseTiming();
        frame->Undo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    auto average = [](qint64 total) {
        return benchmark::Counter(static_cast<double>(total) / 1e6, benchmark::Counter::kAvgIterations);
    };
    state.counters["delete_ms"] = average(deleting);
    state.counters["undo_ms"] = average(undoing);
    state.counters["redo_ms"] = average(redoing);
    state.counters["param_nodes"] = nodes;
    doc->SetModifiedFlag(false);
}
BENCHMARK(BM_WindowFollowsDeleteSectionUndoRedo)->Unit(benchmark::kMillisecond)->UseRealTime();
