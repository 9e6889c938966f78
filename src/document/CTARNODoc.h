#pragma once
// The document of one open EDS: its sections (created through the section factory), the
// network type and Safety flag, names and paths, and the values that sections of one document
// share. It loads a file the reader has read, verifies itself, saves with backup, log file and
// CRC, and creates the default sections of a new EDS. Everything it asks of the application
// goes through its DocumentHost.
//
// A tool drives it with OpenEDS (a file into a new document), Verify and WriteSaveFile or
// BuildSaveBytes (the bytes a save would write), or SaveEDS.

#include "document/DocumentHost.h"
#include "model/DiskStamp.h"
#include "model/CErrorLog.h"
#include "model/EDSDocument.h"
#include "model/ErrorLogMessage.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class EDSItem;
class EditHistory;
class EditStep;
class Entry;
class FileReplacer;
class NewEDSParser;
class Section;
class TextSink;
class TextWriter;
enum class SectionRole : uint8_t;

struct DocumentChange;

class CTARNODoc : public EDSDocument {
public:
    // m_strDirectory is the folder that is current now.
    explicit CTARNODoc(DocumentHost& host);
    // m_strDirectory is directory: for a document whose folder is known, without asking the
    // system for the current one.
    CTARNODoc(DocumentHost& host, std::string directory);
    // Destroys the sections while this class's OnItemDestroyed still runs.
    ~CTARNODoc() override;

    DocumentHost& GetDocumentHost() const { return *m_pDocumentHost; }
    // Hands the document to another host (EDSDocument::SetHost).
    void SetDocumentHost(DocumentHost& host)
    {
        SetHost(host);
        m_pDocumentHost = &host;
    }

    // ---- History ----

    // The steps of the document, undone and redone (see EditHistory).
    EditHistory& History() const { return *m_history; }
    // The step being recorded (the innermost when steps nest), or null.
    EditStep* OpenStep() const { return m_pOpenStep; }
    // For EditStep alone: the step that opens or closes.
    void SetOpenStep(EditStep* step) { m_pOpenStep = step; }
    // The open step keeps the state of item before it changes, or the order of section's list;
    // without an open step, the typing a form keeps aside keeps the item's state (see
    // EditHistory::SetTypingStep). Without either the change is one outside the history: the
    // mark stays until a save.
    void NoteChanging(EDSItem& item) override;
    void NoteReordering(Section& section) override;
    void NoteDocumentChanging() override;
    // A removal outside the history destroys an item of the document: the history forgets its
    // steps (they might name it), and the document stays modified until it is saved.
    void NoteDestroying(EDSItem& item) override;
    // The window title of the document: its name, " - " and its description.
    std::string TitleText() const { return m_strEDSName + " - " + m_strDescription; }

    // ---- Section table and factory ----

    // Whether a section of that kind (instance 0) is present. [IO_Info] and [Variant_IO_Info]
    // count as one; the sections a vendor names (any number of them) never count.
    bool HasSection(int kind) const;
    // The section of the kind that plays role (instance 0), or null.
    Section* FindSectionOf(SectionRole role) const;
    // Why Add Section cannot make a section of kind (its low byte counts) in this document: it
    // is there already, or the one it cannot stand beside is ([IO_Info] and [Variant_IO_Info]).
    // Empty when it can.
    std::string AddSectionRefusal(int kind) const;
    // Creates a section of kind (its low byte counts) and puts it into the table. Null, with
    // nothing shown, when the kind is present already (n 0) or that [Connection ManagerN]
    // exists; null with *cancelled set when a dialog was cancelled or the request cannot be met.
    // askOptions lets [Internationalization] ask the user; n is the N of a [Connection ManagerN].
    Section* CreateSection(int kind, bool askOptions = false, bool* cancelled = nullptr, int n = 0) override;
    // A new section of the source's kind with the source's contents (paste); null when refused.
    Section* CreateSectionCopy(const Section& source);
    // Removes and destroys a section of the table; false for an entry or a stranger.
    bool RemoveSection(EDSItem* item);
    // The entries of FindSection (kind, instance), or null.
    const std::vector<std::unique_ptr<Entry>>* GetSectionEntryList(int kind, int instance) const;
    // Whether name (compared without regard to case) is the written name of a section of the
    // table other than except. A vendor-specific section may not take such a name.
    bool IsSectionNameTaken(std::string_view name, const Section* except = nullptr) const;
    // The first PortN entry of a [Port] section (neither its own keyword entry nor a
    // vendor-specific one), or null.
    static const Entry* FirstPortEntry(const Section& port);

