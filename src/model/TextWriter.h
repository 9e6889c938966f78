#pragma once
// The target of the section writers. Every "\n" written becomes CR LF, as a text-mode file on
// the platform the format comes from would write it; the writers remove carriage returns of
// stored texts before they write a line.
//
// Without a sink the whole text is built in memory (Data()). With one, the text goes to the
// sink in pieces of about kPieceSize bytes as lines end, so that a file of any size costs one
// piece of memory; Finish() hands over the rest and answers whether the sink took it all.

#include "model/ByteScan.h"
#include "model/LargePages.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

// Where a writer's text goes, piece by piece and in order.
class TextSink {
public:
    virtual ~TextSink() = default;
    // Takes the next piece of the text; false when it could not (it is then given no more).
    virtual bool Put(std::string_view piece) = 0;
};

class TextWriter {
public:
    // About how much text a writer with a sink holds before it hands it over.
    static constexpr size_t kPieceSize = size_t{64} << 10;
    // Room for the line that a piece ends with.
    static constexpr size_t kLineRoom = size_t{4} << 10;

    TextWriter() = default;
    // The piece grows with what is written and keeps its room from one piece to the next: a
    // small file's piece takes about as much room as its text, and a large file's piece stops
    // growing at about kPieceSize and a line.
    explicit TextWriter(TextSink* sink) : m_sink(sink) {}

    void Write(std::string_view text) { Append(text, false); }

    // Writes text without its carriage returns (a stored text's would double the line end
    // the writer makes); answers how many bytes of text were written.
    size_t WriteWithoutCarriageReturns(std::string_view text) { return Append(text, true); }

    // Ends a line.
    void EndLine()
    {
        m_data.push_back('\r');
        m_data.push_back('\n');
        if (m_sink && m_data.size() >= kPieceSize)
            Flush();
    }

    // Composes a text where it will stand, at the end of what was written, and writes it as
    // Write (or, with dropCarriageReturns, as WriteWithoutCarriageReturns) would: compose(text)
    // only appends to text. Answers how many bytes of text were written.
    template <class Compose>
    size_t WriteComposed(Compose&& compose, bool dropCarriageReturns = false)
    {
        const size_t start = m_data.size();
        compose(m_data);
        return SettleComposed(start, dropCarriageReturns);
    }

    // Writes a text that holds no line feed, and no carriage return that is to be dropped: the
    // writers' own blanks, marks and separators, and texts whose bytes they have looked at
    // already. It goes in as it is, without a second look.
    void WriteUnbroken(std::string_view text) { m_data.append(text.data(), text.size()); }
    void WriteBlanks(size_t count) { m_data.append(count, ' '); }

    // The text written (without a sink), or what the sink has not been given yet.
    const std::string& Data() const { return m_data; }
    std::string Take() { return std::move(m_data); }
    void Clear() { m_data.clear(); }
    // Gives the sink what it has not been given yet; true when it took every piece.
    bool Finish()
    {
        if (m_sink && !m_data.empty())
            Flush();
        return !m_sinkFailed;
    }
    // Makes room for a text of that many bytes in all.
    void Reserve(size_t bytes) { ReserveWithLargePages(m_data, bytes); }
    // Makes room for a text of about that many bytes: with a sink, for as much of it as a piece
    // holds (kPieceSize and a line of the usual length), so that the piece is not copied while
    // it grows to that size.
    void ReserveFor(size_t bytes) { Reserve(m_sink ? std::min(bytes, kPieceSize + kLineRoom) : bytes); }

private:
    // Appends text a line at a time, so that a huge text costs a few copies per byte.
    size_t Append(std::string_view text, bool dropCarriageReturns)
    {
        // Without a sink, a huge text gets room for all of it at once (every line feed becomes
        // two bytes), and for as much again of what follows, so that the file is copied seldom
        // while it grows: room not yet written costs no memory, but for at most one large page
        // (see LargePages.h). With a sink the text goes out as its lines end.
        if (!m_sink && m_data.capacity() - m_data.size() < text.size()) {
            size_t needed = m_data.size() + text.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
            Reserve(2 * needed);
        }
        size_t dropped = 0;
        const char* at = text.data();
        const char* end = at + text.size();
        while (at != end) {
            const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
            const char* stop = lineEnd ? lineEnd : end;
            // Carriage returns are rare: the line goes in one piece unless it has one.
            while (dropCarriageReturns) {
                const char* cr = static_cast<const char*>(std::memchr(at, '\r', static_cast<size_t>(stop - at)));
                if (!cr)
                    break;
                m_data.append(at, static_cast<size_t>(cr - at));
                ++dropped;
                at = cr + 1;
            }
            m_data.append(at, static_cast<size_t>(stop - at));
            if (!lineEnd)
                break;
            EndLine();
            at = lineEnd + 1;
        }
        return text.size() - dropped;
    }

    // The text composed from start on stands as written unless it has a line feed or a
    // carriage return to drop (rare): then it is written again through Append. The look for
    // them is inline, where the line was composed.
    size_t SettleComposed(size_t start, bool dropCarriageReturns)
    {
        const size_t size = m_data.size() - start;
        if (!ByteScan::HoldsAny<'\n', '\r'>(std::string_view(m_data.data() + start, size)))
            return size;
        return SettleBroken(start, dropCarriageReturns);
    }

    [[gnu::noinline]] size_t SettleBroken(size_t start, bool dropCarriageReturns)
    {
        const size_t size = m_data.size() - start;
        const char* text = m_data.data() + start;
        if (!std::memchr(text, '\n', size) && !(dropCarriageReturns && std::memchr(text, '\r', size)))
            return size;
        m_piece.assign(m_data, start);
        m_data.resize(start);
        return Append(m_piece, dropCarriageReturns);
    }

    void Flush()
    {
        // After a failure the sink is given no more: the text still to come is dropped.
        if (!m_sinkFailed && !m_sink->Put(m_data))
            m_sinkFailed = true;
        m_data.clear();
    }

    std::string m_data;
    std::string m_piece;
    TextSink* m_sink = nullptr;
    bool m_sinkFailed = false;
};
