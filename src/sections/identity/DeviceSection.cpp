/*
 * Reads the [Device] section into a single DeviceEntry and writes that entry back as keyword
 * lines. Parse fills a fresh entry row by row and hands it to the section only when every row was
 * taken, so a refused file adds no half-read entry. Status assemblies are resolved during that
 * reading, which needs the [Assembly] section to be in the document already. Writing goes through
 * DeviceWriter, which fixes the order of the keywords and leaves out optional ones without a
 * value. Most range checks are left to DeviceEntry::Validate; Parse stops on values of the wrong
 * form.
 */
#include "sections/identity/DeviceSection.h"

#include "model/EDSDocument.h"
#include "document/KeywordRows.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/identity/DeviceEntry.h"

#include <fmt/compile.h>
#include <fmt/printf.h>

namespace {

using KeywordLines::kFieldIndent;
using KeywordLines::Unquote;
using KeywordLines::WriteLine;

constexpr const char* kSection = "Device";
// Has to stay equal to the constant of the same name in DeviceEntry.cpp, which decides when the
// HART names are checked. The writer tests the product type alone, without the network type.
constexpr int32_t kHARTProductType = 263;
// Icon contents are written in quoted pieces of this many Base64 characters.
constexpr int kIconContentsWidth = 60;

int FieldLimit(DeviceKeyword keyword)
{
    // Fields past the limit bring a message and are not read by Parse, so they are gone at the
    // next write. DNetQC with three fields loses the third.
    switch (keyword) {
    case DK_DNetQC:
        return 2;
    case DK_ModbusIdentityInfo:
        return 3;
    default:
        return 1;
    }
}

// The box of an optional keyword that is dropped because its value is empty.
std::string RemovedText(DeviceKeyword keyword)
{
    // The keywords with a reason are the ones Parse passes in. A further optional keyword needs a
    // case here, or its message ends after "as".
    const char* reason = "";
    switch (keyword) {
    case DK_Catalog:
        reason = "no Catalog Number is specified.";
        break;
    case DK_Icon:
        reason = "no Icon File Name is specified.";
        break;
    case DK_IconContents:
        reason = "no IconContents exist.";
        break;
    case DK_DNetQC:
        reason = "no type of Quick Connect supported by this device is specified.";
        break;
    default:
        break;
    }
    return std::string("WARNING: [Device] - ") + DeviceEntry::KeywordName(keyword) +
           " - This optional Entry (with its comments) has been removed from the EDS,\nas " + reason;
}

// The integer keywords and where their values go.
int32_t* IntegerValue(DeviceEntry& entry, DeviceKeyword keyword)
{
    // Null tells Parse that the keyword is not an integer one, and it goes on to QuotedValue and
    // then to its own switch. The pointer leads into entry and is good only as long as entry
    // lives.
    switch (keyword) {
    case DK_VendCode:
        return &entry.m_nVendCode;
    case DK_ProdType:
        return &entry.m_nProdType;
    case DK_ProdCode:
        return &entry.m_nProdCode;
    case DK_MajRev:
        return &entry.m_nMajRev;
    case DK_MinRev:
        return &entry.m_nMinRev;
    default:
        return nullptr;
    }
}

// The quoted text keywords and where their values go.
std::string* QuotedValue(DeviceEntry& entry, DeviceKeyword keyword)
{
    // Covers texts that fill a single field. ModbusIdentityInfo is quoted too but has three
    // fields, so the switch in Parse reads it.
    switch (keyword) {
    case DK_VendName:
        return &entry.m_strVendName;
    case DK_ProdTypeStr:
        return &entry.m_strProdTypeStr;
    case DK_ProdName:
        return &entry.m_strProdName;
    case DK_Catalog:
        return &entry.m_strCatalog;
    case DK_Icon:
        return &entry.m_strIcon;
    case DK_IconContents:
        return &entry.m_strIconContents;
    case DK_HARTManufacturerName:
        return &entry.m_strHARTManufacturerName;
    case DK_HARTPrivateLabelName:
        return &entry.m_strHARTPrivateLabelName;
    default:
        return nullptr;
    }
}

// Writes the keywords of a DeviceEntry in their order.
class DeviceWriter {
public:
    // Keeps the file and the entry without owning them; both must outlive the writer.
    DeviceWriter(TextWriter* file, const DeviceEntry& entry) : m_file(file), m_entry(entry) {}

