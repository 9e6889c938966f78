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
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) {
        file.write(writer.Data().data(), static_cast<std::streamsize>(writer.Data().size()));
        file.close();
    }
    if (!file) {
        host.ShowError("Error opening log file for write", 0);
        return false;
    }

    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    logPath = error ? path.string() : full.string();
    return true;
}
