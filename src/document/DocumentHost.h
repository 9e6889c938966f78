#pragma once
// What the document needs of the application beyond the model's boxes and questions: its
// dialogs (EDS type, [Connection ManagerN], [Internationalization], save file), the
// open-documents and recent-file lists, the SaveError counter, the status-bar type indicator,
// the form that must be stored before a save, view updates and the window title. Every
// operation has a default (the dialog's preset answer, or nothing at all), so a tool that
// only reads, checks and writes files implements none of them.

#include "model/Host.h"
#include "model/NetworkType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CTARNODoc;
class EDSItem;
class Section;
struct DocumentChange;

// The inputs and the answer of the EDS type dialog.
struct EDSTypeChoice {
    // "Select EDS file format" (a loaded file): no Cancel, Safety shown but not editable.
    // Otherwise "Create New EDS".
    bool selectFormat = false;
    // In the select-format mode: every type may be chosen; else only type and Generic.
    bool allTypesEnabled = false;
    // In: the box's preset; out (creation mode): the user's choice.
    bool safety = false;
    // In: the type found in the file (select-format mode); out: the chosen type.
    NetworkType type = NetworkType::Unknown;
    // The type selected when the dialog opens.
    NetworkType initialType = NetworkType::Unknown;
};

class DocumentHost : public Host {
public:
    // The EDS type dialog: IDOK or IDCANCEL, with the choice in choice.type (and, when
    // creating, choice.safety). Default: the preset is accepted.
    virtual int AskEDSType(EDSTypeChoice& choice);
    // The [Connection ManagerN] dialog over the PortN entries of port: IDOK with n set to the
    // N of the chosen PortN. Default: the first PortN, as the dialog preselects it.
    virtual int AskConnectionManagerN(const Section& port, int& n);
    // The [Internationalization] dialog: IDOK with the standard-language settings chosen.
    // Default: IDOK without settings.
    virtual int AskInternationalization(CTARNODoc& doc, std::vector<std::string>& languageSettings);
    // The save file dialog, starting in folder (the current one when empty) and proposing
    // proposedName: false when cancelled, else the chosen full path. A name (without folder)
    // for which refused is true is handed back at once: the save refuses it, so the dialog
    // must not first ask whether to replace a file of that name. Default: cancelled.
    using NameTest = std::function<bool(const std::string& name)>;
    virtual bool AskSavePath(const std::string& folder, const std::string& proposedName, const NameTest& refused,
                             std::string& chosenPath);

    // The open-documents list: documents whose file name is taken, compared byte for byte.
    virtual bool IsDocumentOpen(const std::string& name) const { return false; }
    virtual void AddOpenDocument(CTARNODoc& doc) {}
    virtual void AddRecentFile(const std::string& path) {}

    // Raises the SaveError statistics value and answers the new value.
    virtual int RaiseSaveErrorCount() { return ++m_nSaveErrorCount; }
    // The status-bar pane naming the network type of the document in front.
    virtual void SetEDSTypeIndicator(NetworkType type, bool safety) {}
    // Stores what the form showing an item of doc holds into that item (before a save).
    virtual void CommitForm(CTARNODoc& doc) {}
    // Tells the views of doc that hint (an item, or null for everything) has changed.
    virtual void UpdateAllViews(CTARNODoc& doc, EDSItem* hint) {}
    virtual void SetTitle(CTARNODoc& doc, const std::string& title) {}
    // The modified flag of doc changed (CTARNODoc::IsModified tells which way).
    virtual void OnModifiedChanged(CTARNODoc& doc) {}
    // doc was written to its file (CTARNODoc::m_strEDSPath) by a save.
    virtual void OnSaved(CTARNODoc& doc) {}
    // An item of doc is about to be destroyed: whatever remembers it must drop it.
    virtual void OnItemDestroyed(CTARNODoc& doc, EDSItem* item) {}
    // doc is being destroyed (after its sections): the lists that hold it must drop it.
    virtual void OnDocumentDestroyed(CTARNODoc& doc) {}
    // Items of doc changed: a step was recorded or cancelled, or the history went back or forth
    // (see DocumentChange). The window follows it (tree nodes, the form shown).
    virtual void OnDocumentChanged(CTARNODoc& doc, const DocumentChange& change) {}
    // The history of doc changed (a step pushed, undone, redone or dropped, the saved point
    // moved): the Undo and Redo commands and the history view follow it.
    virtual void OnHistoryChanged(CTARNODoc& doc) {}

    // Whether verification writes a log file: false for a host that reports the messages
    // itself (the command-line checker), which then gets no log file for its documents.
    virtual bool WritesLogFile() const { return true; }
    // The folder in which verification writes the log file; empty for the current directory.
    virtual std::string LogDirectory() const { return {}; }

private:
    int m_nSaveErrorCount = 0;
};
