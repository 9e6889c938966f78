#pragma once
// The host of the documents of the running program: besides the boxes of QtHost it answers
// what a document asks of the application: the EDS type dialog, the [Connection ManagerN]
// dialog, the save dialog, the scaling and enumeration collision questions of the [Params]
// reader, the open-documents and recent-file lists and the SaveError counter
// of the application object, the network-type pane, and the window of each document (its
// form, its views, its title, the items it shows).

#include "app/QtHost.h"
#include "document/FileLayout.h"

class CChildFrame;
class CTARNOApp;

// What the host passes on to the documents of the program (the document integration implements
// it): the host knows them only through this, so they may own it without a circle.
class DocumentEvents {
public:
    virtual ~DocumentEvents() = default;
    // The window of doc, or null.
    virtual CChildFrame* FrameOf(const CTARNODoc* doc) const = 0;
    // The network-type pane names the type of the document in front.
    virtual void ShowFrontDocumentType() = 0;
    virtual void OnModifiedChanged(CTARNODoc& doc) = 0;
    virtual void OnSaved(CTARNODoc& doc) = 0;
    virtual void OnItemDestroyed(CTARNODoc& doc, EDSItem* item) = 0;
    virtual void OnDocumentDestroyed(CTARNODoc& doc) = 0;
    virtual void OnDocumentChanged(CTARNODoc& doc, const DocumentChange& change) = 0;
    virtual void OnHistoryChanged(CTARNODoc& doc) = 0;
    // Opens the comparison window of the file at path (the old side) with doc.
    virtual void CompareWithFile(CTARNODoc& doc, const std::string& path) = 0;
};

class AppDocumentHost : public QtHost, public LayoutNotices {
public:
    AppDocumentHost(CTARNOApp& app, DocumentEvents& documents);

    // The documents of the program, whose windows show the documents of this host.
    DocumentEvents& GetDocuments() const { return m_documents; }

    // The filters of the save dialog, EDS files first.
    static const char* const kSaveFilters;

    int AskEDSType(EDSTypeChoice& choice) override;
    int AskConnectionManagerN(const Section& port, int& n) override;
    int AskInternationalization(CTARNODoc& doc, std::vector<std::string>& languageSettings) override;
    bool AskSavePath(const std::string& folder, const std::string& proposedName, const NameTest& refused,
                     std::string& chosenPath) override;
    // CAuxMessageBox.
    int AskScaling(ScalingQuestion& question) override;
    // The dialog the [Params] family registered with the form factory.
    void AskEnumCollision(EnumCollision& collision) override;

    bool IsDocumentOpen(const std::string& name) const override;
    void AddOpenDocument(CTARNODoc& doc) override;
    void AddRecentFile(const std::string& path) override;
    int RaiseSaveErrorCount() override;
    void SetEDSTypeIndicator(NetworkType type, bool safety) override;

    void CommitForm(CTARNODoc& doc) override;
    void UpdateAllViews(CTARNODoc& doc, EDSItem* hint) override;
    void SetTitle(CTARNODoc& doc, const std::string& title) override;
    void OnModifiedChanged(CTARNODoc& doc) override;
    void OnSaved(CTARNODoc& doc) override;
    // A box with OK and Show Differences, which compares the file as it was (the old side) with
    // the document saved.
    void TellLayoutChanged(CTARNODoc& doc, const std::string& text, const std::string& before) override;
    // The object name of the box's Show Differences button.
    static constexpr int kShowDifferencesId = 1;
    void OnItemDestroyed(CTARNODoc& doc, EDSItem* item) override;
    void OnDocumentDestroyed(CTARNODoc& doc) override;
    // The document's window follows the change (tree, selection, form); the menus and the
    // history view follow its history.
    void OnDocumentChanged(CTARNODoc& doc, const DocumentChange& change) override;
    void OnHistoryChanged(CTARNODoc& doc) override;

private:
    CTARNOApp& m_app;
    DocumentEvents& m_documents;
};
