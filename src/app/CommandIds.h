#pragma once
// The command ids of the menus, the tool bar and the accelerators. Each menu action and tool
// bar button carries its id as objectName, so tests and the document integration find them.

namespace CommandId {

// File
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileClose = 57602;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FileCompare = 32795;  // Compare With...
inline constexpr int RecentFileFirst = 57616;  // the recent files, one id each
inline constexpr int RecentFileLast = 57627;
inline constexpr int AppExit = 57665;

// Edit
inline constexpr int EditCopy = 57634;   // offered but never enabled
inline constexpr int EditPaste = 57637;  // offered but never enabled
inline constexpr int EditUndo = 57643;
inline constexpr int EditRedo = 57644;
inline constexpr int EditFind = 32804;       // Ctrl+F: the find bar
inline constexpr int EditFindNext = 32805;   // F3
inline constexpr int EditFindPrev = 32806;   // Shift+F3
inline constexpr int EditFindAll = 32807;
inline constexpr int EditReplace = 32809;  // Ctrl+H: the find bar with its replace line

// EDS item commands
inline constexpr int AddSection = 32771;
inline constexpr int AddEntry = 32772;
inline constexpr int AddVendorEntry = 32773;
inline constexpr int DeleteItem = 32774;
inline constexpr int EntryProperties = 32777;
inline constexpr int Options = 32782;
inline constexpr int CopyItem = 32785;
inline constexpr int PasteItem = 32786;
inline constexpr int ViewTextFile = 32789;
inline constexpr int HelpTopics = 32792;

// Checking: the check without saving, the list of its findings and the walk through them
inline constexpr int ToolsCheck = 32800;   // F7
inline constexpr int ViewProblems = 32801;
inline constexpr int NextProblem = 32802;  // F8
inline constexpr int PrevProblem = 32803;  // Shift+F8

// View
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;
inline constexpr int ViewUndoHistory = 32808;

// Window
inline constexpr int WindowCascade = 57650;
inline constexpr int WindowTile = 57651;
inline constexpr int WindowSplit = 57653;

// Help
inline constexpr int AppAbout = 57664;
inline constexpr int HelpIndex = 57667;   // "Help Topics" of the document menu
inline constexpr int ContextHelp = 57669; // Shift+F1
inline constexpr int Help = 57670;        // F1
inline constexpr int DefaultHelp = 57671;

// Panes of a document window
inline constexpr int NextPane = 57680;  // F6
inline constexpr int PrevPane = 57681;  // Shift+F6

}  // namespace CommandId

// The object names of the tool bar, the status bar and the undo history: the ids of the
// commands that show and hide them.
inline constexpr int kToolBarId = CommandId::ViewToolbar;
inline constexpr int kStatusBarId = CommandId::ViewStatusBar;
inline constexpr int kUndoHistoryId = CommandId::ViewUndoHistory;
