#include "model/CErrorLog.h"

#include "model/Entry.h"
#include "model/Host.h"
#include "model/Section.h"
#include "TarnoVersion.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/compile.h>
#include <fmt/format.h>

namespace {

// text with every line feed as CR LF, the line ends of the log file. lineFeeds is about how many
// there are: the room is made once for them.
std::string WithCrLf(std::string_view text, size_t lineFeeds)
{
    std::string bytes;
    bytes.reserve(text.size() + lineFeeds);
    const char* at = text.data();
    const char* const end = at + text.size();
    while (const void* found = std::memchr(at, '\n', static_cast<size_t>(end - at))) {
        const char* lineFeed = static_cast<const char*>(found);
        bytes.append(at, lineFeed).append("\r\n");
        at = lineFeed + 1;
    }
    bytes.append(at, end);
    return bytes;
}

constexpr const char* kLogFileName = "TARNO.log";

// Writes bytes over the file at path. A file cut to length zero and written anew is flushed to
// disk as it is closed by several file systems (they take it for a file being replaced), which
// made the log file most of the cost of checking a small EDS; a file written over from its
// start and then cut to its new length stays in the cache like any other write. A new file is
// created. The log goes to a shared place (the current folder): a link of its name is never
// followed, so the log cannot be planted onto another file, and a pipe or device of its name is
// refused instead of waited on. False when the bytes could not be written.
bool OverwriteFile(const std::string& path, const std::string& bytes)
{
    constexpr int kFlags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int file = open(path.c_str(), kFlags);
    if (file < 0 && errno == ENOENT)
        file = open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
    if (file < 0)
        return false;
    struct stat status {};
    bool written = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    for (size_t done = 0; written && done < bytes.size();) {
        ssize_t put = write(file, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        written = put > 0;
        if (written)
            done += static_cast<size_t>(put);
    }
    if (written && static_cast<uint64_t>(status.st_size) > bytes.size())
        written = ftruncate(file, static_cast<off_t>(bytes.size())) == 0;
    return close(file) == 0 && written;
}

} // namespace

void CErrorLog::AddMessage(int severity, const std::string& text, int code)
{
    // Experts asked to see errors only; the option is taken when the log is made.
    if (m_nOptionExpertMode != 0 && severity != ES_Error)
        return;
    auto message = std::make_unique<ErrorLogMessage>();
    message->m_nSeverity = severity;
    message->m_strText = text;
    message->m_nCode = code;
    if (m_pSection) {
        ErrorLocation& location = message->m_location;
        location.section = m_pSection->m_strSectionKeyword;
        location.line = m_pSection->m_nLine;
        // The entry that holds a section's own keywords ([File], an object class) is no keyword
        // of the file: its messages belong to the section.
        if (m_pEntry && m_pEntry->GetEntryKindValue() != EntryKindValue(EK_KeywordEntry)) {
            location.keyword = m_pEntry->GetKeyword();
            // An entry added since the file was read or saved has no line in it (one of the file
            // without a row of its own has its section's): the section's line would show
            // another item.
            location.line = m_pEntry->m_nLine;
        }
    }
    m_messages.push_back(std::move(message));
    m_items.push_back({m_pSection, m_pEntry});
}

CErrorLog::ItemScope::ItemScope(CErrorLog* log, const Section& section, const Entry* entry) : m_pLog(log)
{
    if (!m_pLog)
        return;
    m_pOuterSection = m_pLog->m_pSection;
    m_pOuterEntry = m_pLog->m_pEntry;
    m_pLog->m_pSection = &section;
    m_pLog->m_pEntry = entry;
}

CErrorLog::ItemScope::~ItemScope()
{
    if (!m_pLog)
        return;
    m_pLog->m_pSection = m_pOuterSection;
    m_pLog->m_pEntry = m_pOuterEntry;
}

CErrorLog::Item CErrorLog::ItemAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return {};
    return m_items[static_cast<size_t>(index)];
}

const ErrorLogMessage* CErrorLog::GetAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_messages.size()))
        return nullptr;
    return m_messages[static_cast<size_t>(index)].get();
}

int CErrorLog::GetCount(int severity) const
{
    if (severity == 3)
        return static_cast<int>(m_messages.size());
    int count = 0;
    for (const auto& message : m_messages)
        if (message->m_nSeverity == severity)
            ++count;
    return count;
}

int CErrorLog::ShowDialog(Host& host) const
{
    return host.ShowErrorDialog(*this);
}

std::string CErrorLog::FormatLogFile(const std::string& date, const std::string& time) const
{
    constexpr std::string_view kHead = "TARNO Version " TARNO_VERSION " Generated Log File\n";
    constexpr std::string_view kIntro = "Verification of the EDS file results in the following errors and warnings:\n\n\n";
    constexpr std::string_view kError = "Error:   ";
    constexpr std::string_view kWarning = "Warning: ";
    size_t size = kHead.size() + date.size() + time.size() + 4 + kIntro.size();
    for (const auto& message : m_messages)
        size += kWarning.size() + message->m_strText.size() + 1;
    std::string text;
    text.reserve(size);
    text += kHead;
    text += date;
    text += ", ";
    text += time;
    text += "\n\n";
    text += kIntro;
    for (const auto& message : m_messages) {
        // The dialog shows every record; the file only errors and warnings.
        if (message->m_nSeverity == ES_Error)
            text += kError;
        else if (message->m_nSeverity == ES_Warning)
            text += kWarning;
        else
            continue;
        text += message->m_strText;
        text += '\n';
    }
    return text;
}

bool CErrorLog::WriteLogFile(const std::string& /*documentName*/, std::string& logPath, Host& host,
                             const std::string& directory) const
{
    // A path left over from an earlier write must not pass for this one.
    logPath.clear();

    // The local date ("%m-%d-%Y") and time ("%H:%M:%S"); a clock that cannot be read leaves the
    // date line empty, and the messages still count.
    std::string date;
    std::string time;
    const std::time_t seconds = std::time(nullptr);
    std::tm now{};
    if (localtime_r(&seconds, &now)) {
        date = fmt::format(FMT_COMPILE("{:02}-{:02}-{:04}"), now.tm_mon + 1, now.tm_mday, now.tm_year + 1900);
        time = fmt::format(FMT_COMPILE("{:02}:{:02}:{:02}"), now.tm_hour, now.tm_min, now.tm_sec);
    }

    std::string path = directory;
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += kLogFileName;
    // The file has CR LF line ends, a message's own line breaks included.
    // A line per message and the six of the head; a message's own line breaks are rare.
    if (!OverwriteFile(path, WithCrLf(FormatLogFile(date, time), m_messages.size() + 6))) {
        host.ShowError("Error opening log file for write", 0);
        return false;
    }

    if (path.front() == '/') {
        logPath = std::move(path);
        return true;
    }
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    logPath = error ? path : full.string();
    return true;
}
