/*
 * Builds, copies and checks the [File] entry and saves its state. Validate passes the text fields
 * to small helpers, which choose between the value checker and a fixed message, and each finding
 * is logged behind the section and keyword name. Copying and state saving work on the
 * FileEntryValues part as a whole instead of field by field.
 */
#include "sections/identity/FileEntry.h"

#include "model/CErrorLog.h"
#include "model/DataTypes.h"
#include "model/EntryWord.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"

#include <fmt/chrono.h>

#include <ctime>

namespace {

// Indexed by FileKeyword, so the names must stand in the order of that enum. A name left out at
// the end would leave a null pointer in the table.
constexpr std::array<const char*, FK_Count> kKeywordNames = {
    "DescText", "CreateDate", "CreateTime", "ModDate", "ModTime", "Revision", "HomeURL", "Exclude", "EDSFileCRC",
};

// Type codes of the value checker for the text formats of [File].
constexpr CheckTypeCode kString = CipType::kSTRING;
constexpr CheckTypeCode kDate = 0xF0;
constexpr CheckTypeCode kTime = 0xF1;
constexpr CheckTypeCode kRevision = 0xF2;

// Logs the checker's finding on value behind "[File] - keyword - ".
void CheckValue(CErrorLog& log, FileKeyword keyword, const std::string& value, CheckTypeCode type)
{
    std::string message;
    // A negative severity means there is nothing to log.
    int severity = EDSItem::CheckFieldValue(value, type, message);
    if (severity >= 0)
        log.AddMessage(severity, std::string("[File] - ") + kKeywordNames[keyword] + " - " + message, 0);
}

void Report(CErrorLog& log, int severity, FileKeyword keyword, const char* text)
{
    log.AddMessage(severity, std::string("[File] - ") + kKeywordNames[keyword] + " - " + text, 0);
}

// A required value: missing, or checked as its type.
void CheckRequired(CErrorLog& log, FileKeyword keyword, const std::string& value, CheckTypeCode type)
{
    if (value.empty())
        Report(log, ES_Error, keyword, "This required field is empty.");
    else
        CheckValue(log, keyword, value, type);
}

// ModDate and ModTime come as a pair: both empty is a warning, one of them an error.
void CheckModification(CErrorLog& log, FileKeyword keyword, const std::string& value, const std::string& partner,
                       CheckTypeCode type, const char* missingText)
{
    // Validate calls this once for each half of the pair, with value and partner swapped. With
    // ModDate filled and ModTime empty, the first call only checks the date, and the second logs
    // the error under ModTime.
    if (!value.empty()) {
        CheckValue(log, keyword, value, type);
        return;
    }
    if (partner.empty())
        Report(log, ES_Warning, keyword, "This field must be filled in if the EDS has been modified.");
    else
        Report(log, ES_Error, keyword, missingText);
}

}  // namespace

FileEntry::FileEntry(Empty)
{
    m_dwKind = EntryWord(EK_KeywordEntry, kSectionKindFile);
    m_strKeywordStem = "File";
}

// Delegates first, so the kind and the stem are set in one place for both ways of making an entry.
FileEntry::FileEntry() : FileEntry(Empty{})
{
    m_strDescText = "New Description";
    m_strRevision = "1.0";
}

std::string FileEntry::DateText(const std::tm& moment)
{
    // 4 March 2024 gives "03-04-2024": the month comes first, and each part is padded with zeros.
    return fmt::format("{:%m-%d-%Y}", moment);
}

std::string FileEntry::TimeText(const std::tm& moment)
{
    // Hours run from 00 to 23, so five past two in the afternoon gives "14:05:00".
    return fmt::format("{:%H:%M:%S}", moment);
}

const char* FileEntry::KeywordName(FileKeyword keyword)
{
    // FK_Count and numbers outside the enum give an empty text instead of reading past the table.
    return keyword >= 0 && keyword < FK_Count ? kKeywordNames[keyword] : "";
}

void FileEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* entry = dynamic_cast<const FileEntry*>(source);
    // The cast gives null for a null source as well as for another type of item; this entry then
    // stays as it was.
    if (!entry)
        return;
    Entry::Copy(source, doc);
    // Assigns the values part alone; what the Entry base holds is left to the call above.
    FileEntryValues::operator=(*entry);
}

void FileEntry::Validate(CErrorLog* log, EDSDocument* /*doc*/)
{
    if (!log)
        return;
    CheckValue(*log, FK_DescText, m_strDescText, kString);
    CheckRequired(*log, FK_CreateDate, m_strCreateDate, kDate);
    CheckRequired(*log, FK_CreateTime, m_strCreateTime, kTime);
    CheckModification(*log, FK_ModDate, m_strModDate, m_strModTime, kDate,
                      "This conditional field must be filled in, as ModTime exists.");
    CheckModification(*log, FK_ModTime, m_strModTime, m_strModDate, kTime,
                      "This conditional field must be filled in, as ModDate exists.");
    CheckRequired(*log, FK_Revision, m_strRevision, kRevision);
    CheckValue(*log, FK_HomeURL, m_strHomeURL, kString);
    // The search ignores case and position, so ".ico" in the middle of the URL gives the warning
    // too.
    if (FindNoCase(m_strHomeURL, ".ICO") != std::string::npos)
        Report(*log, ES_Warning, FK_HomeURL, "Should the .ICO be in the Device section, Icon?");
}

std::unique_ptr<ItemState> FileEntry::SaveState() const
{
    return SaveItemState<FileEntryValues>(*this);
}

void FileEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<FileEntryValues>(*this, state);
}
