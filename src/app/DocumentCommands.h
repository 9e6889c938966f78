#pragma once
// What the application shell needs from the documents: the shell owns the main window, the
// menus, the settings and the open-documents list; whatever reads, creates, saves or edits a
// document is done behind this interface. The document integration implements it and
// installs it with CTARNOApp::SetDocumentCommands; until then the document commands are
// shown disabled.

#include "model/NetworkType.h"

#include <string>

class DocumentCommands {
public:
    virtual ~DocumentCommands() = default;

    // Reads the file at path into a new document window. The shell has already asked for the
    // path and refused a file name that an open document has; fileName is the name without
    // folder. On success the integration adds the document to the open-documents list and
    // the path to the recent-file list (CTARNOApp::AddOpenDocument, AddToRecentFileList).
    virtual void OpenEDSFile(const std::string& path, const std::string& fileName) = 0;

    // Creates a new document of the network type chosen in the EDS type dialog,
    // named name ("<No Name> #1" ...), modified, not in the open-documents list.
    virtual void CreateNewEDS(NetworkType type, bool safety, const std::string& name) = 0;

    // A command of the menus, tool bar or accelerators that needs a document: Close, Save,
    // Save As, the item commands, Copy Item and Paste Item, Split, the pane keys. Answers
    // whether the command was handled.
    virtual bool OnCommand(int commandId) = 0;

    // Whether such a command can be used now; the shell greys it out otherwise.
    virtual bool IsCommandEnabled(int commandId) const = 0;

    // Brings the window of the open document that was read from the file at path to the front:
    // false when no document holds that file.
    virtual bool BringDocumentToFront(const std::string& path) { return false; }

    // Why a command is disabled where the user may wonder (its tool tip and status tip then),
    // empty for its usual tips.
    virtual std::string DisabledNotice(int commandId) const { return {}; }

    // The descriptive-names option was changed in the Options dialog: the active document
    // window rewrites its tree labels.
    virtual void OnDisplayNamesChanged() = 0;

    // The main window is about to close: ask each modified document whether to save it, and
    // answer false at the first Cancel (or failed save) to keep the window open.
    virtual bool CanCloseMainWindow() = 0;

    // The topic of the user's guide that belongs to the form in front (F1): its page and the
    // heading on it ("params.md#the-parameter-form"), or empty when no form is in front.
    virtual std::string HelpPageInFront() const { return {}; }

    // The name of the step that Undo (EditUndo) or Redo (EditRedo) would take back or make
    // again in the document in front ("Default Value"), empty when there is none to name.
    virtual std::string StepLabel(int commandId) const { return {}; }
    // Whether the form in front holds an edit that is in its item but not yet a step (the
    // user is typing in a field).
    virtual bool HasPendingEdit() const { return false; }
    // At start, before any file is opened: offers the recovery copies that an earlier run left
    // when it ended without closing its documents, then keeps copies of this run's unsaved
    // work.
    virtual void StartRecovery() {}
    // The interval of the recovery copies was changed in the Options dialog.
    virtual void OnRecoveryIntervalChanged() {}
};
