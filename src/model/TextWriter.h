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
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

// The bytes a writer has written, with appends that are a few instructions inline: a check for
// room, a copy and a bump of the end. Writers compose their lines here in place; the appends
// that a string offers for that are here under the same names. Its room is not filled before it
// is written: room never written costs no memory.
class TextBuffer {
public:
    using value_type = char;

    TextBuffer() = default;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    ~TextBuffer() { std::free(m_begin); }

    size_t size() const { return static_cast<size_t>(m_end - m_begin); }
    bool empty() const { return m_end == m_begin; }
    const char* data() const { return m_begin; }
    // How many bytes it holds before it grows.
    size_t capacity() const { return static_cast<size_t>(m_cap - m_begin); }
    char operator[](size_t at) const { return m_begin[at]; }
    char back() const { return m_end[-1]; }
    std::string_view View() const { return {m_begin, size()}; }

    void clear()
    {
        m_end = m_begin;
        ++m_cuts;
    }
    // Drops what stands from size on (size at most size()).
    void Truncate(size_t size)
    {
        m_end = m_begin + size;
        ++m_cuts;
    }

    void append(const char* text, size_t size) { CopyBytes(Extend(size), text, size); }
    void append(std::string_view text) { append(text.data(), text.size()); }
    void append(size_t count, char c)
    {
        if (count != 0)
            std::memset(Extend(count), c, count);
    }
    void push_back(char c)
    {
        if (m_end == m_cap)
            Grow(1);
        *m_end++ = c;
    }
    TextBuffer& operator+=(std::string_view text)
    {
        append(text);
        return *this;
    }
    TextBuffer& operator+=(char c)
    {
        push_back(c);
        return *this;
    }
    // A number in decimal digits.
    template <class Integer>
    void AppendNumber(Integer number)
    {
        static_assert(std::is_integral_v<Integer> && sizeof(Integer) <= 8);
        Room(20);
        m_end = std::to_chars(m_end, m_cap, number).ptr;
    }
    // Appends size bytes that the caller fills; answers where they begin.
    char* Extend(size_t size)
    {
        Room(size);
        char* at = m_end;
        m_end += size;
        return at;
    }

    // Room for a text of that many bytes in all, under large pages where it can (see
    // LargePages.h).
    void reserve(size_t bytes)
    {
        if (bytes <= capacity())
            return;
        Reallocate(bytes);
        PreferLargePages(m_begin, bytes);
    }

    // The text written, as a string: a copy that is kept up to date a piece at a time, for
    // those who look at the text often while it grows (tests above all).
    const std::string& Text() const
    {
        if (m_shownCuts != m_cuts || m_shown.size() > size()) {
            m_shown.assign(m_begin, size());
            m_shownCuts = m_cuts;
        } else {
            m_shown.append(m_begin + m_shown.size(), size() - m_shown.size());
        }
        return m_shown;
    }
    // The text written, handed over: the buffer is then empty.
    std::string Take()
    {
        std::string text(View());
        clear();
        m_shown = std::string();
        return text;
    }

    // Copies size bytes, the few bytes of most texts inline.
    static void CopyBytes(char* to, const char* from, size_t size)
    {
        if (size > 16) {
            std::memcpy(to, from, size);
        } else if (size >= 8) {
            uint64_t head;
            uint64_t tail;
            std::memcpy(&head, from, 8);
            std::memcpy(&tail, from + size - 8, 8);
            std::memcpy(to, &head, 8);
            std::memcpy(to + size - 8, &tail, 8);
        } else if (size >= 4) {
            uint32_t head;
            uint32_t tail;
            std::memcpy(&head, from, 4);
            std::memcpy(&tail, from + size - 4, 4);
            std::memcpy(to, &head, 4);
            std::memcpy(to + size - 4, &tail, 4);
        } else if (size != 0) {
            // The first, middle and last byte: every byte of one to three.
            const char first = from[0];
            const char middle = from[size / 2];
            const char last = from[size - 1];
            to[0] = first;
            to[size / 2] = middle;
            to[size - 1] = last;
        }
    }

private:
    void Room(size_t size)
    {
        if (static_cast<size_t>(m_cap - m_end) < size)
            Grow(size);
    }

