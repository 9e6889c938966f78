/*
 * Collects output in memory and passes it to a sink in blocks, keeping the reason of the first
 * failure. OutputFile chooses the sink in Open: a descriptor for an existing target that is not a
 * regular file, otherwise a replacement file. The calls go Open, writing through Buffer, then
 * Commit, which alone reports whether the last bytes arrived.
 */
#include "OutputStream.h"

#include "model/FileReplacer.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kBufferSize = size_t{1} << 16;

}  // namespace

SinkBuffer::SinkBuffer(Sink sink) : m_sink(std::move(sink))
{
    m_buffer.reserve(kBufferSize);
}

SinkBuffer::~SinkBuffer()
{
    Drain();
}

bool SinkBuffer::Drain()
{
    // After a failure the bytes are dropped, so the buffer cannot grow while a caller goes on
    // writing.
    if (m_buffer.empty() || Failed()) {
        m_buffer.clear();
        return !Failed();
    }
    std::string reason;
    // Failed looks only at whether m_reason is empty, so a sink that gives no reason still needs a
    // text here.
    if (!m_sink(m_buffer, reason))
        m_reason = reason.empty() ? "write error" : reason;
    m_buffer.clear();
    return !Failed();
}

SinkBuffer::int_type SinkBuffer::overflow(int_type c)
{
    // An eof argument carries no character and only asks for a flush; not_eof turns it into a
    // value that means success.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return Drain() ? traits_type::not_eof(c) : traits_type::eof();
    m_buffer += traits_type::to_char_type(c);
    if (m_buffer.size() >= kBufferSize && !Drain())
        return traits_type::eof();
    return c;
}

std::streamsize SinkBuffer::xsputn(const char* bytes, std::streamsize count)
{
    if (Failed())
        return 0;
    m_buffer.append(bytes, static_cast<size_t>(count));
    if (m_buffer.size() >= kBufferSize && !Drain())
        return 0;
    return count;
}

int SinkBuffer::sync()
{
    return Drain() ? 0 : -1;
}

SinkBuffer::Sink DescriptorSink(int descriptor)
{
    return [descriptor](std::string_view bytes, std::string& reason) {
        // One write may take only part of the bytes, so the loop goes on with the rest. An
        // interrupted call is repeated, and a result of 0 counts as EIO instead of looping
        // forever.
        while (!bytes.empty()) {
            ssize_t written = write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                reason = std::generic_category().message(written < 0 ? errno : EIO);
                return false;
            }
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        return true;
    };
}

class OutputFile::Replacement : public FileReplacer {
public:
    using FileReplacer::FileReplacer;
};

OutputFile::OutputFile(std::string path) : m_path(std::move(path)) {}

OutputFile::~OutputFile()
{
    // Destroying the buffer drains it into the sink, so this must come before the descriptor is
    // closed.
    m_buffer.reset();
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool OutputFile::Open()
{
    struct stat status {};
    if (stat(m_path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (S_ISDIR(status.st_mode)) {
            m_reason = std::generic_category().message(EISDIR);
            return false;
        }
        m_descriptor = open(m_path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (m_descriptor < 0) {
            m_reason = std::generic_category().message(errno);
            return false;
        }
        m_buffer = std::make_unique<SinkBuffer>(DescriptorSink(m_descriptor));
        return true;
    }
    m_replacement = std::make_unique<Replacement>(m_path);
    if (!m_replacement->Begin()) {
        m_reason = m_replacement->Reason();
        return false;
    }
    // The plain pointer stays valid because the buffer is destroyed before m_replacement.
    Replacement* replacement = m_replacement.get();
    m_buffer = std::make_unique<SinkBuffer>([replacement](std::string_view bytes, std::string& reason) {
        if (replacement->Append(bytes))
            return true;
        reason = replacement->Reason();
        return false;
    });
    return true;
}

bool OutputFile::Commit()
{
    if (!m_buffer)
        return false;
    // The result is read from Failed, which also covers writes that failed earlier.
    m_buffer->pubsync();
    if (m_buffer->Failed()) {
        m_reason = m_buffer->Reason();
        return false;
    }
    if (m_replacement) {
        if (!m_replacement->Commit()) {
            m_reason = m_replacement->Reason();
            return false;
        }
        return true;
    }
    if (close(m_descriptor) != 0) {
        m_reason = std::generic_category().message(errno);
        m_descriptor = -1;
        return false;
    }
    // Keeps the destructor from closing the descriptor again.
    m_descriptor = -1;
    return true;
}
