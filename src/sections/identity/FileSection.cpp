/*
 * Reads, makes, changes and writes the [File] section around its one FileEntry. Parse fills a
 * fresh entry keyword by keyword and adds it to the section only when the reading has succeeded,
 * while MakeKeywordEntry builds the entry of a new file from defaults and the host's clock. Both
 * also set the document's description, which repeats DescText. The methods for the CRC and the
 * modification time work on the entry in place and give false or an empty text when there is none.
 */
#include "sections/identity/FileSection.h"

#include "model/EDSDocument.h"
#include "document/KeywordRows.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/identity/FileEntry.h"
#include "TarnoVersion.h"

#include <fmt/compile.h>

#include <ctime>
#include <optional>

namespace {

using KeywordLines::Unquote;
using KeywordLines::WriteLine;

constexpr const char* kSection = "File";
constexpr const char* kGeneratedHeader = "$ TARNO Version " TARNO_VERSION " Generated Electronic Data Sheet\n\n";
// The column of the opening quote of DescText and of HomeURL, under which continued pieces of
// the value line up.
constexpr int kDescTextQuoteColumn = 19;
// Both columns count from zero: eight blanks and "HomeURL = " put 18 characters before the quote,
// and "DescText = " is one longer, which makes 19. They must change together with the formats in
// WriteKeywords.
constexpr int kHomeURLQuoteColumn = 18;

// The index of a word is the number kept in m_nExclude, so the order must stay: WriteKeywords uses
// that number to find the word again.
constexpr std::array<const char*, 3> kExcludeWords = {"NONE", "WRITE", "READ_WRITE"};

int ExcludeValue(std::string_view text)
{
    // The table is in upper case, so the text is raised before it is compared: "Read_Write" gives
    // 2.
    std::string upper = ToUpper(text);
    for (size_t i = 0; i < kExcludeWords.size(); ++i)
        if (upper == kExcludeWords[i])
            return static_cast<int>(i);
    return -1;
}

}  // namespace

FileSection::FileSection(EDSDocument& document) : KeywordEntrySection(document)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindFile, document);
    m_strSectionKeyword = kSection;
}

std::unique_ptr<FileEntry> FileSection::MakeKeywordEntry()
{
    // The entry of a new file: its description is the document's, as a read one's is.
    auto entry = std::make_unique<FileEntry>();
    // A clock that cannot be read leaves the dates empty; the check asks for them.
    if (const std::optional<std::tm> now = GetHost().LocalNow()) {
        // One reading of the clock serves both fields, so the date and the time belong to the same
        // moment, even around midnight.
        entry->m_strCreateDate = FileEntry::DateText(*now);
        entry->m_strCreateTime = FileEntry::TimeText(*now);
    }
    GetDocument().m_strDescription = entry->m_strDescText;
    return entry;
}

bool FileSection::SetEDSFileCRC(const std::string& crc)
{
    FileEntry* entry = GetFileEntry();
    if (!entry)
        return false;
    entry->m_strEDSFileCRC = crc;
    return true;
}

std::string FileSection::GetEDSFileCRC() const
{
    const FileEntry* entry = GetFileEntry();
    // An empty text can mean that there is no entry or that the entry has no CRC.
    return entry ? entry->m_strEDSFileCRC : std::string();
}

bool FileSection::LacksModificationTime() const
{
    const FileEntry* entry = GetFileEntry();
    // One filled half is enough for false, so a half-filled pair does not count as lacking here;
    // FileEntry::Validate logs it as an error.
    return entry && entry->m_strModDate.empty() && entry->m_strModTime.empty();
}

bool FileSection::SetModificationTime(const std::tm& now)
{
    FileEntry* entry = GetFileEntry();
    if (!entry)
        return false;
    // Replaces both values, whatever they held, so the pair is complete, as WriteKeywords needs it
    // to be.
    entry->m_strModDate = FileEntry::DateText(now);
    entry->m_strModTime = FileEntry::TimeText(now);
    return true;
}