    // Room for size more bytes: at least twice as much as it had.
    [[gnu::noinline]] void Grow(size_t more) { Reallocate(std::max({size() + more, 2 * capacity(), size_t{256}})); }

    void Reallocate(size_t bytes)
    {
        const size_t written = size();
        char* moved = static_cast<char*>(std::realloc(m_begin, bytes));
        if (!moved)
            throw std::bad_alloc();
        m_begin = moved;
        m_end = moved + written;
        m_cap = moved + bytes;
    }

    char* m_begin = nullptr;
    char* m_end = nullptr;
    char* m_cap = nullptr;
    // How often the text was cut back (cleared, truncated): the copy Text() keeps is then made
    // anew.
    uint64_t m_cuts = 0;
    mutable uint64_t m_shownCuts = 0;
    mutable std::string m_shown;
};

// Where a writer's text goes, piece by piece and in order.
class TextSink {
public:
    virtual ~TextSink() = default;
    // Takes the next piece of the text; false when it could not (it is then given no more).
    virtual bool Put(std::string_view piece) = 0;
};

// Joins a writer's pieces in one string as they come (room may be reserved in text before
// the first).
struct StringSink : TextSink {
    std::string text;
    bool Put(std::string_view piece) override
    {
        text += piece;
        return true;
    }
};

class TextWriter {
public:
    // About how much text a writer with a sink holds before it hands it over.
    static constexpr size_t kPieceSize = size_t{64} << 10;
    // Room for the line that a piece ends with.
    static constexpr size_t kLineRoom = size_t{4} << 10;
    // The least a piece holds, whatever room was asked: a text that outgrows a tiny room is not
    // handed over a line at a time.
    static constexpr size_t kSmallestPiece = size_t{1} << 10;

    TextWriter() = default;
    // The piece grows with what is written and keeps its room from one piece to the next: a
    // small file's piece takes about as much room as its text, and a large file's piece stops
    // growing at about kPieceSize and a line.
    explicit TextWriter(TextSink* sink) : m_sink(sink), m_pieceEnd(sink ? kPieceSize : SIZE_MAX) {}
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void Write(std::string_view text) { Append(text, false); }

    // Writes text without its carriage returns (a stored text's would double the line end
    // the writer makes); answers how many bytes of text were written.
    size_t WriteWithoutCarriageReturns(std::string_view text) { return Append(text, true); }

    // Ends a line.
    void EndLine()
    {
        std::memcpy(m_text.Extend(2), "\r\n", 2);
        if (m_text.size() >= m_pieceEnd)
            Flush();
    }

    // Composes a text where it will stand, at the end of what was written, and writes it as
    // Write (or, with dropCarriageReturns, as WriteWithoutCarriageReturns) would: compose(text)
    // only appends to text, a TextBuffer (or a std::string, which is then copied in once).
    // Answers how many bytes of text were written.
    template <class Compose>
    size_t WriteComposed(Compose&& compose, bool dropCarriageReturns = false)
    {
        const size_t start = m_text.size();
        if constexpr (std::is_invocable_v<Compose&, TextBuffer&>) {
            compose(m_text);
        } else {
            m_scratch.clear();
            compose(m_scratch);
            m_text.append(m_scratch);
        }
        return SettleComposed(start, dropCarriageReturns);
    }

