// Loading a file the reader has read into the document: the required sections, the network
// type and Safety flag, and the sections in their fixed order. Also the open command's
// document side.

#include "document/CTARNODoc.h"

#include "document/EditHistory.h"
#include "document/EditStep.h"

#include "document/EDSRows.h"
#include "document/FileNetworkType.h"
#include "document/NewEDSParser.h"
#include "document/RecoveryFile.h"
#include "document/SectionNameMap.h"
#include "document/WrittenLines.h"
#include "model/CErrorLog.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "model/TextUtil.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

constexpr unsigned kStopBox = MB_OK | MB_ICONSTOP;

// The kinds whose sections the load reads apart from the file's order, asked of the records
// once per load.
struct LoadKinds {
    std::vector<const SectionKindInfo*> before;
    std::vector<const SectionKindInfo*> after;
    std::vector<const SectionKindInfo*> numbered;
    std::vector<const SectionKindInfo*> withCompanion;
    std::vector<const SectionKindInfo*> excluding;
    const SectionKindInfo* afterLastSection = nullptr;
    const SectionKindInfo* namedByVendor = nullptr;

    explicit LoadKinds(const SectionKindRegistry& kinds)
    {
        for (const SectionKindInfo* info : kinds.Records()) {
            if (info->load.time == LoadTime::BeforeFileOrder)
                before.push_back(info);
            else if (info->load.time == LoadTime::AfterFileOrder)
                after.push_back(info);
            else if (info->load.time == LoadTime::AfterLastSection && !afterLastSection)
                afterLastSection = info;
            if (info->load.numbered && !info->name.empty())
                numbered.push_back(info);
            if (!info->load.companion.empty())
                withCompanion.push_back(info);
            if (info->excludes != 0)
                excluding.push_back(info);
            if (info->hooks && info->hooks->namedByVendor && !namedByVendor)
                namedByVendor = info;
        }
    }

    // The kind of which name names a further numbered section: the kind's name with a digit
    // right after it, compared without regard to case. The N is the rest of the name.
    const SectionKindInfo* NumberedKindOf(std::string_view name) const
    {
        for (const SectionKindInfo* info : numbered)
            if (name.size() > info->name.size() && StartsWithNoCase(name, info->name) &&
                IsDigit(name[info->name.size()]))
                return info;
        return nullptr;
    }
};

const LoadKinds& StandardLoadKinds()
{
    static const LoadKinds kinds(SectionKindRegistry::Standard());
    return kinds;
}

std::string ParseErrorText(const std::string& name)
{
    return "The [" + name + "] section returned with a parse error.\n\nLoad terminated.";
}

}  // namespace

bool CTARNODoc::DecideEDSType(const NewEDSParser& parser)
{
    const FileNetworkType decided = DecideFileNetworkType(parser, SectionKindRegistry::Standard());
    m_networkType = decided.type;
    m_bSafety = decided.safety;
    return decided.offerGeneric;
}

void CTARNODoc::ConfirmEDSType(bool offerGeneric)
{
    if (NetworkTypes::IsKnown(m_knownNetworkType)) {
        m_networkType = m_knownNetworkType;
        m_pDocumentHost->SetEDSTypeIndicator(m_networkType, m_bSafety);
        return;
    }
    EDSTypeChoice choice;
    choice.selectFormat = true;
    choice.safety = m_bSafety;
    if (!NetworkTypes::IsKnown(m_networkType)) {
        choice.allTypesEnabled = true;
        choice.type = NetworkType::Generic;
        choice.initialType = NetworkType::Generic;
    } else {
        choice.type = m_networkType;
        choice.initialType = offerGeneric ? NetworkType::Generic : m_networkType;
    }
    m_pDocumentHost->AskEDSType(choice);
    m_networkType = choice.type;
    m_pDocumentHost->SetEDSTypeIndicator(m_networkType, m_bSafety);
}

bool CTARNODoc::EndLoad(const std::string& text)
{
    GetHost().ShowMessage(text, kStopBox);
    return false;
}

bool CTARNODoc::ParseSection(NewEDSParser* parser, Section* section, const std::string& name)
{
    if (!section)
        return true;
    GetHost().SetStatusText("Loading [" + name + "]...");
    // The reader holds the rows under the name as the file wrote it ([Connection Manager01]
    // for [Connection Manager1]); the section reads them under that name.
    std::string keyword;
    bool renamed = !EqualsNoCase(section->m_strSectionKeyword, name);
    if (renamed)
        keyword = std::exchange(section->m_strSectionKeyword, name);
    // A section gets about one entry for each keyword line of its rows.
    section->ReserveEntries(static_cast<size_t>(parser->GetEntryCount(name)));
    bool parsed = section->Parse(parser);
    // A reader may have renumbered the entries it added.
    section->EntriesChanged();
    if (renamed)
        section->m_strSectionKeyword = std::move(keyword);
    return parsed || EndLoad(ParseErrorText(name));
}

