// Loading a file the reader has read into the document: the required sections, the network
// type and Safety flag, and the sections in their fixed order. Also the open command's
// document side.

#include "document/CTARNODoc.h"

#include "document/EditHistory.h"

#include "document/EDSRows.h"
#include "document/NewEDSParser.h"
#include "document/RecoveryFile.h"
#include "document/SectionNameMap.h"
#include "model/CErrorLog.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/TextUtil.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr unsigned kStopBox = MB_OK | MB_ICONSTOP;

// Whether text is one of values, without regard to case.
bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> values)
{
    return std::any_of(values.begin(), values.end(),
                       [text](std::string_view value) { return EqualsNoCase(text, value); });
}

// A hash of a section name without regard to case, made when the program is built for the names
// the load asks about.
constexpr uint64_t NameHash(std::string_view name)
{
    uint64_t hash = 14695981039346656037ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// A section name the load asks about, with its hash.
struct AskedName {
    consteval AskedName(const char* name) : text(name), hash(NameHash(text)) {}
    std::string_view text;
    uint64_t hash;
};

// The names of the file's sections, looked at in one pass, for the many questions of which of
// them the file has (without regard to case): a question costs a look at one place, as a rule.
class FileSectionNames {
public:
    explicit FileSectionNames(const EDSRows& rows)
    {
        const std::vector<EDSRows::SectionRow>& sections = rows.Sections();
        // At most a quarter full. The first row holds what stands before the first header.
        size_t size = 64;
        while (size < 4 * sections.size())
            size *= 2;
        m_cells.resize(size);
        for (size_t i = 1; i < sections.size(); ++i) {
            const std::string_view bracketed = rows.Text(sections[i].name);
            if (bracketed.size() < 2 || bracketed.front() != '[' || bracketed.back() != ']')
                continue;
            const std::string_view name = bracketed.substr(1, bracketed.size() - 2);
            const uint64_t hash = NameHash(name);
            size_t cell = hash & (m_cells.size() - 1);
            while (m_cells[cell].used)
                cell = (cell + 1) & (m_cells.size() - 1);
            m_cells[cell] = Cell{hash, name, true};
        }
    }

    // Whether the file has a section of one of those names.
    bool Has(std::initializer_list<AskedName> names) const
    {
        return std::any_of(names.begin(), names.end(), [this](const AskedName& name) { return Holds(name); });
    }

private:
    struct Cell {
        uint64_t hash = 0;
        std::string_view name;
        bool used = false;
    };
    bool Holds(const AskedName& asked) const
    {
        for (size_t cell = asked.hash & (m_cells.size() - 1); m_cells[cell].used;
             cell = (cell + 1) & (m_cells.size() - 1))
            if (m_cells[cell].hash == asked.hash && EqualsNoCase(m_cells[cell].name, asked.text))
                return true;
        return false;
    }

    std::vector<Cell> m_cells;
};

// The first fields of the entries of a section, read once for all the questions asked of them.
class FirstFields {
public:
    FirstFields(const NewEDSParser& parser, const char* section) : m_fields(parser.GetFirstFields(section)) {}

    // Whether one of them is one of values, without regard to case.
    bool Names(std::initializer_list<std::string_view> values) const
    {
        return std::any_of(m_fields.begin(), m_fields.end(),
                           [values](std::string_view first) { return IsOneOf(first, values); });
    }

private:
    std::vector<std::string_view> m_fields;
};

std::string ParseErrorText(const std::string& name)
{
    return "The [" + name + "] section returned with a parse error.\n\nLoad terminated.";
}

}  // namespace

