#pragma once
// Where tarno-check writes its output: a stream buffer that hands its bytes to a sink (a file
// descriptor, a file being replaced) and remembers why the sink failed, so that a full disk or a
// closed pipe is told in words and makes the run fail rather than end with a cut report.

#include <functional>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

class SinkBuffer : public std::streambuf {
public:
    // Takes the next bytes; false, with reason set, when they could not be written. After a
    // failure nothing more is handed to it.
    using Sink = std::function<bool(std::string_view bytes, std::string& reason)>;

    explicit SinkBuffer(Sink sink);
    ~SinkBuffer() override;
    SinkBuffer(const SinkBuffer&) = delete;
    SinkBuffer& operator=(const SinkBuffer&) = delete;

    bool Failed() const { return !m_reason.empty(); }
    const std::string& Reason() const { return m_reason; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    bool Drain();

    Sink m_sink;
    std::string m_buffer;
    std::string m_reason;
};

// A sink that writes to a file descriptor (not closed by it).
SinkBuffer::Sink DescriptorSink(int descriptor);

// The output file of --output-file: a regular file (or a name not yet taken) is written through a
// temporary file beside it, renamed over it by Commit; anything else (a device such as
// /dev/stdout, a pipe) is written into directly.
class OutputFile {
public:
    explicit OutputFile(std::string path);
    ~OutputFile();

    // False, with Reason set, when the file cannot be opened.
    bool Open();
    std::streambuf* Buffer() { return m_buffer.get(); }
    // Flushes and puts the file in place. False, with Reason set, after any failure (of the
    // writes before too).
    bool Commit();
    const std::string& Reason() const { return m_reason; }

private:
    class Replacement;

    std::string m_path;
    std::unique_ptr<Replacement> m_replacement;
    int m_descriptor = -1;
    std::unique_ptr<SinkBuffer> m_buffer;
    std::string m_reason;
};