bool CTARNODoc::LoadSectionsInFileOrder(NewEDSParser* parser)
{
    // The sections' rows stay as they are while the sections read them. The first row holds
    // what stands before the first header.
    const EDSRows& rows = parser->GetRows();
    const std::vector<EDSRows::SectionRow>& sections = rows.Sections();
    if (sections.size() < 2)
        return EndLoad("No sections exist, load terminated.");
    const LoadKinds& kinds = StandardLoadKinds();
    std::string name;
    for (size_t i = 1; i < sections.size(); ++i) {
        // The name without its brackets, as the section list shows it.
        name.assign(rows.Text(sections[i].name).substr(1));
        std::erase(name, ']');

        if (const SectionKindInfo* numbered = kinds.NumberedKindOf(name)) {
            bool ok = true;
            uint32_t n = NumberParsing::ParseUDecimal(std::string_view(name).substr(numbered->name.size()), ok);
            if (!ok || n == 0 || n > static_cast<uint32_t>(INT32_MAX)) {
                GetHost().ShowMessage("[" + name + "] - N of [" + std::string(numbered->name) +
                                      "N] has wrong Data Type.");
                return EndLoad(ParseErrorText(name));
            }
            // [Connection Manager1] and [Connection Manager01] are one section.
            if (FindSection(numbered->kind, static_cast<int>(n))) {
                GetHost().ShowMessage("[" + name + "] - Duplicate section keyword.");
                return EndLoad(ParseErrorText(name));
            }
            Section* section = CreateSection(numbered->kind, false, nullptr, static_cast<int>(n));
            if (!ParseSection(parser, section, name))
                return false;
            continue;
        }

        const SectionKindInfo* info = SectionKindRegistry::Standard().Find(SectionNameMap::Find(name));
        // [End Comment] is the program's name for the comment after the last section, never a
        // section of a file: one named so in a file is kept as a vendor-specific section.
        if (info && info->load.time != LoadTime::AfterLastSection) {
            if (info->load.time == LoadTime::AfterFileOrder)
                continue;
            Section* section = CreateSection(info->kind);
            if (!ParseSection(parser, section, name))
                return false;
            continue;
        }
        if (name.empty())
            return EndLoad("Missing section keyword.\n\nLoad terminated.");
        const auto reader = std::find_if(kinds.withCompanion.begin(), kinds.withCompanion.end(),
                                         [&name](const SectionKindInfo* kind) {
                                             return EqualsNoCase(name, kind->load.companion);
                                         });
        if (reader != kinds.withCompanion.end()) {
            const SectionKindInfo& kind = **reader;
            if (!FindSection(kind.kind, 0))
                GetHost().ShowMessage("[" + std::string(kind.load.companion) +
                                      "] section will be removed from the EDS, as no [" + std::string(kind.name) +
                                      "] section exists.");
            continue;
        }
        if (IsSectionNameTaken(name)) {
            GetHost().ShowMessage("[" + name + "] - Duplicate section keyword.");
            return EndLoad(ParseErrorText(name));
        }
        Section* section = kinds.namedByVendor ? CreateSection(kinds.namedByVendor->kind) : nullptr;
        if (!section)
            continue;
        RenameSection(*section, name);
        section->Parse(parser);
    }
    return true;
}