void CTARNODoc::DecideEDSType(const NewEDSParser& parser)
{
    NetworkType& type = m_networkType;
    constexpr NetworkType none = NetworkType::Unknown;
    constexpr NetworkType generic = NetworkType::Generic;
    // Evidence of a second network makes the file Generic.
    auto vote = [&type](NetworkType network) { type = type == none ? network : generic; };
    constexpr const char* devClass = "Device Classification";
    const FirstFields classes(parser, devClass);
    const FirstFields ports(parser, "Port");
    const FileSectionNames names(parser.GetRows());

    // DeviceNet; a file without a device classification is taken as DeviceNet.
    if (names.Has({"IO_Info", "Variant_IO_Info", "EnumPar", "DeviceNet Class"}) ||
        parser.AnyKeywordExists("Device", {"DNetQC"})) {
        type = NetworkType::DeviceNet;
    } else {
        if (classes.Names({"DEVICENET"}))
            type = NetworkType::DeviceNet;
        if (type == none && ports.Names({"DEVICENET"}))
            type = NetworkType::DeviceNet;
        if (type == none && !names.Has({devClass, "Modular"}))
            type = NetworkType::DeviceNet;
    }

    // ControlNet.
    if (names.Has({"ControlNet Class"}) || classes.Names({"CONTROLNET"}))
        vote(NetworkType::ControlNet);
    if ((type == none || type == NetworkType::DeviceNet) && ports.Names({"CONTROLNET", "CONTROLNET_REDUNDANT"}))
        vote(NetworkType::ControlNet);
    if ((type == none || type == NetworkType::DeviceNet) &&
        (names.Has({"ControlNet Physical Layer", "Keeper", "Scheduling"}) ||
         parser.AnyKeywordExists("Capacity", {"MaxReceiveLPacketsPerNUT", "MaxTransmitLPacketsPerNUT"})))
        vote(NetworkType::ControlNet);

    // EtherNet/IP.
    if (type != generic) {
        if (names.Has({"TCP/IP Interface Class", "Ethernet Link Class", "QoS Class", "DLR Class",
                           "Base Switch Class"})) {
            vote(NetworkType::EtherNetIP);
        } else {
            if (classes.Names({"ETHERNETIP"}))
                vote(NetworkType::EtherNetIP);
            if (type != NetworkType::EtherNetIP && type != generic && ports.Names({"TCP"}))
                vote(NetworkType::EtherNetIP);
        }
    }

    // CompoNet.
    if (type != generic) {
        if (classes.Names({"COMPONET"}))
            vote(NetworkType::CompoNet);
        if (type != NetworkType::CompoNet && type != generic && ports.Names({"COMPONET"}))
            vote(NetworkType::CompoNet);
        if (type != NetworkType::CompoNet && type != generic &&
            names.Has({"CompoNet_Device", "CompoNet_IO", "CompoNet Link Class", "CompoNet Repeater Class"}))
            vote(NetworkType::CompoNet);
    }

    // Modbus and SERCOS III ports make any file Generic.
    if (type != generic && (classes.Names({"MODBUSTCP", "MODBUSSL"}) ||
                      ports.Names({"MODBUSSL", "MODBUSTCP"}) ||
                      names.Has({"Modbus Class", "Modbus Serial Link Class"}) ||
                      parser.AnyKeywordExists("Device", {"ModbusIdentityInfo"})))
        type = generic;
    if (type != generic && (ports.Names({"SERCOS_III"}) || names.Has({"SERCOS III Link Class"})))
        type = generic;

    m_bSafety =
        parser.AnyKeywordExists("File", {"EDSFileCRC"}) ||
        parser.AnyKeywordExists("ParamClass", {"SafetyCfgAssembly"}) ||
        parser.AnyKeywordExists("Connection Manager",
                                {"MaxSafetyConnections", "MaxSafetyInputCnxns", "MaxSafetyOutputCnxns",
                                 "DefaultSafetyConnections", "SafetyFormat"}) ||
        names.Has({"Safety Supervisor Class", "Safety Validator Class", "Safety Discrete Output Point Class",
                       "Safety Discrete Input Point Class", "Safety Discrete Output Group Class",
                       "Safety Discrete Input Group Class", "Safety Dual Channel Output Class",
                       "Safety Analog Input Point Class", "Safety Analog Input Group Class",
                       "Safety Dual Channel Analog Input Class", "SERCOS III Link Class"}) ||
        classes.Names({"SAFETY"});
}