    // Empties the document: sections, description, name and path.
    void DeleteContents();
    // Makes the document an empty one of unset type, marked modified.
    bool OnNewDocument();
    // The window of the document closes: the type indicator is cleared and the sections go.
    void OnCloseDocument();

    // ---- Loading ----

    // Builds the sections from a file the reader has read completely. False after a message
    // that ended the load.
    bool LoadFromParser(NewEDSParser* parser, const std::string& path);
    // Gives every section and entry loaded from parser the line of the file where it begins
    // (EDSItem::m_nLine), so that a finding can name it. Entries that no row of the file reads
    // as (the parts of a block, an entry the reader renumbered) keep 0. The load notes them
    // itself, before its check, so that every finding and go-to names its line.
    void NoteReadLines(const NewEDSParser& parser);
    // Counts the times the items were given the lines of a file (a load, a save): an item out
    // of the document while the count moved is nowhere in the file.
    uint32_t GetLineNoteCount() const { return m_nLineNotes; }

    // ---- Verification ----

    // Validates every section into log (a log of its own when null), adds the document's own
    // checks, writes the log file (unless writeLogFile is false: the check that follows edits
    // keeps no file) and, with showDialog, shows the error dialog when anything was logged.
    void Verify(CErrorLog* log, bool showDialog, bool writeLogFile = true);
    // The findings of the last Verify (of the load, a save or a check), as CheckTouchedItems
    // brought them up to date since, for the list of problems that the document's window shows;
    // the count of Verify runs.
    const std::vector<ErrorLogMessage>& GetLastFindings() const { return m_lastFindings; }
    unsigned GetCheckCount() const { return m_nChecks; }
    // How long the last Verify took (0 before the first): whether the document is small enough
    // to be checked again after every edit.
    std::chrono::nanoseconds GetLastCheckTime() const { return m_lastCheckTime; }
    // The item of each of those findings (CErrorLog::ItemAt), in step with them.
    const std::vector<CErrorLog::Item>& GetLastFindingItems() const { return m_lastFindingItems; }
    // Counted up each time the findings change: by Verify and by CheckTouchedItems.
    unsigned GetFindingsVersion() const { return m_nFindingsVersion; }

    // ---- The check of the items edits touched ----
    //
    // A document too large to be checked whole after every edit keeps its findings up to date
    // item by item: each change notes the items it touched (NoteTouchedItems), and
    // CheckTouchedItems replaces the findings of those items by their findings now. An entry
    // whose section can check it alone (Section::ValidateEntry) is checked alone; a section
    // changed, added or reordered, or one that judges its entries together, is checked whole;
    // the findings of an item no longer in the document go. The findings of the other items
    // stay as the last Verify found them, also those that a touched item may change (a
    // reference into it, a name it repeats): Verify brings them up to date. The findings about
    // the whole file (a required section missing) are found again each time.

    // Notes the items change touched; a Verify forgets them.
    void NoteTouchedItems(const DocumentChange& change);
    // Whether items were touched since the findings were last brought up to date.
    bool HasTouchedItems() const { return !m_touched.empty() || !m_touchedGone.empty(); }
    // Brings the findings up to date for the items touched (see above); with optionExpertMode
    // set, warnings are left out as in Verify.
    void CheckTouchedItems(int optionExpertMode);

    // ---- Saving ----