bool CTARNODoc::LoadFromParser(NewEDSParser* parser, const std::string& path)
{
    if (!parser)
        return false;
    m_writtenSizeHint = parser->GetTextSize();
    CErrorLog log(GetHost().Settings().optionExpertMode);
    log.m_nMode = 1;

    const LoadKinds& kinds = StandardLoadKinds();
    const SectionKindRegistry& registry = SectionKindRegistry::Standard();
    // Without the section of the file's details and the one that describes the device there is
    // nothing to load: the kinds that play those roles name them.
    for (SectionRole role : {SectionRole::FileDetails, SectionRole::DeviceDetails}) {
        const std::string name(registry.NameOf(registry.KindOf(role)));
        if (!parser->SectionExists(name))
            return EndLoad("[" + name + "] section is missing in the EDS.\n\nLoad terminated.");
    }
    // Of two kinds that exclude each other, the one with the lower number is named second.
    for (const SectionKindInfo* info : kinds.excluding) {
        const SectionKindInfo* other = registry.Find(info->excludes);
        if (!other || other->kind < info->kind || !parser->SectionExists(info->name) ||
            !parser->SectionExists(other->name))
            continue;
        return EndLoad("If a [" + std::string(other->name) + "] section exists in an EDS file,\na [" +
                       std::string(info->name) + "] section shall not exist in the EDS file.\n\nLoad terminated.");
    }

    ConfirmEDSType(DecideEDSType(*parser));

    auto load = [&](const SectionKindInfo* info) {
        if (!parser->SectionExists(info->name))
            return true;
        const std::string name(info->name);
        return ParseSection(parser, CreateSection(info->kind), name);
    };
    for (const SectionKindInfo* info : kinds.before)
        if (!load(info))
            return false;
    if (!LoadSectionsInFileOrder(parser))
        return false;
    // The sections built so far need their rows no more: only the rows of the last ones stay
    // while those are built, in the room the others' rows took (on a large file, megabytes fewer
    // at the load's peak).
    std::vector<std::string_view> toBuild;
    for (const SectionKindInfo* info : kinds.after)
        toBuild.push_back(info->name);
    parser->ReleaseRowsExcept(toBuild);
    for (const SectionKindInfo* info : kinds.after)
        if (!load(info))
            return false;
    Section* endComment = nullptr;
    if (kinds.afterLastSection) {
        endComment = CreateSection(kinds.afterLastSection->kind);
        if (!endComment)
            endComment = FindSection(kinds.afterLastSection->kind, 0);
    }
    if (endComment) {
        GetHost().SetStatusText("Loading End Comment...");
        if (!endComment->Parse(parser))
            return EndLoad("The End Comment returned with a parse error.\n\nLoad terminated.");
    }
    // The sections are built: the check reuses the memory of the rows they were read from. The
    // parser keeps the lines of the file for whoever asks for them after the load.
    parser->ReleaseRows();

    // Each finding of the check, and each place the user goes to from it, names its line.
    NoteReadLines(*parser);
    // Opening writes no file: the findings are shown and listed, and the log file is the
    // save's, beside the file it saved.
    Verify(&log, false, false);
    if (log.GetCount(3) == 0) {
        GetHost().SetStatusText("Load Complete");
    } else {
        GetHost().SetStatusText(std::string());
        log.ShowDialog(GetHost());
    }
    return true;
}

void CTARNODoc::NoteReadLines(const NewEDSParser& parser)
{
    std::vector<ItemLines::KeywordAt> rows;
    for (const auto& section : m_sections) {
        rows.clear();
        const uint32_t line = parser.GetSectionLine(section->m_strSectionKeyword);
        if (line != 0)
            for (const NewEDSParser::KeywordLine& row : parser.GetKeywordLines(section->m_strSectionKeyword))
                rows.push_back({row.keyword, row.line});
        ItemLines::NoteSection(*section, line, rows);
    }
    ++m_nLineNotes;
}

std::unique_ptr<CTARNODoc> OpenEDS(const std::string& path, DocumentHost& host)
{
    std::string name = CTARNODoc::GetFileNameOfPath(path);
    if (host.IsDocumentOpen(name)) {
        host.ShowMessage("An EDS named " + name +
                         " is already opened in TARNO.  EDSs with the same name cannot be opened in the same "
                         "instance of TARNO.");
        return nullptr;
    }
    // The file as it was before it was read: a change while it is read and loaded differs
    // from it, and is noticed.
    const DiskStamp before = DiskStamp::Of(path);
    NewEDSParser parser(host);
    uint64_t hash = 0;
    if (!parser.ReadFile(path, &hash)) {
        host.ShowMessage("Could not open EDS", kStopBox);
        return nullptr;
    }
    auto doc = std::make_unique<CTARNODoc>(host);
    doc->OnNewDocument();
    doc->m_strDiskName = name;
    if (!doc->LoadFromParser(&parser, path))
        return nullptr;
    doc->m_strEDSName = name;
    doc->m_strEDSPath = path;
    // The bytes were hashed as they were read; the file still of the same size and time, the
    // hash is taken for its bytes.
    doc->m_diskStamp = before;
    if (DiskStamp::Of(path).SameTimes(before))
        doc->m_diskStamp.hash = hash;
    host.SetTitle(*doc, doc->TitleText());
    // The history starts empty at the file as read: the repairs made while reading are no steps.
    doc->History().Clear(true);
    doc->SetModifiedFlag(false);
    host.AddRecentFile(path);
    host.AddOpenDocument(*doc);
    return doc;
}