void CTARNODoc::ConfirmEDSType(const NewEDSParser& parser)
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
        choice.initialType = m_networkType;
        // A modular device that names no network in its classification is preset as Generic.
        if (m_networkType != NetworkType::Generic && parser.SectionExists("Modular") &&
            !FirstFields(parser, "Device Classification")
                 .Names({"COMPONET", "CONTROLNET", "DEVICENET", "ETHERNETIP", "ETHERNETIP_IN_CABINET"}))
            choice.initialType = NetworkType::Generic;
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
    std::string name;
    for (size_t i = 1; i < sections.size(); ++i) {
        // The name without its brackets, as the section list shows it.
        name.assign(rows.Text(sections[i].name).substr(1));
        std::erase(name, ']');

        if (SectionNameMap::IsNumberedConnectionManager(name)) {
            bool ok = true;
            uint32_t n = NumberParsing::ParseUDecimal(
                std::string_view(name).substr(SectionNameMap::kConnectionManagerStem.size()), ok);
            if (!ok || n == 0 || n > static_cast<uint32_t>(INT32_MAX)) {
                GetHost().ShowMessage("[" + name + "] - N of [Connection ManagerN] has wrong Data Type.");
                return EndLoad(ParseErrorText(name));
            }
            // [Connection Manager1] and [Connection Manager01] are one section.
            if (FindSection(kSectionKindConnectionManager, static_cast<int>(n))) {
                GetHost().ShowMessage("[" + name + "] - Duplicate section keyword.");
                return EndLoad(ParseErrorText(name));
            }
            Section* section = CreateSection(kSectionKindConnectionManager, false, nullptr, static_cast<int>(n));
            if (!ParseSection(parser, section, name))
                return false;
            continue;
        }

        int kind = SectionNameMap::Find(name);
        // [End Comment] is the program's name for the comment after the last section, never a
        // section of a file: one named so in a file is kept as a vendor-specific section.
        if (kind > 0 && kind != kSectionKindEndComment) {
            if (kind == kSectionKindInternationalization || kind == kSectionKindConnectionManager)
                continue;
            Section* section = CreateSection(kind);
            if (!ParseSection(parser, section, name))
                return false;
            continue;
        }
        if (name.empty())
            return EndLoad("Missing section keyword.\n\nLoad terminated.");
        if (EqualsNoCase(name, "EnumPar")) {
            // [Params] reads it.
            if (!FindSection(kSectionKindParams, 0))
                GetHost().ShowMessage("[EnumPar] section will be removed from the EDS, as no [Params] section exists.");
            continue;
        }
        if (IsSectionNameTaken(name)) {
            GetHost().ShowMessage("[" + name + "] - Duplicate section keyword.");
            return EndLoad(ParseErrorText(name));
        }
        Section* section = CreateSection(kSectionKindVendorSpecific);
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

    if (!parser->SectionExists("File"))
        return EndLoad("[File] section is missing in the EDS.\n\nLoad terminated.");
    if (!parser->SectionExists("Device"))
        return EndLoad("[Device] section is missing in the EDS.\n\nLoad terminated.");
    if (parser->SectionExists("IO_Info") && parser->SectionExists("Variant_IO_Info"))
        return EndLoad("If a [Variant_IO_Info] section exists in an EDS file,\na [IO_Info] section shall not "
                       "exist in the EDS file.\n\nLoad terminated.");

    DecideEDSType(*parser);
    ConfirmEDSType(*parser);

    struct FixedLoad {
        int kind;
        const char* name;
    };
    auto load = [&](const FixedLoad& fixed) {
        if (!parser->SectionExists(fixed.name))
            return true;
        return ParseSection(parser, CreateSection(fixed.kind), fixed.name);
    };
    for (const FixedLoad& fixed : {FixedLoad{kSectionKindParams, "Params"}, FixedLoad{kSectionKindAssembly, "Assembly"},
                                   FixedLoad{kSectionKindPort, "Port"}})
        if (!load(fixed))
            return false;
    if (!LoadSectionsInFileOrder(parser))
        return false;
    for (const FixedLoad& fixed : {FixedLoad{kSectionKindConnectionManager, "Connection Manager"},
                                   FixedLoad{kSectionKindInternationalization, "Internationalization"}})
        if (!load(fixed))
            return false;
    Section* endComment = CreateSection(kSectionKindEndComment);
    if (!endComment)
        endComment = FindSection(kSectionKindEndComment, 0);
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
    Verify(&log, false);
    RenameLogFile(m_strDiskName, path);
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
    for (const auto& section : m_sections) {
        section->m_nLine = parser.GetSectionLine(section->m_strSectionKeyword);
        if (section->m_nLine == 0)
            continue;
        // A row is the entry its section finds by the keyword (Param05 finds Param5). A keyword
        // the file repeats goes to the next entry of that keyword without a line: the entries
        // by keyword are gathered when the first repeat is met (few sections have one).
        struct SameKeyword {
            std::vector<Entry*> entries;
            size_t next = 0;
        };
        std::optional<std::unordered_map<std::string, SameKeyword>> byKeyword;
        for (const NewEDSParser::KeywordLine& row : parser.GetKeywordLines(section->m_strSectionKeyword)) {
            Entry* entry = section->FindEntryByKeyword(std::string(row.keyword));
            if (!entry)
                continue;
            if (entry->m_nLine == 0) {
                entry->m_nLine = row.line;
                continue;
            }
            if (!byKeyword) {
                byKeyword.emplace();
                for (int i = 0; Entry* other = section->GetEntry(i); ++i)
                    (*byKeyword)[ToUpper(other->GetKeyword())].entries.push_back(other);
            }
            auto same = byKeyword->find(ToUpper(entry->GetKeyword()));
            if (same == byKeyword->end())
                continue;
            SameKeyword& list = same->second;
            while (list.next < list.entries.size() && list.entries[list.next]->m_nLine != 0)
                ++list.next;
            if (list.next < list.entries.size())
                list.entries[list.next]->m_nLine = row.line;
        }
    }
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
    if (!parser.ReadFile(path)) {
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
    // The bytes are hashed from the file once more (the reader keeps no copy of them); still
    // the same size and time, they are taken for the bytes read.
    const DiskStamp after = DiskStamp::WithHashOf(path);
    doc->m_diskStamp = after.SameTimes(before) ? after : before;
    host.SetTitle(*doc, doc->TitleText());
    // The history starts empty at the file as read: the repairs made while reading are no steps.
    doc->History().Clear(true);
    doc->SetModifiedFlag(false);
    host.AddRecentFile(path);
    host.AddOpenDocument(*doc);
    return doc;
}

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
    if (!doc->LoadFromParser(&parser, header.path))
        return nullptr;
    doc->m_knownNetworkType = NetworkType::Unknown;
    doc->m_strEDSName = name;
    doc->m_strEDSPath = header.path;
    doc->m_diskStamp = header.disk;
    host.SetTitle(*doc, doc->TitleText());
    // What was kept was never saved: the history starts empty, with no point that matches the
    // file (undoing later edits leaves the document modified), and the mark shows.
    doc->History().Clear(false);
    doc->SetModifiedFlag(true);
    host.AddOpenDocument(*doc);
    return doc;
}
