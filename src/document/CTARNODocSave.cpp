// Saving: the order of the sections in the file, the EDS file CRC of a Safety EDS, the backup
// of the previous file, the safe write through a temporary file, the log file beside the EDS
// and the name proposed for a new file.

#include "document/CTARNODoc.h"
#include "model/QuestionDefault.h"

#include "document/EditHistory.h"
#include "document/EditStep.h"

#include "document/EDSFileCRC.h"
#include "document/FileLayout.h"
#include "document/WrittenLines.h"
#include "model/CErrorLog.h"
#include "model/ContentHash.h"
#include "model/FileReplacer.h"
#include "model/NewVendSpecEntry.h"
#include "model/ReadRegularFile.h"
#include "model/Section.h"
#include "model/SectionKinds.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "model/SectionKindHooks.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// The address named in the message about a save that left an empty file.
constexpr const char* kSupportAddress = "support@tarno-eds.org";

// The status text after the user gave up a save in the error dialog.
constexpr const char* kSaveCancelledStatus = "Save Cancelled - the file was not saved";

bool FileHasContent(const std::string& path)
{
    std::error_code error;
    auto size = fs::file_size(path, error);
    return !error && size != 0;
}

// Moves a file, also to another file system.
bool MoveFile(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    if (!error)
        return true;
    if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, error))
        return false;
    fs::remove(from, error);
    return true;
}

// Writes log as the log file of the EDS at edsPath, beside it in place of its old log: for a name
// ending in ".eds" in any case the name with ".log" for ".eds" (as the load names it), else the
// name with ".log" added. Nothing for an empty path or a host that writes no log file. logPath
// receives the log's path, or nothing. The log is made in a folder of its own and moved beside
// the EDS, so that it replaces a link or another file of that name whole, as the load's log does,
// and never touches the folder the program was started from.
void WriteLogBeside(const CErrorLog& log, const std::string& edsPath, DocumentHost& host, std::string& logPath)
{
    logPath.clear();
    if (edsPath.empty() || !host.WritesLogFile())
        return;
    const fs::path target = EndsWithNoCase(edsPath, ".EDS") ? edsPath.substr(0, edsPath.size() - 4) + ".log"
                                                            : edsPath + ".log";
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "tarno-log-XXXXXX").string();
    if (error || !mkdtemp(folder.data())) {
        host.ShowError("Error opening log file for write", 0);
        return;
    }
    std::string written;
    if (log.WriteLogFile(edsPath, written, host, folder)) {
        fs::remove(target, error);
        if (MoveFile(written, target))
            logPath = target.string();
        else
            host.ShowError("The log file could not be moved to " + target.string(), 0);
    }
    fs::remove_all(folder, error);
}

// The section a Safety EDS stores its CRC in ([File]); nothing for another EDS.
Section* StoredCRCOwner(const CTARNODoc& doc)
{
    return doc.m_bSafety ? doc.FindSectionOf(SectionRole::FileDetails) : nullptr;
}

}  // namespace

std::string CTARNODoc::GetFileNameOfPath(std::string_view path)
{
    size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string CTARNODoc::GetDirectoryOfPath(std::string_view path)
{
    size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::vector<Section*> CTARNODoc::SectionsInWriteOrder(size_t* leading) const
{
    // Each kind's record tells whether its sections go last: the end comment, and the
    // vendor-specific sections whose name begins with a digit.
    const SectionKindRegistry& kinds = SectionKindRegistry::Standard();
    std::vector<Section*> order;
    std::vector<Section*> last;
    order.reserve(m_sections.size());
    for (const auto& section : m_sections) {
        const SectionKindInfo* info = kinds.Find(section->GetSectionKind());
        const WritePlace place = info ? info->writePlace : WritePlace::InOrder;
        const std::string& keyword = section->m_strSectionKeyword;
        bool goesLast = place == WritePlace::Last ||
                        (place == WritePlace::LastWhenNamedWithDigit && !keyword.empty() && IsDigit(keyword.front()));
        (goesLast ? last : order).push_back(section.get());
    }
    if (leading)
        *leading = order.size();
    order.insert(order.end(), last.begin(), last.end());
    return order;
}

void CTARNODoc::WriteEDS(TextWriter& file, const std::string& statusPrefix, bool quietly)
{
    Host& host = GetHost();
    std::string status;
    // The sections written last are not named in the status bar.
    size_t named = 0;
    const std::vector<Section*> order = SectionsInWriteOrder(&named);
    for (size_t i = 0; i < order.size(); ++i) {
        if (!quietly && i < named) {
            status.assign(statusPrefix);
            status += "Saving [";
            status += order[i]->m_strSectionKeyword;
            status += "]...";
            host.SetStatusText(status);
        }
        order[i]->DumpEDS(&file);
    }
    if (!quietly)
        host.SetStatusText(statusPrefix + "Save Complete");
}

uint32_t CTARNODoc::ComputeEDSFileCRC(std::string_view bytes)
{
    return EDSFileCRC::Of(bytes);
}

uint32_t CTARNODoc::ComputeEDSFileCRCOfFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        GetHost().ShowError("Error opening file for the calculation of the EDS File CRC.\n\nEDS will be saved with "
                            "EDS File CRC 0.",
                            0);
        return 0;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        GetHost().ShowError("EDS will be saved with EDS File CRC 0.", 0);
        return 0;
    }
    return ComputeEDSFileCRC(bytes);
}