namespace {

// Shows nothing of a load: the file on disk under a recovered document is read as its first
// state, and what its load would say is not news.
class QuietLoadHost : public DocumentHost {
public:
    explicit QuietLoadHost(const DocumentHost& shown) : m_shown(shown) {}
    void SetStatusText(const std::string&) override {}
    const HostSettings& Settings() const override { return m_shown.Settings(); }
    int ShowErrorDialog(const CErrorLog&) override { return IDCONTINUE_ERRORS; }
    bool WritesLogFile() const override { return false; }

protected:
    int ShowBox(const std::string&, const std::string&, unsigned type) override
    {
        const unsigned buttons = type & kMessageBoxButtonsMask;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    }

private:
    const DocumentHost& m_shown;
};

// Loads the file at path into doc, a document just begun, saying nothing; doc is begun anew
// when the file cannot be read or does not load.
bool LoadQuietly(CTARNODoc& doc, const std::string& path, DocumentHost& host)
{
    QuietLoadHost quiet(host);
    doc.SetDocumentHost(quiet);
    NewEDSParser parser(quiet);
    const bool loaded = parser.ReadFile(path) && doc.LoadFromParser(&parser, path);
    doc.SetDocumentHost(host);
    if (!loaded) {
        doc.OnNewDocument();
        doc.m_strConnectionKeywords.clear();
    }
    return loaded;
}

// Replaces every section of doc with those parser's text loads, as one step of the history
// named label: its undo gives the sections back as they were. False, with doc as it was, when
// the text does not load.
bool LoadAsOneStep(CTARNODoc& doc, NewEDSParser& parser, const std::string& path, const std::string& label)
{
    EditStep step(doc, label);
    step.SetWholeDocument();
    step.TouchDocument();
    while (!doc.m_sections.empty())
        step.TakeSection(*doc.m_sections.back());
    // What the sections read hand on to each other starts anew with them.
    const std::unordered_set<std::string> connectionKeywords = std::move(doc.m_strConnectionKeywords);
    doc.m_strConnectionKeywords.clear();
    const bool loaded = doc.LoadFromParser(&parser, path);
    for (const auto& section : doc.m_sections)
        step.SectionAdded(*section);
    // Its undo and redo show the file's first section.
    if (!doc.m_sections.empty())
        step.SetFocus(doc.m_sections.front().get());
    if (!loaded) {
        step.Cancel();
        doc.m_strConnectionKeywords = connectionKeywords;
        return false;
    }
    step.Commit();
    return true;
}

}  // namespace

std::unique_ptr<CTARNODoc> OpenRecoveredEDS(const RecoveryHeader& header, std::string_view text,
                                            const std::string& name, DocumentHost& host)
{
    if (host.IsDocumentOpen(name)) {
        host.ShowMessage("An EDS named " + name +
                         " is already opened in TARNO.  EDSs with the same name cannot be opened in the same "
                         "instance of TARNO.");
        return nullptr;
    }
    NewEDSParser parser(host);
    if (!parser.ReadText(text)) {
        host.ShowMessage("Could not open EDS", kStopBox);
        return nullptr;
    }
    auto doc = header.path.empty()
                   ? std::make_unique<CTARNODoc>(host)
                   : std::make_unique<CTARNODoc>(host, CTARNODoc::GetDirectoryOfPath(header.path));
    doc->OnNewDocument();
    // The Safety flag follows the text, as when the text is opened once it is saved.
    doc->m_knownNetworkType = header.networkType;
    doc->m_strDiskName = header.path.empty() ? std::string() : name;
    // The file as it is on disk, where it is there and loads, is the document's first state, and
    // the recovered work one step over it: its undo gives the file back. The file is the saved
    // point when it is the one the work began from; changed since, no point is.
    const bool onDisk = !header.path.empty() && LoadQuietly(*doc, header.path, host);
    if (onDisk) {
        doc->History().Clear(CheckDisk(header.disk, header.path, true) == DiskChange::None);
        if (!LoadAsOneStep(*doc, parser, header.path, kRecoveredChangesLabel))
            return nullptr;
    } else if (!doc->LoadFromParser(&parser, header.path)) {
        return nullptr;
    }
    doc->m_knownNetworkType = NetworkType::Unknown;
    doc->m_strEDSName = name;
    doc->m_strEDSPath = header.path;
    doc->m_diskStamp = header.disk;
    host.SetTitle(*doc, doc->TitleText());
    // Without the file, what was kept was never saved: the history starts empty, with no point
    // that matches the file (undoing later edits leaves the document modified), and the mark
    // shows. Over the file, the history tells: the recovered step is no saved one.
    if (!onDisk)
        doc->History().Clear(false);
    doc->SetModifiedFlag(!onDisk);
    if (onDisk)
        doc->UpdateModifiedFlag(!doc->History().IsClean());
    host.AddOpenDocument(*doc);
    return doc;
}
