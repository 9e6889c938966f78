#pragma once
// The documents of the running program: it opens files and creates new EDSs, each in a
// document window (CChildFrame) of the main window, runs the commands that need a document
// (Close, Save, Save As, the item commands, Copy Item and Paste Item), keeps the program's
// own clipboard, and answers the documents' requests through its AppDocumentHost.

#include "app/AppDocumentHost.h"
#include "app/CopyBuffer.h"
#include "app/DocumentCommands.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

class CChildFrame;
class CTARNOApp;
class CTARNODoc;
class EDSItem;
class FindBar;
class FindResultsPanel;
class ProblemsPanel;
class QMdiSubWindow;

class DocumentIntegration : public QObject, public DocumentCommands {
    Q_OBJECT
public:
    explicit DocumentIntegration(CTARNOApp& app);
    // Every document still open goes, unasked, with its window.
    ~DocumentIntegration() override;

    void OpenEDSFile(const std::string& path, const std::string& fileName) override;
    void CreateNewEDS(int edsType, bool safety, const std::string& name) override;
    bool OnCommand(int commandId) override;
    bool IsCommandEnabled(int commandId) const override;
    void OnDisplayNamesChanged() override;
    bool CanCloseMainWindow() override;
    std::string HelpPageInFront() const override;

    // Copy Item: the item selected in the active window; Paste Item: into the active window.
    void OnCopyItem();
    void OnPasteItem();

    CTARNOApp& GetApp() const { return m_app; }
    AppDocumentHost& GetHost() { return m_host; }
    CopyBuffer& GetCopyBuffer() { return m_copyBuffer; }
    // The document windows in the order they were opened.
    const std::vector<CChildFrame*>& GetFrames() const { return m_frames; }
    CChildFrame* FrameOf(const CTARNODoc* doc) const;
    // The window in front, or null.
    CChildFrame* ActiveFrame() const;
    // The status bar's network-type pane names the type of the document in front, or nothing
    // while none is open, whichever document asks for it (a file being loaded, a document
    // being closed).
    void ShowFrontDocumentType();
    // The width of the tree pane that the user set last by moving a window's divider, 0 while
    // the user has set none: new windows open with it.
    int m_nTreePaneWidth = 0;
    // How long the last open took to read, load and verify the file, and to fill the window.
    double m_dLastLoadSeconds = 0;
    double m_dLastWindowSeconds = 0;

    // ---- From the documents and their windows ----
    void OnItemDestroyed(CTARNODoc& doc, EDSItem* item);
    void OnDocumentDestroyed(CTARNODoc& doc);
    void OnFrameCreated(CChildFrame* frame);
    void OnFrameDestroyed(CChildFrame* frame);

    // The Problems list of the main window, made and docked when first asked for.
    ProblemsPanel* GetProblemsPanel(bool make);
    // The find bar of frame, made when first asked for; and the Find All list of the main window.
    FindBar* GetFindBar(CChildFrame& frame);
    FindResultsPanel* GetFindResults(bool make);

private:
    // A window for doc in the main window, in front.
    CChildFrame* AddFrame(std::unique_ptr<CTARNODoc> doc);
    void OnSubWindowActivated(QMdiSubWindow* window);
    void Connect();
    // Check: the full check of the document in front, its findings into the Problems list.
    void OnCheck(CChildFrame& frame);
    // The finding the user chose in the error dialog: its place in the window in front.
    void GoToFinding(const ErrorLogMessage& finding);

    CTARNOApp& m_app;
    AppDocumentHost m_host;
    CopyBuffer m_copyBuffer;
    std::vector<CChildFrame*> m_frames;
    bool m_bConnected = false;
    ProblemsPanel* m_pProblems = nullptr;
    FindResultsPanel* m_pFindResults = nullptr;
};