void CTARNODoc::SetSafetyCRC(const std::string& statusPrefix)
{
    if (!m_bSafety)
        return;
    // The CRC leaves out its own line, so a pass written with the CRC it finds carries it.
    EDSFileCRC crc;
    TextWriter pass(&crc);
    pass.ReserveFor(2 * m_writtenSizeHint);
    WriteEDS(pass, statusPrefix);
    pass.Finish();
    if (Section* fileSection = FindSectionOf(SectionRole::FileDetails))
        HooksOf(*fileSection).setEDSFileCRC(*fileSection, fmt::sprintf("0x%08X", crc.Value()));
}

std::string CTARNODoc::BuildSaveBytes(const std::string& statusPrefix)
{
    // Bytes for something else than a save (the text shown, a recovery copy): the document stays
    // as the user left it, and nothing that follows its changes (the text pieces, the hits, the
    // comparison) meets a change it was never told of. A save stores the CRC it wrote.
    const StoredCRCPutBack putBack(StoredCRCOwner(*this));
    SetSafetyCRC(statusPrefix);
    StringSink whole;
    // The normalised layout may well be longer than the text read: room for twice the text,
    // which costs no memory where it is never written, but for the one large page the room
    // may end in (see LargePages.h). For a large text a few megabytes more at most.
    constexpr size_t kMostRoomBeyondText = size_t{4} << 20;
    ReserveWithLargePages(whole.text, m_writtenSizeHint + std::min(m_writtenSizeHint, kMostRoomBeyondText));
    TextWriter file(&whole);
    file.ReserveFor(2 * m_writtenSizeHint);
    WriteEDS(file, statusPrefix);
    file.Finish();
    m_writtenSizeHint = whole.text.size();
    return std::move(whole.text);
}

bool CTARNODoc::WriteSaveText(TextSink& sink, const std::string& statusPrefix)
{
    const StoredCRCPutBack putBack(StoredCRCOwner(*this));
    return WriteTextStoringCRC(sink, statusPrefix);
}

bool CTARNODoc::WriteTextStoringCRC(TextSink& sink, const std::string& statusPrefix)
{
    SetSafetyCRC(statusPrefix);
    TextWriter file(&sink);
    // Room for the text as long as it was read or last written: a longer normalised layout goes
    // to the sink in a piece more rather than in a room grown for it.
    file.ReserveFor(m_writtenSizeHint);
    WriteEDS(file, statusPrefix);
    return file.Finish();
}

bool CTARNODoc::WriteSaveFile(FileReplacer& file, const std::string& statusPrefix, TextSink* also)
{
    // The temporary file is made when the first piece is ready, so that the file's checks and
    // the writing come in the order of a save built whole and then written.
    struct Sink : TextSink {
        FileReplacer& file;
        TextSink* also;
        bool begun = false;
        Sink(FileReplacer& target, TextSink* copy) : file(target), also(copy) {}
        bool Put(std::string_view piece) override
        {
            if (!begun) {
                begun = true;
                if (!file.Begin())
                    return false;
            }
            return file.Append(piece) && (!also || also->Put(piece));
        }
    } sink(file, also);
    bool written = WriteTextStoringCRC(sink, statusPrefix);
    // An empty text still makes an empty file.
    return written && (sink.begun || file.Begin()) && file.Finish();
}

std::string CTARNODoc::GetDefaultFileName(int mode) const
{
    if (mode != 1)
        return m_strEDSName;
    const Section* device = FindSectionOf(SectionRole::DeviceDetails);
    return device ? HooksOf(*device).defaultFileName(*device) : std::string();
}