    void Write()
    {
        const DeviceEntry& e = m_entry;
        Line(DK_VendCode, fmt::format(FMT_COMPILE("        VendCode = {};"), e.m_nVendCode));
        // The number passed to Escaped is the column of the opening quote, counted from 0: 8
        // blanks, 8 letters of VendName and 3 characters of " = " give 19. ProdTypeStr has 11
        // letters and so gets 22. A changed indent or keyword needs a new number.
        Line(DK_VendName, fmt::format(FMT_COMPILE("        VendName = \"{}\";"), Escaped(e.m_strVendName, 19)));
        Line(DK_ProdType, fmt::format(FMT_COMPILE("        ProdType = {};"), e.m_nProdType));
        // The placeholder is written as an empty text. The conditional yields a temporary string
        // in both cases, which the reference keeps alive to the end of the function.
        const std::string& typeName = e.m_strProdTypeStr == "<Not Specified>" ? std::string() : e.m_strProdTypeStr;
        Line(DK_ProdTypeStr, fmt::format(FMT_COMPILE("        ProdTypeStr = \"{}\";"), Escaped(typeName, 22)));
        if (!e.m_strApplicationProfilesAssembly.empty())
            Line(DK_ApplicationProfilesAssembly,
                 fmt::format(FMT_COMPILE("        ApplicationProfilesAssembly = {};"), e.m_strApplicationProfilesAssembly));
        Line(DK_ProdCode, fmt::format(FMT_COMPILE("        ProdCode = {};"), e.m_nProdCode));
        // The length is kept for the case below in which MinRev has no line and its trailing
        // comment goes behind MajRev.
        int majRevLength = Line(DK_MajRev, fmt::format(FMT_COMPILE("        MajRev = {};"), e.m_nMajRev));
        // -1 is the one value that leaves the line out. The 0 that Parse sets for a lacking
        // keyword is written as a value.
        if (e.m_nMinRev != -1) {
            Line(DK_MinRev, fmt::format(FMT_COMPILE("        MinRev = {};"), e.m_nMinRev));
        } else {
            // Its comments stay, placed as if the line followed MajRev.
            const CommentPair& comments = e.m_comments[DK_MinRev];
            Section::WriteComment(0, KeywordLines::kKeywordCommentIndent, comments.before, m_file);
            Section::WriteComment(majRevLength, KeywordLines::kCommentBehindColumn, comments.behind, m_file);
        }
        Line(DK_ProdName, fmt::format(FMT_COMPILE("        ProdName = \"{}\";"), Escaped(e.m_strProdName, 19)));
        StatusAssemblyLine(1, DK_DeviceStatusAssembly);
        StatusAssemblyLine(2, DK_DeviceStatusAssembly2);
        if (!e.m_strCatalog.empty())
            Line(DK_Catalog, fmt::format(FMT_COMPILE("        Catalog = \"{}\";"), Escaped(e.m_strCatalog, 18)));
        if (!e.m_strIcon.empty())
            Line(DK_Icon, fmt::format(FMT_COMPILE("        Icon = \"{}\";"), Escaped(e.m_strIcon, 15)));
        if (!e.m_strIconContents.empty())
            IconContents();
        if (e.m_nExcludeFromAdapterRackConnection != -1)
            Line(DK_ExcludeFromAdapterRackConnection,
                 std::string("        ExcludeFromAdapterRackConnection = ") +
                     (e.m_nExcludeFromAdapterRackConnection == 1 ? "Yes;" : "No;"));
        // Flags of 0 drop the whole keyword, with its time and its comments.
        if (e.m_nDNetQCFlags != 0)
            DNetQC();
        // Depends on the flag and not on the texts, so empty fields are written as empty quotes
        // and keep their positions.
        if (e.m_bModbusIdentityInfo)
            ModbusIdentityInfo();
        // The manufacturer name is written even when empty, since Validate requires it for this
        // product type in a Generic document; the private label name is optional and is left out
        // when empty.
        if (e.m_nProdType == kHARTProductType) {
            Line(DK_HARTManufacturerName,
                 fmt::format(FMT_COMPILE("        HARTManufacturerName = \"{}\";"), Escaped(e.m_strHARTManufacturerName, 31)));
            if (!e.m_strHARTPrivateLabelName.empty())
                Line(DK_HARTPrivateLabelName,
                     fmt::format(FMT_COMPILE("        HARTPrivateLabelName = \"{}\";"), Escaped(e.m_strHARTPrivateLabelName, 31)));
        }
    }

private:
    static std::string Escaped(const std::string& text, int quoteColumn)
    {
        return Section::EscapeForWrite(text, quoteColumn);
    }

