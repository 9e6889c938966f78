#include "model/CErrorLog.h"

#include "model/Host.h"
#include "model/TextWriter.h"

#include <ctime>
#include <filesystem>
#include <fstream>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace {

constexpr const char* kLogFileName = "TARNO.log";

// Writes bytes over the file at path. A file cut to length zero and written anew is flushed to
// disk as it is closed by several file systems (they take it for a file being replaced), which
// made the log file most of the cost of checking a small EDS; a file written over from its
// start and then cut to its new length stays in the cache like any other write. A new file is
// simply written. False when the bytes could not be written.
bool OverwriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::fstream present(path, std::ios::in | std::ios::out | std::ios::binary);
    if (present) {
        present.seekg(0, std::ios::end);
        auto oldSize = static_cast<std::streamoff>(present.tellg());
        present.seekp(0);
        present.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        present.close();
        std::error_code error;
        if (present && oldSize > static_cast<std::streamoff>(bytes.size()))
            std::filesystem::resize_file(path, bytes.size(), error);
        if (present && !error)
            return true;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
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
    m_messages.push_back(std::move(message));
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
    std::string text = "TARNO Version 3.40.20261008 Generated Log File\n";
    text += date + ", " + time + "\n\n";
    text += "Verification of the EDS file results in the following errors and warnings:\n\n\n";
    for (const auto& message : m_messages) {
        // The dialog shows every record; the file only errors and warnings.
        if (message->m_nSeverity == ES_Error)
            text += "Error:   ";
        else if (message->m_nSeverity == ES_Warning)
            text += "Warning: ";
        else
            continue;
        text += message->m_strText + "\n";
    }
    return text;
}

bool CErrorLog::WriteLogFile(const std::string& /*documentName*/, std::string& logPath, Host& host,
                             const std::string& directory) const
{
    // A path left over from an earlier write must not pass for this one.
    logPath.clear();

    std::string date;
    std::string time;
    try {
        std::tm now = fmt::localtime(std::time(nullptr));
        date = fmt::format("{:%m-%d-%Y}", now);
        time = fmt::format("{:%H:%M:%S}", now);
    } catch (...) {
        // A clock that cannot be read leaves the date line empty; the messages still count.
    }

    TextWriter writer;
    writer.Write(FormatLogFile(date, time));

    std::filesystem::path path = directory.empty() ? std::filesystem::path(kLogFileName)
                                                   : std::filesystem::path(directory) / kLogFileName;
    if (!OverwriteFile(path, writer.Data())) {
        host.ShowError("Error opening log file for write", 0);
        return false;
    }

    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    logPath = error ? path.string() : full.string();
    return true;
}