bool CTARNODoc::BackupEDSFile(const std::string& path)
{
    if (path.empty())
        return true;
    std::error_code error;
    // Nothing to keep: no file yet, or an empty one.
    if (!fs::exists(path, error))
        return !error;
    // Copied a piece at a time: a large file is never held whole beside the document.
    constexpr size_t kPiece = size_t{1} << 16;
    RegularFile old;
    std::string piece;
    std::string reason;
    if (!old.Open(path, reason) || old.Size() > kLargestReadableFile || !old.Read(piece, kPiece, reason))
        return false;
    if (piece.empty())
        return true;
    // The previous backup gives way only to a whole new one. The backup's name is ours: a link
    // there is replaced rather than followed, and a read-only backup is replaced too. It keeps
    // the permissions of the file it keeps.
    auto permissions = fs::status(path, error).permissions();
    if (error)
        return false;
    FileReplaceOptions options;
    options.followLinks = false;
    options.replaceReadOnly = true;
    options.permissions = static_cast<unsigned>(permissions & fs::perms::mask);
    FileReplacer backup(path + ".ebf", options);
    if (!backup.Begin())
        return false;
    uint64_t copied = 0;
    while (!piece.empty()) {
        copied += piece.size();
        if (copied > kLargestReadableFile || !backup.Append(piece))
            return false;
        piece.clear();
        if (!old.Read(piece, kPiece, reason))
            return false;
    }
    return backup.Commit();
}

bool CTARNODoc::WriteFileSafely(const std::string& path, const std::string& backupPath)
{
    Host& host = GetHost();
    // A link at path is followed to the file it names; a read-only file is refused. Until the
    // commit the file at path is untouched, and a temporary file left over goes with file.
    FileReplacer file(path);
    // The bytes are hashed as they go, for the stamp of the file written.
    ContentHash hash;
    // Where each item goes in the file, for the findings that name their lines.
    WrittenLines lines(&hash);
    if (!WriteSaveFile(file, std::string(), &lines)) {
        host.ShowError("Error opening file for write", 0);
        return false;
    }
    if (!BackupEDSFile(backupPath)) {
        host.ShowError("Error while backup EDS file. Changes have not been saved. Please try again.", 0);
        return false;
    }
    if (!file.Commit()) {
        host.ShowError("Error opening file for write", 0);
        return false;
    }
    m_diskStamp = DiskStamp::Of(path);
    m_diskStamp.hash = hash.Value();
    // The findings name the lines of the file as it now is.
    ItemLines::NoteWritten(m_sections, lines);
    ++m_nLineNotes;
    return true;
}

bool CTARNODoc::MayWriteOver(const std::string& path)
{
    // Only the document's own file is watched; another one the save dialog asked about.
    if (path != m_strEDSPath || !m_diskStamp.exists)
        return true;
    if (CheckDisk(m_diskStamp, path, true) != DiskChange::Changed)
        return true;
    return GetHost().ShowMessage(kChangedOnDiskQuestion, MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION) == IDYES;
}

void CTARNODoc::StampModificationTime()
{
    Section* file = FindSectionOf(SectionRole::FileDetails);
    if (!file)
        return;
    Host& host = GetHost();
    if (host.Settings().optionSetModDate == 0) {
        if (!HooksOf(*file).lacksModificationTime(*file))
            return;
        // Filling in empty fields loses nothing: Yes is the default.
        if (host.MessageBox(kFillModificationQuestion, kAppTitle, MB_YESNO | MB_ICONQUESTION, IDYES) != IDYES)
            return;
    }
    std::optional<std::tm> now = host.LocalNow();
    if (!now)
        return;
    EditStep step(*this, "Set ModDate and ModTime");
    step.Touch(*file);
    if (Entry* entry = file->GetEntry(0))
        step.Touch(*entry);
    HooksOf(*file).setModificationTime(*file, *now);
    step.SetFocus(file);
    step.Commit();
}

bool CTARNODoc::ReportEmptySave(const std::string& name)
{
    int count = m_pDocumentHost->RaiseSaveErrorCount();
    std::string format = std::string("Error while saving file. Please try again after copying the corrupted file %s\n"
                                     "to a different loaction on your drive for a later error report.\n\n\n"
                                     "After the retry please report the error code (%i) to\n\n\t") +
                         kSupportAddress +
                         "\n\nand attach the following files:\n\n\t%s (backup file, if it exists)\n\t%s (the "
                         "corrupted file (see above))\n\t%s (saved file, after you have tried again)\n\nWere any "
                         "other unexpected messages displayed before?";
    GetHost().ShowError(fmt::sprintf(format, name, count, name + ".ebf", name, name), 0);
    SetModifiedFlag(true);
    History().ForgetClean();
    return false;
}