    // For keywords whose value stands on the same line. The result is the length of the line
    // written, which Write needs for MajRev.
    int Line(DeviceKeyword keyword, const std::string& line)
    {
        const CommentPair& comments = m_entry.m_comments[keyword];
        return WriteLine(m_file, comments.before, line, comments.behind);
    }

    // The keyword line of a keyword written over several lines; the comment behind it at
    // behindColumn.
    void KeywordLine(DeviceKeyword keyword, const std::string& line, int behindColumn)
    {
        const CommentPair& comments = m_entry.m_comments[keyword];
        WriteLine(m_file, comments.before, line, comments.behind, KeywordLines::kKeywordCommentIndent, behindColumn);
    }

    // Field comments are indented like the field itself, unlike those of KeywordLine, which line
    // up with the keywords.
    void FieldLine(const CommentPair& comments, const std::string& line, int behindColumn)
    {
        WriteLine(m_file, comments.before, line, comments.behind, kFieldIndent, behindColumn);
    }

    void StatusAssemblyLine(int which, DeviceKeyword keyword)
    {
        const StatusAssembly& status = m_entry.GetStatusAssembly(which);
        if (!status.present)
            return;
        std::string name = DeviceEntry::KeywordName(keyword);
        // A present keyword without a reference is written with an empty value, so that it is not
        // lost and its comments stay with it. The number is asked for at this moment and follows
        // any renumbering of the assembly.
        if (status.assembly)
            Line(keyword, fmt::format(FMT_COMPILE("        {} = {};"), name, m_entry.GetStatusAssemblyNumber(which)));
        else
            Line(keyword, fmt::format(FMT_COMPILE("        {} = ;"), name));
    }

    void IconContents()
    {
        // The column for the trailing comment lies beyond the end of the keyword line: this line
        // is 22 characters long and its comment goes to 32. DNetQC (16 long, 24) and
        // ModbusIdentityInfo (28 long, 40) follow the same rule.
        KeywordLine(DK_IconContents, "        IconContents =", 32);
        // The semicolon is added before the length is measured, so the trailing comment is placed
        // with it counted in.
        std::string pieces = Section::WrapText(m_entry.m_strIconContents, kFieldIndent, kIconContentsWidth) + ";";
        size_t lastLine = pieces.rfind('\n');
        const CommentPair& comments = m_entry.m_iconContentsValueComments;
        Section::WriteComment(0, kFieldIndent, comments.before, m_file);
        m_file->Write(pieces);
        // Only the part after the last line break counts for the comment column. For "abc\ndefg;"
        // the size is 9 and the break is at 3, which gives 9 - 3 - 1 = 5. A text of a single line
        // counts whole.
        int length = static_cast<int>(lastLine == std::string::npos ? pieces.size() : pieces.size() - lastLine - 1);
        Section::WriteComment(length, 80, comments.behind, m_file);
    }