    // Saves to path, asking for one when it is empty. True when the file was written.
    bool SaveEDS(const std::string& path);
    bool OnFileSave() { return SaveEDS(m_strEDSPath); }
    bool OnFileSaveAs() { return SaveEDS(std::string()); }
    // The question before a modified document is closed: false when the user cancelled or the
    // save failed.
    bool PromptSaveChanges();
    // The question before a save writes over a file that someone else changed on disk since
    // the document last read or wrote it.
    static constexpr const char* kChangedOnDiskQuestion =
        "The file was changed on disk since it was opened. Overwrite it?";
    // The question of a save when ModDate and ModTime of [File] are both empty.
    static constexpr const char* kFillModificationQuestion =
        "[File] - ModDate and ModTime must be filled in if the EDS has been modified.\n\n"
        "Fill them in with today's date and time?";
    // Writes every section, in the order of the file, into file; the status bar follows it
    // unless quietly (a comparison writes the document, it does not save it).
    void WriteEDS(TextWriter& file, const std::string& statusPrefix, bool quietly = false);
    // The sections in the order of the file: the table's, but vendor-specific sections whose
    // name begins with a digit, and the end comment, last; leading tells how many come before
    // those.
    std::vector<Section*> SectionsInWriteOrder(size_t* leading = nullptr) const;
    // The bytes a save writes: for a Safety EDS they carry the CRC of a first pass, which
    // [File] does not keep (a save stores it: WriteSaveFile). The status texts begin with
    // statusPrefix.
    std::string BuildSaveBytes(const std::string& statusPrefix = std::string());
    // The same bytes given to sink in pieces, so that the whole text is never held; false when
    // the sink did not take them all.
    bool WriteSaveText(TextSink& sink, const std::string& statusPrefix = std::string());
    // About how many bytes the document takes when written (the size of the text it was read
    // from, then of the text last built).
    size_t GetWrittenSizeHint() const { return m_writtenSizeHint; }
    // The same bytes written into file (FileReplacer::Begin to Finish; the caller commits),
    // false with file.Reason() set when they could not be. The bytes also go to also, when
    // given. For a Safety EDS [File] keeps the CRC written.
    bool WriteSaveFile(FileReplacer& file, const std::string& statusPrefix = std::string(), TextSink* also = nullptr);
    // The EDS file CRC of file bytes: every line but the first EDSFileCRC line.
    static uint32_t ComputeEDSFileCRC(std::string_view bytes);
    // The same of a file on disk; 0 after a box when it cannot be read.
    uint32_t ComputeEDSFileCRCOfFile(const std::string& path);
    // With mode 1 the name proposed for a new file ("%04X%04X%04X%02X00.eds" of the device's
    // VendCode, ProdType, ProdCode and MajRev), empty when unknown; else the document's name.
    std::string GetDefaultFileName(int mode) const;
    // Keeps a copy of a non-empty file at path as path + ".ebf"; an older backup gives way
    // only to a whole new one. True when there was nothing to back up or the copy is made.
    bool BackupEDSFile(const std::string& path);
    // The part of a path after its last separator (the whole path without one), and the part
    // before it (empty without one).
    static std::string GetFileNameOfPath(std::string_view path);
    static std::string GetDirectoryOfPath(std::string_view path);

    // ---- New documents ----

    void SetSafety(bool safety) { m_bSafety = safety; }
    // Sets the type and creates the sections a new document of that type starts with (each
    // kind's record tells); answers the one made last, the end comment.
    Section* SetEDSType(NetworkType type);

    void OnItemDestroyed(EDSItem* item) override;
    void OnModifiedChanged() override;

    // ---- Data ----

    // How assembly member numbers are shown: 1 decimal, 2 hexadecimal.
    int m_nAssemValueBase = 1;
    bool m_bDispDescNames = true;
    // Folder of the EDS file.
    std::string m_strDirectory;
    // Full path of the EDS file; empty for a new EDS.
    std::string m_strEDSPath;
    // The document's file name as the open-documents list compares it.
    std::string m_strEDSName = "<No Name>";
    // Full path of the log file the last verification wrote; empty when none was written.
    std::string m_strLogPath;
    // File name of the EDS as last opened or saved; names the log file a save writes.
    std::string m_strDiskName;
    // Set when the user left the error dialog of a verification with Cancel.
    bool m_bSaveCancelled = false;
    // The document's file as the last load or save left it (with the hash of its bytes); a
    // file that does not exist for a new document. A save over a file that differs asks first.
    DiskStamp m_diskStamp;
    // The network type a load takes without asking, -1 to ask: a recovered text's, which the
    // user chose before.
    NetworkType m_knownNetworkType = NetworkType::Unknown;

private:
    uint32_t m_nLineNotes = 0;