bool CTARNODoc::SaveEDS(const std::string& requestedPath)
{
    std::string path = requestedPath;
    std::string name = GetFileNameOfPath(path);
    if (!NetworkTypes::IsKnown(m_networkType))
        return false;
    DocumentHost& host = *m_pDocumentHost;
    host.CommitForm(*this);

    StampModificationTime();
    CErrorLog log(host.Settings().optionExpertMode);
    m_bSaveCancelled = false;
    // The log file is written once the save knows what became of the file, beside it: never
    // into the folder the program was started from.
    Verify(&log, true, false);
    if (m_bSaveCancelled) {
        // The dialog's Cancel gives up the save; the status bar says so, as nothing else does.
        host.SetStatusText(kSaveCancelledStatus);
        return false;
    }
    if (log.GetCount(ES_Error) > 0) {
        // The log beside the file tells why it was not saved; an older one would tell of a
        // check that no longer holds.
        WriteLogBeside(log, m_strEDSPath, host, m_strLogPath);
        host.MessageBox("This file contains errors that must be fixed before saving.", "Error", MB_OK | MB_ICONSTOP,
                        IDOK);
        return false;
    }

    if (path.empty()) {
        // The dialog starts where the document is: the folder of its file, or for a new EDS
        // the folder it was made with (the program gives it the folder the user worked in last).
        std::string folder = m_strEDSPath.empty() ? m_strDirectory : GetDirectoryOfPath(m_strEDSPath);
        // Another open document has that name.
        auto taken = [this, &host](const std::string& chosen) {
            return chosen != m_strEDSName && host.IsDocumentOpen(chosen);
        };
        if (!host.AskSavePath(folder, GetDefaultFileName(1), taken, path) || path.empty())
            return false;
        name = GetFileNameOfPath(path);
        if (taken(name)) {
            host.ShowMessage("The EDS cannot be saved as " + name + ". A file with that name is already opened.");
            return false;
        }
    }

    if (!MayWriteOver(path)) {
        host.SetStatusText(kSaveCancelledStatus);
        return false;
    }
    // Only a save to the file the document already has keeps the previous content.
    std::string backupPath = !requestedPath.empty() && requestedPath == m_strEDSPath ? requestedPath : std::string();
    // The layout of the file as it is before the save, to tell what the save changes beyond the
    // edits when another program wrote it: only its first save does, since it leaves the file in
    // TARNO's layout.
    auto* notices = dynamic_cast<LayoutNotices*>(&host);
    const std::string previousPath = m_strEDSPath;
    const FileLayout before =
        notices && m_diskStamp.exists && !previousPath.empty() ? FileLayout::Of(previousPath) : FileLayout();
    if (!WriteFileSafely(path, backupPath))
        return false;
    // What the writers added of their own is in the file now, and in the document too.
    for (const auto& section : m_sections)
        section->TakeValuesAddedOnSave();
    // Only now: a save that failed leaves the log beside the file as it was.
    WriteLogBeside(log, path, host, m_strLogPath);

    m_strEDSName = name;
    m_strDiskName = name;
    m_strEDSPath = path;
    m_strDirectory = GetDirectoryOfPath(path);
    host.AddRecentFile(path);
    host.AddOpenDocument(*this);
    host.SetTitle(*this, TitleText());
    // The saved point moves to the steps applied now; the steps stay.
    SetModifiedFlag(false);
    History().SetClean();
    if (!FileHasContent(path))
        return ReportEmptySave(name);
    if (m_bSafety)
        if (Section* fileSection = FindSectionOf(SectionRole::FileDetails))
            host.UpdateAllViews(*this, fileSection);
    host.OnSaved(*this);
    if (before.IsForeign()) {
        const std::string text = LayoutChangeText(GetFileNameOfPath(previousPath), before, FileLayout::Of(path));
        // The file as it was: its backup, or the file itself when it was saved under another name.
        std::string kept = backupPath.empty() ? previousPath : backupPath + ".ebf";
        std::error_code error;
        if (kept == path || !fs::is_regular_file(kept, error))
            kept.clear();
        if (!text.empty())
            notices->TellLayoutChanged(*this, text, kept);
    }
    return true;
}

bool CTARNODoc::PromptSaveChanges()
{
    if (!IsModified())
        return true;
    int answer = GetHost().ShowMessage("Save changes to " + m_strEDSName + " ?", MB_YESNOCANCEL);
    if (answer == IDYES)
        return SaveEDS(StartsWith(m_strEDSName, "<No Name>") ? std::string() : m_strEDSPath);
    return answer == IDNO;
}