    void DNetQC()
    {
        KeywordLine(DK_DNetQC, "        DNetQC =", 24);
        // The flags are padded to four hex digits, so 3 is written as 0x0003. The time in the
        // second field goes out exactly as read or typed, and an empty one leaves just the
        // semicolon.
        FieldLine(m_entry.m_dnetQCFieldComments[0], fmt::format(FMT_COMPILE("                0x{:04X},"), m_entry.m_nDNetQCFlags),
                  32);
        FieldLine(m_entry.m_dnetQCFieldComments[1], fmt::format(FMT_COMPILE("                {};"), m_entry.m_strDNetQCTime), 32);
    }

    void ModbusIdentityInfo()
    {
        KeywordLine(DK_ModbusIdentityInfo, "        ModbusIdentityInfo =", 40);
        for (size_t i = 0; i < m_entry.m_modbusIdentity.size(); ++i) {
            // A comma separates the fields and the last one closes the keyword with a semicolon.
            const char* end = i + 1 < m_entry.m_modbusIdentity.size() ? "," : ";";
            FieldLine(m_entry.m_modbusFieldComments[i],
                      fmt::format(FMT_COMPILE("                \"{}\"{}"), Escaped(m_entry.m_modbusIdentity[i], kFieldIndent), end),
                      32);
        }
    }

    TextWriter* m_file;
    const DeviceEntry& m_entry;
};

}  // namespace

DeviceSection::DeviceSection(EDSDocument& document) : KeywordEntrySection(document)
{
    // The kind word is taken from the registry for this document rather than set as a constant,
    // since it can depend on the document.
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindDevice, document);
    m_strSectionKeyword = kSection;
}

std::unique_ptr<DeviceEntry> DeviceSection::MakeKeywordEntry()
{
    // The entry starts with the defaults of a new device; Parse does not use this method but
    // builds its own and clears those defaults.
    return std::make_unique<DeviceEntry>();
}

void DeviceSection::WriteKeywords(TextWriter* file, const DeviceEntry& entry)
{
    DeviceWriter(file, entry).Write();
}

int DeviceSection::GetVendorCode() const
{
    const DeviceEntry* entry = GetDeviceEntry();
    // 0 stands for a missing entry as well as for a vendor code that is not set, as in a new
    // device.
    return entry ? entry->m_nVendCode : 0;
}

std::string DeviceSection::GetDefaultFileName() const
{
    const DeviceEntry* entry = GetDeviceEntry();
    if (!entry)
        return std::string();
    auto u32 = [](int32_t value) { return static_cast<uint32_t>(value); };
    // Four numbers in hex followed by a fixed 00. Vendor 1, type 43, product 1 and major revision
    // 1 give 0001002B00010100.eds. The widths are minimums, so a value above 65535 makes the name
    // longer. MinRev has no part in it.
    return fmt::sprintf("%04X%04X%04X%02X00.eds", u32(entry->m_nVendCode), u32(entry->m_nProdType),
                        u32(entry->m_nProdCode), u32(entry->m_nMajRev));
}

Entry* DeviceSection::FindStatusAssembly(Section* assembly, uint32_t n)
{
    if (!assembly)
        return nullptr;
    // AssemN and AssemExaN share one number space: the Assem entry of kind Normal and N n, never
    // a ProxyAssem, ProxiedAssem or vendor-specific entry.
    if (Entry* entry = assembly->FindEntry(EntryKindValue(EK_Normal), static_cast<int>(n)))
        return entry;
    // A section kept whole keeps AssemN or AssemExaN as read: that keyword stands in, and the
    // reference must survive.
    for (const char* stem : {"Assem", "AssemExa"}) {
        // For n = 5 this asks for Assem5 and then AssemExa5. A hit counts only if the section says
        // it stands in, so an ordinary entry that the first search did not accept is not taken by
        // its name.
        Entry* entry = assembly->FindReferencedEntry(fmt::sprintf("%s%u", stem, n));
        if (assembly->StandsIn(entry))
            return entry;
    }
    return nullptr;
}