    // Writes the document to path (a link followed to its file) through a temporary file in
    // the file's folder, backing up backupPath before the new file takes its place; a
    // read-only file is refused. One message and false on failure; the file at path is then
    // unchanged.
    bool WriteFileSafely(const std::string& path, const std::string& backupPath);
    // Whether a save may write over the file at path: asks first when it is the document's own
    // file and someone else changed it on disk since the last load or save.
    bool MayWriteOver(const std::string& path);
    // Before a save is checked: ModDate and ModTime of [File] take the host's date and time,
    // on every save with the option that asks for it, else after the question when both are
    // empty. One step of the history.
    void StampModificationTime();
    // For a Safety EDS: stores in [File] the CRC of the file as it would be written now.
    void SetSafetyCRC(const std::string& statusPrefix);
    // WriteSaveText, the CRC left stored in [File].
    bool WriteTextStoringCRC(TextSink& sink, const std::string& statusPrefix);
    // Shows the box that ends a load because a section could not be read; answers false.
    bool EndLoad(const std::string& text);
    // Lets a new section read itself from the rows of the section named name in the file; one
    // that cannot be read ends the load with the box that names the section.
    bool ParseSection(NewEDSParser* parser, Section* section, const std::string& name);
    bool LoadSectionsInFileOrder(NewEDSParser* parser);
    // The network type and Safety flag the file's sections tell; answers whether the type
    // offered is Generic whatever was found.
    bool DecideEDSType(const NewEDSParser& parser);
    void ConfirmEDSType(bool offerGeneric);
    // An empty file on disk after a save: counted, told, and the document stays modified.
    bool ReportEmptySave(const std::string& name);

    DocumentHost* m_pDocumentHost;
    std::unique_ptr<EditHistory> m_history;
    EditStep* m_pOpenStep = nullptr;
    // About how many bytes the document takes when written: the size of the text it was read
    // from, then that of the text last written. The writer makes room for it at once rather
    // than copying a growing text again and again.
    size_t m_writtenSizeHint = 0;
    std::vector<ErrorLogMessage> m_lastFindings;
    std::vector<CErrorLog::Item> m_lastFindingItems;
    unsigned m_nChecks = 0;
    unsigned m_nFindingsVersion = 0;
    // The items touched since the findings were brought up to date, each with its section when
    // the change named it (a removed or added entry), else null; and those of them destroyed
    // since, which are no longer looked at, only compared.
    std::unordered_map<const EDSItem*, Section*> m_touched;
    std::unordered_set<const EDSItem*> m_touchedGone;
    std::chrono::nanoseconds m_lastCheckTime{0};
};

// Reads the file at path into a new document (the open command without its window): refuses a
// name already open, reads, loads and verifies. Null after the messages that said why.
std::unique_ptr<CTARNODoc> OpenEDS(const std::string& path, DocumentHost& host);

struct RecoveryHeader;
// The step of a recovered document that holds the recovered work.
inline constexpr char kRecoveredChangesLabel[] = "Recovered changes";
// Loads the text of a recovery copy into a new document that stands for the file header names
// (name is the document's name: the file's, or a new document's "<No Name> #n"): modified,
// with the type the user chose before, and with the file's stamp as the kept document last saw
// it, so that Save asks before it writes over a change made on disk since. Where the file is on
// disk and loads, the document holds it first and the recovered work is one step over it
// (kRecoveredChangesLabel), whose undo gives the file as it is on disk. Refuses a name already
// open, as an open does. Null after the messages that said why.
std::unique_ptr<CTARNODoc> OpenRecoveredEDS(const RecoveryHeader& header, std::string_view text,
                                            const std::string& name, DocumentHost& host);