bool FileSection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    Host& host = GetHost();
    // A keyword the file lacks leaves its value empty; the check asks for it.
    auto entry = std::make_unique<FileEntry>(FileEntry::Empty{});
    GetKeywordComments(parser, kSection, &entry->m_headerComments.before, &entry->m_headerComments.behind);

    // Shows the text and gives false, so that a case can refuse the file in one return statement.
    // Parse then gives false as well, and the partly filled entry is dropped with its pointer.
    auto stop = [&](const std::string& text) {
        host.ShowMessage(text);
        return false;
    };
    bool read = ReadKeywords(parser, FK_Count, [&](const KeywordRow& row, FileKeyword known) {
        const std::string& keyword = row.keyword;
        // Built only for a message.
        auto prefix = [&] { return "[File] - " + keyword; };
        // Only the first field is used below, so further ones are lost after this message, but the
        // reading goes on.
        if (row.fields.GetCount() > 1)
            host.ShowMessage(prefix() + " - Too many fields. They will be removed.");
        const std::string_view value = row.fields.GetText(1);
        auto quotesMissing = [&] {
            return prefix() + " - Field value has wrong data type (enclosing double quotes are missing).";
        };

        switch (known) {
        case FK_DescText:
            if (!Unquote(value, entry->m_strDescText))
                return stop(quotesMissing());
            break;
        case FK_HomeURL:
            if (!Unquote(value, entry->m_strHomeURL))
                return stop(quotesMissing());
            // Returns before the comments are stored at the end of the callback, so the keyword's
            // comments are dropped along with it.
            if (entry->m_strHomeURL.empty()) {
                host.ShowMessage("WARNING: [File] - HomeURL - This optional Entry (with its comments) has been removed "
                                 "from the EDS,\nas no Home URL is specified.");
                return true;
            }
            break;
        case FK_Exclude:
            entry->m_comments[known] = row.JoinedComments();
            // An unknown word gives -1, which is also the mark for an absent keyword. It must be
            // refused here, or it would later pass as a file without Exclude.
            entry->m_nExclude = ExcludeValue(value);
            if (entry->m_nExclude < 0)
                return stop("Unknown Field Keyword in [File]:\n\n" + keyword + " = " + std::string(value) + ";");
            return true;
        case FK_CreateDate:
            // Dates, times and the revision are taken as written. FileEntry::Validate judges their
            // form, so a malformed date does not stop the reading.
            entry->m_strCreateDate = value;
            break;
        case FK_CreateTime:
            entry->m_strCreateTime = value;
            break;
        case FK_ModDate:
            entry->m_strModDate = value;
            break;
        case FK_ModTime:
            entry->m_strModTime = value;
            break;
        case FK_Revision:
            entry->m_strRevision = value;
            break;
        case FK_EDSFileCRC:
            entry->m_strEDSFileCRC = value;
            break;
        default:
            break;
        }
        entry->m_comments[known] = row.JoinedComments();
        return true;
    });
    if (!read)
        return false;

    // Copied before the move, as entry is null after it. The document receives the text only at
    // the end, so a refused file leaves its description as it was.
    std::string description = entry->m_strDescText;
    AddEntry(std::move(entry), nullptr);
    GetDocument().m_strDescription = description;
    return true;
}

void FileSection::DumpEDS(TextWriter* file)
{
    if (!file)
        return;
    file->Write(kGeneratedHeader);
    KeywordEntrySection::DumpEDS(file);
}

void FileSection::WriteKeywords(TextWriter* file, const FileEntry& entry)
{
    // Joins a finished line with the comments kept for its keyword; a keyword that is not written
    // therefore takes its comments with it.
    auto line = [&](FileKeyword keyword, const std::string& text) {
        const CommentPair& comments = entry.m_comments[keyword];
        WriteLine(file, comments.before, text, comments.behind);
    };
    line(FK_DescText, fmt::format(FMT_COMPILE("        DescText = \"{}\";"),
                                   Section::EscapeForWrite(entry.m_strDescText, kDescTextQuoteColumn)));
    // Required keywords are written even when they are empty: a missing creation date gives
    // "CreateDate = ;".
    line(FK_CreateDate, fmt::format(FMT_COMPILE("        CreateDate = {};"), entry.m_strCreateDate));
    line(FK_CreateTime, fmt::format(FMT_COMPILE("        CreateTime = {};"), entry.m_strCreateTime));
    // A modification is written only as the pair of date and time.
    if (!entry.m_strModDate.empty() && !entry.m_strModTime.empty()) {
        // With ModDate alone filled, neither line is written, so the lone date is absent from the
        // written file.
        line(FK_ModDate, fmt::format(FMT_COMPILE("        ModDate = {};"), entry.m_strModDate));
        line(FK_ModTime, fmt::format(FMT_COMPILE("        ModTime = {};"), entry.m_strModTime));
    }
    line(FK_Revision, fmt::format(FMT_COMPILE("        Revision = {};"), entry.m_strRevision));
    // An empty URL gives no line, in step with Parse, which removes such a keyword.
    if (!entry.m_strHomeURL.empty())
        line(FK_HomeURL, fmt::format(FMT_COMPILE("        HomeURL = \"{}\";"),
                                      Section::EscapeForWrite(entry.m_strHomeURL, kHomeURLQuoteColumn)));
    // The mark -1 gives no line, and the upper bound keeps the index within the table.
    if (entry.m_nExclude >= 0 && entry.m_nExclude < static_cast<int>(kExcludeWords.size()))
        line(FK_Exclude, fmt::format(FMT_COMPILE("        Exclude = {};"), kExcludeWords[static_cast<size_t>(entry.m_nExclude)]));
    // The CRC belongs to a Safety EDS alone.
    if (GetDocument().m_bSafety)
        line(FK_EDSFileCRC, fmt::format(FMT_COMPILE("        EDSFileCRC = {};"), entry.m_strEDSFileCRC));
}

std::unique_ptr<ItemState> FileSection::SaveState() const
{
    return SaveItemState(*this);
}

void FileSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state);
}