bool DeviceSection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    Host& host = GetHost();
    auto entry = std::make_unique<DeviceEntry>();
    // A keyword the file lacks leaves 0 or an empty text; the check asks for it.
    entry->m_nVendCode = 0;
    // Overwrites the defaults of the constructor. Otherwise a file without ProdType would pass as
    // type 43, "Generic Device", and the lack would go unnoticed.
    entry->m_nProdType = 0;
    entry->m_nProdCode = 0;
    entry->m_nMajRev = 0;
    entry->m_nMinRev = 0;
    entry->m_strProdTypeStr.clear();
    entry->m_strProdName.clear();
    // Looked up once, before the rows. If [Assembly] is not in the document at this point, the
    // status assembly keywords lose their references, with a message.
    Section* assembly = GetDocument().FindSection(kSectionKindAssembly, 0);
    GetKeywordComments(parser, kSection, &entry->m_headerComments.before, &entry->m_headerComments.behind);

    // Shows the reason and returns false, which as the result of the row function ends the
    // reading. Problems that can be mended use ShowMessage alone and go on.
    auto stop = [&](const std::string& text) {
        host.ShowMessage(text);
        return false;
    };
    bool read = ReadKeywords(parser, DK_Count, [&](const KeywordRow& row, DeviceKeyword known) {
        const std::string& keyword = row.keyword;
        // Built only for a message.
        auto prefix = [&] { return "[Device] - " + keyword; };
        const RowFields& f = row.fields;
        const std::string_view value = f.GetText(1);
        // Two views of the row's comments: the keyword's own for keywords written over several
        // lines, whose fields keep comments of their own, and the joined ones for keywords on a
        // single line, which have one CommentPair for everything.
        const CommentPair& keywordComments = row.comments;
        const CommentPair comments = row.JoinedComments();

        if (f.GetCount() > FieldLimit(known))
            host.ShowMessage(prefix() + " - Too many fields. They will be removed.");

        if (int32_t* number = IntegerValue(*entry, known)) {
            bool ok = true;
            uint32_t parsed = ParseUInt32(value, ok);
            // The form of the number is checked here and its range is not. A VendCode of 70000 is
            // stored, and Validate reports it.
            if (!ok)
                return stop(prefix() + " - Field value has wrong data type.");
            *number = static_cast<int32_t>(parsed);
            entry->m_comments[known] = comments;
            return true;
        }
        if (std::string* text = QuotedValue(*entry, known)) {
            if (!Unquote(value, *text))
                return stop(prefix() + " - Field value has wrong data type (enclosing double quotes are missing).");
            bool optional = known == DK_Catalog || known == DK_Icon || known == DK_IconContents;
            // Returns before the comments are stored, so they go with the keyword. An empty
            // VendName, ProdTypeStr or ProdName is kept instead, for Validate to report.
            if (optional && text->empty()) {
                host.ShowMessage(RemovedText(known));
                return true;
            }
            if (known == DK_IconContents) {
                entry->m_comments[known] = keywordComments;
                entry->m_iconContentsValueComments = f.TakeComments(1);
            } else {
                entry->m_comments[known] = comments;
            }
            return true;
        }

        switch (known) {
        case DK_ApplicationProfilesAssembly:
            // Kept as text without a look at its form; Validate trims it and checks that it is a
            // number other than 0.
            entry->m_strApplicationProfilesAssembly = value;
            entry->m_comments[known] = comments;
            break;
        case DK_ExcludeFromAdapterRackConnection: {
            entry->m_comments[known] = comments;
            std::string upper = ToUpper(value);
            // Upper and lower case are alike, but any other word refuses the whole section.
            if (upper != "YES" && upper != "NO")
                return stop("Unknown Field Keyword in [Device]:\n\n" + keyword + " = " + std::string(value) + ";");
            entry->m_nExcludeFromAdapterRackConnection = upper == "YES" ? 1 : 0;
            break;
        }
        case DK_DeviceStatusAssembly:
        case DK_DeviceStatusAssembly2: {
            int which = known == DK_DeviceStatusAssembly ? 1 : 2;
            // Set before the value is looked at, so the keyword survives each of the failures
            // below. It then has no reference, is written with an empty value and is reported by
            // Validate.
            entry->SetStatusAssemblyPresent(which, true);
            entry->m_comments[known] = comments;
            bool ok = true;
            uint32_t number = ParseUInt32(value, ok);
            if (!ok) {
                host.ShowMessage(prefix() + " - Field value has wrong data type. It has been deleted.");
                break;
            }
            // An empty value names no assembly; the keyword stays present and no search is made.
            if (Trim(value).empty())
                break;
            if (!assembly) {
                host.ShowMessage(prefix() + fmt::sprintf(" - Assem(Exa)%u cannot be referenced ([Assembly] section is "
                                                       "missing). It has been deleted.",
                                                       number));
                break;
            }
            Entry* referenced = FindStatusAssembly(assembly, number);
            if (!referenced) {
                host.ShowMessage(prefix() +
                                 fmt::sprintf(" - Assem(Exa)%u cannot be referenced. It has been deleted.", number));
                break;
            }
            entry->SetStatusAssembly(which, referenced, number, assembly->StandsIn(referenced));
            break;
        }
        case DK_DNetQC: {
            entry->m_comments[known] = keywordComments;
            entry->m_dnetQCFieldComments[0].before = f.GetCommentBefore(1);
            bool ok = true;
            uint32_t flags = ParseUInt32(value, ok);
            if (!ok)
                return stop(prefix() + " - Value of field 1 has wrong data type.");
            // The low 16 bits are kept: 0x10003 becomes 0x0003. The test for 0 comes after this
            // cut.
            entry->m_nDNetQCFlags = static_cast<uint16_t>(flags & 0xFFFF);
            // The message is all that happens here. The keyword disappears because the writer
            // skips flags of 0.
            if (entry->m_nDNetQCFlags == 0)
                host.ShowMessage(RemovedText(DK_DNetQC));
            entry->m_dnetQCFieldComments[0].behind = f.GetCommentAfter(1);
            // A DNetQC without the time reads the time as empty.
            entry->m_dnetQCFieldComments[1] = f.TakeComments(2);
            entry->m_strDNetQCTime = f.GetText(2);
            break;
        }
        case DK_ModbusIdentityInfo: {
            static constexpr const char* kFieldNames[] = {"Vendor Name: ", "Product Code: ", "Major Minor Revision: "};
            entry->m_bModbusIdentityInfo = true;
            entry->m_comments[known] = keywordComments;
            // Fields count from 1 and the arrays from 0. Fields that the file lacks stay empty and
            // are reported by Validate, and fields after the third are ignored.
            int count = std::min(f.GetCount(), 3);
            for (int k = 1; k <= count; ++k) {
                size_t i = static_cast<size_t>(k - 1);
                entry->m_modbusFieldComments[i] = f.TakeComments(k);
                if (!Unquote(f.GetText(k), entry->m_modbusIdentity[i]))
                    return stop(prefix() + " - " + kFieldNames[i] +
                                "Field value has wrong data type (enclosing double quotes are missing).");
            }
            break;
        }
        default:
            break;
        }
        return true;
    });
    // The entry is destroyed on this way out, and the section is left without it.
    if (!read)
        return false;
    // The section takes over the finished entry; the local pointer is empty afterwards.
    AddEntry(std::move(entry), nullptr);
    return true;
}

std::unique_ptr<ItemState> DeviceSection::SaveState() const
{
    // The section names no members of its own to save, unlike DeviceEntry with its status
    // assemblies. RestoreState must stay its mirror image.
    return SaveItemState(*this);
}

void DeviceSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state);
}