    // Writes a text that holds no line feed, and no carriage return that is to be dropped: the
    // writers' own blanks, marks and separators, and texts whose bytes they have looked at
    // already. It goes in as it is, without a second look.
    void WriteUnbroken(std::string_view text) { m_text.append(text); }
    // Writes head and text, which hold no line feed and no carriage return to drop, and ends the
    // line: one append for the whole line.
    void WriteUnbrokenLine(std::string_view head, std::string_view text)
    {
        char* at = m_text.Extend(head.size() + text.size() + 2);
        TextBuffer::CopyBytes(at, head.data(), head.size());
        at += head.size();
        TextBuffer::CopyBytes(at, text.data(), text.size());
        std::memcpy(at + text.size(), "\r\n", 2);
        if (m_text.size() >= m_pieceEnd)
            Flush();
    }
    void WriteBlanks(size_t count)
    {
        static constexpr std::string_view kBlanks = "                                ";
        if (count <= kBlanks.size())
            m_text.append(kBlanks.data(), count);
        else
            m_text.append(count, ' ');
    }

    // The text written (without a sink), or what the sink has not been given yet.
    const std::string& Data() const { return m_text.Text(); }
    std::string Take() { return m_text.Take(); }
    void Clear() { m_text.clear(); }
    // Gives the sink what it has not been given yet; true when it took every piece.
    bool Finish()
    {
        if (m_sink && !m_text.empty())
            Flush();
        return !m_sinkFailed;
    }
    // Makes room for a text of that many bytes in all.
    void Reserve(size_t bytes) { m_text.reserve(bytes); }
    // Makes room for a text of about that many bytes: with a sink, for as much of it as a piece
    // holds (kPieceSize and a line of the usual length), so that the piece is not copied while
    // it grows to that size. A smaller room is handed over once it is nearly full (the last
    // eighth kept for the line that ends the piece) rather than grown: a small file's text goes
    // out in one or two pieces of the room its size asked.
    void ReserveFor(size_t bytes)
    {
        if (!m_sink) {
            Reserve(bytes);
            return;
        }
        const size_t room = std::min(bytes, kPieceSize + kLineRoom);
        Reserve(room);
        if (room > 0)
            m_pieceEnd = std::clamp(room - std::min(kLineRoom, room / 8), kSmallestPiece, kPieceSize);
    }

private:
    // Appends text a line at a time, so that a huge text costs a few copies per byte.
    size_t Append(std::string_view text, bool dropCarriageReturns)
    {
        // Without a sink, a huge text gets room for all of it at once (every line feed becomes
        // two bytes), and for as much again of what follows, so that the file is copied seldom
        // while it grows: room not yet written costs no memory, but for at most one large page
        // (see LargePages.h). With a sink the text goes out as its lines end.
        if (!m_sink && m_text.capacity() - m_text.size() < text.size()) {
            size_t needed = m_text.size() + text.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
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
                m_text.append(at, static_cast<size_t>(cr - at));
                ++dropped;
                at = cr + 1;
            }
            m_text.append(at, static_cast<size_t>(stop - at));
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
        const size_t size = m_text.size() - start;
        if (!ByteScan::HoldsAny<'\n', '\r'>(std::string_view(m_text.data() + start, size)))
            return size;
        return SettleBroken(start, dropCarriageReturns);
    }

    [[gnu::noinline]] size_t SettleBroken(size_t start, bool dropCarriageReturns)
    {
        const size_t size = m_text.size() - start;
        const char* text = m_text.data() + start;
        if (!std::memchr(text, '\n', size) && !(dropCarriageReturns && std::memchr(text, '\r', size)))
            return size;
        m_piece.assign(text, size);
        m_text.Truncate(start);
        return Append(m_piece, dropCarriageReturns);
    }

    [[gnu::noinline]] void Flush()
    {
        // After a failure the sink is given no more: the text still to come is dropped.
        if (!m_sinkFailed && !m_sink->Put(m_text.View()))
            m_sinkFailed = true;
        m_text.clear();
    }

    TextBuffer m_text;
    std::string m_piece;
    std::string m_scratch;
    TextSink* m_sink = nullptr;
    // The size at which the text goes to the sink: never without one.
    size_t m_pieceEnd = SIZE_MAX;
    bool m_sinkFailed = false;
};
