/*
 * Keeps a document's text in a file of its own and gives it back only when the file proves whole.
 * The three writers put down the same sequence through a FileReplacer: header lines, the text,
 * then a closing line with the text's size and hash, and the commit last. They differ in whether
 * the text comes as one string, as pieces or straight from the document. Parse walks the same
 * layout and holds the text against the closing line before handing it over.
 */
#include "document/RecoveryFile.h"

#include "document/CTARNODoc.h"
#include "document/SaveTextPieces.h"
#include "model/ContentHash.h"
#include "model/FileReplacer.h"
#include "model/ReadRegularFile.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The writers and Parse share these three markers, so changing one makes files already kept
// unreadable.
constexpr std::string_view kMagic = "TARNO recovery file";
constexpr std::string_view kTextLine = "Text:\n";
constexpr std::string_view kEndKey = "\nEnd: ";
// Only the owner may read what may be a device's unpublished data.
constexpr unsigned kOwnerOnly = 0600;

// A header value must stay on one line, so control bytes become % and two hex digits. The percent
// sign is escaped too, which lets Unescaped undo it without doubt: "a%" and a line feed become
// "a%25%0A".
std::string Escaped(std::string_view bytes)
{
    std::string escaped;
    escaped.reserve(bytes.size());
    for (char c : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative and count as a control byte;
        // as unsigned it passes unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '%')
            escaped += fmt::format("%{:02X}", byte);
        else
            escaped += c;
    }
    return escaped;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::string> Unescaped(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        // Two digits must follow the sign: "%4" has size 2, and 0 + 2 >= 2 refuses it before
        // anything past the end is read.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step passes the sign.
        i += 2;
    }
    return bytes;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base = 10)
{
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops quietly at the first character that is no digit, so the end is compared
    // too: "12x" is refused rather than read as 12. A number too large for the type comes back as
    // an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t blank = text.find(' ');
        // A blank in first place means a run of blanks, which yields no empty word: "1  2" gives
        // "1" and "2". Without a further blank, substr takes the whole rest.
        if (blank != 0)
            words.push_back(text.substr(0, blank));
        if (blank == std::string_view::npos)
            break;
        text.remove_prefix(blank + 1);
    }
    return words;
}

// The header read so far stays in the result, so a caller can still tell which document the file
// was for; the text is emptied.
RecoveryContent Damaged(RecoveryContent content, std::string reason)
{
    content.status = RecoveryContent::Status::Damaged;
    content.reason = std::move(reason);
    content.text.clear();
    return content;
}

// One line of the header into header; false when the line is not one this version writes as it
// should be. Keys this version does not know are passed over: a later version 1 may add some.
bool ReadHeaderLine(std::string_view key, std::string_view value, RecoveryHeader& header)
{
    if (key == "Name" || key == "File") {
        std::optional<std::string> bytes = Unescaped(value);
        if (!bytes)
            return false;
        (key == "Name" ? header.name : header.path) = std::move(*bytes);
        return true;
    }
    if (key == "Network") {
        // Unknown is accepted beside the known types; any other number fails the line instead of
        // being cast into a type that does not exist.
        std::optional<int> type = ParseNumber<int>(value);
        if (!type || (*type != NetworkTypes::ToNumber(NetworkType::Unknown) &&
                      !NetworkTypes::IsKnown(NetworkTypes::FromNumber(*type))))
            return false;
        header.networkType = NetworkTypes::FromNumber(*type);
        return true;
    }
    if (key == "Safety") {
        if (value != "0" && value != "1")
            return false;
        header.safety = value == "1";
        return true;
    }
    if (key == "Kept") {
        std::optional<int64_t> seconds = ParseNumber<int64_t>(value);
        if (!seconds)
            return false;
        header.keptAt = *seconds;
        return true;
    }
    // The presence of this line is what says that a file stood on disk, since HeaderText leaves it
    // out otherwise. Its three words are size, time of change and hash, with "-" for a hash that
    // was not known.
    if (key == "Disk") {
        const std::vector<std::string_view> words = Words(value);
        if (words.size() != 3)
            return false;
        std::optional<uint64_t> size = ParseNumber<uint64_t>(words[0]);
        std::optional<int64_t> modified = ParseNumber<int64_t>(words[1]);
        if (!size || !modified)
            return false;
        header.disk.exists = true;
        header.disk.size = *size;
        header.disk.modified = *modified;
        if (words[2] != "-") {
            std::optional<uint64_t> hash = ParseNumber<uint64_t>(words[2], 16);
            if (!hash)
                return false;
            header.disk.hash = *hash;
        }
        return true;
    }
    return true;
}

}  // namespace

// The disk stamp is the one the document holds; the disk itself is not looked at here.
RecoveryHeader RecoveryHeader::Of(const CTARNODoc& doc, int64_t keptAt)
{
    RecoveryHeader header;
    header.name = doc.m_strEDSName;
    header.path = doc.m_strEDSPath;
    header.networkType = doc.m_networkType;
    header.safety = doc.m_bSafety;
    header.keptAt = keptAt;
    header.disk = doc.m_diskStamp;
    return header;
}

// The result must end with the text marker, because Parse takes the byte after that line as the
// first of the text. An empty path writes no File line and so reads back as empty.
std::string RecoveryFile::HeaderText(const RecoveryHeader& header)
{
    std::string text;
    text += kMagic;
    text += fmt::format("\nVersion: {}\nName: {}\n", kVersion, Escaped(header.name));
    if (!header.path.empty())
        text += fmt::format("File: {}\n", Escaped(header.path));
    text += fmt::format("Network: {}\nSafety: {}\nKept: {}\n", NetworkTypes::ToNumber(header.networkType), header.safety ? 1 : 0, header.keptAt);
    if (header.disk.exists) {
        text += fmt::format("Disk: {} {} ", header.disk.size, header.disk.modified);
        text += header.disk.hash ? fmt::format("{:016x}", *header.disk.hash) : std::string("-");
        text += '\n';
    }
    text += kTextLine;
    return text;
}

// The line feed that opens kEndKey belongs to the closing line and is not counted in size. For the
// text "abc" this gives a line feed, "End: 3 ", sixteen hex digits and a line feed, and Parse gets
// back exactly "abc", with no line feed added.
std::string RecoveryFile::EndLine(uint64_t size, uint64_t hash)
{
    return fmt::format("{}{} {:016x}\n", kEndKey, size, hash);
}

// Builds in memory the same bytes that WriteText puts in a file.
std::string RecoveryFile::Bytes(const RecoveryHeader& header, std::string_view text)
{
    std::string bytes = HeaderText(header);
    bytes += text;
    bytes += EndLine(text.size(), ContentHash::Of(text));
    return bytes;
}

namespace {

// The recovery file's name is the program's own: a link there is replaced, never followed.
FileReplaceOptions CopyOptions()
{
    FileReplaceOptions options;
    options.followLinks = false;
    options.replaceReadOnly = true;
    options.permissions = kOwnerOnly;
    return options;
}

}  // namespace

bool RecoveryFile::WriteText(const RecoveryHeader& header, std::string_view text, const std::string& path,
                             std::string& reason)
{
    FileReplacer file(path, CopyOptions());
    // The chain stops at the first step that fails, so Commit is reached only once header, text
    // and closing line have all been accepted.
    const bool written = file.Begin() && file.Append(HeaderText(header)) && file.Append(text) &&
                         file.Append(EndLine(text.size(), ContentHash::Of(text))) && file.Commit();
    if (!written)
        reason = file.Reason();
    return written;
}

bool RecoveryFile::WritePieces(const RecoveryHeader& header, const PiecedText& text, const std::string& path,
                               std::string& reason)
{
    FileReplacer file(path, CopyOptions());
    // Thousands of small pieces go to the file in a few large writes.
    static constexpr size_t kBuffer = size_t{1} << 18;
    struct Sink : TextSink {
        FileReplacer& file;
        ContentHash hash;
        uint64_t size = 0;
        std::string buffer;
        explicit Sink(FileReplacer& target) : file(target) { buffer.reserve(kBuffer); }
        bool Put(std::string_view piece) override
        {
            hash.Add(piece);
            size += piece.size();
            // What is buffered goes out first when the piece would not fit: 200000 bytes held and
            // 100000 more exceed 262144. The buffer thus stays within the room reserved for it.
            if (buffer.size() + piece.size() > kBuffer && !Flush())
                return false;
            // A piece this large bypasses the buffer. Order is kept because the buffer is empty by
            // now: had it held even one byte, the sum would have passed kBuffer and flushed it.
            if (piece.size() >= kBuffer)
                return file.Append(piece);
            buffer += piece;
            return true;
        }
        bool Flush()
        {
            const bool written = buffer.empty() || file.Append(buffer);
            buffer.clear();
            return written;
        }
    } sink(file);
    // Flush must come before the closing line, or the last small pieces would be missing in front
    // of it. Size and hash are read after WriteTo has run, since && evaluates from left to right.
    const bool written = file.Begin() && file.Append(HeaderText(header)) && text.WriteTo(sink) && sink.Flush() &&
                         file.Append(EndLine(sink.size, sink.hash.Value())) && file.Commit();
    // The text source can fail without the file having failed, and then the replacer has no reason
    // to give.
    if (!written)
        reason = file.Reason().empty() ? std::string("the text could not be written") : file.Reason();
    return written;
}

bool RecoveryFile::Write(CTARNODoc& doc, const RecoveryHeader& header, const std::string& path, std::string& reason)
{
    FileReplacer file(path, CopyOptions());

    // The text goes to the file in the pieces the writer hands over, counted and hashed on
    // the way, so that a large document is never held twice.
    struct Sink : TextSink {
        FileReplacer& file;
        ContentHash hash;
        uint64_t size = 0;
        explicit Sink(FileReplacer& target) : file(target) {}
        bool Put(std::string_view piece) override
        {
            hash.Add(piece);
            size += piece.size();
            return file.Append(piece);
        }
    } sink(file);
    // The closing line comes last because its size and hash are known only after the document has
    // written its text through the sink.
    const bool written = file.Begin() && file.Append(HeaderText(header)) && doc.WriteSaveText(sink) &&
                         file.Append(EndLine(sink.size, sink.hash.Value())) && file.Commit();
    if (!written)
        reason = file.Reason().empty() ? std::string("the text could not be written") : file.Reason();
    return written;
}

RecoveryContent RecoveryFile::Read(const std::string& path)
{
    RecoveryContent content;
    std::string bytes;
    // On a failed read the reason comes from ReadRegularFile, and the status stays as
    // RecoveryContent starts out.
    if (!ReadRegularFile(path, bytes, content.reason))
        return content;
    return Parse(bytes);
}

RecoveryContent RecoveryFile::Parse(std::string_view bytes)
{
    RecoveryContent content;
    std::string_view rest = bytes;
    // Takes one line off rest, without its line feed. A last line that has none counts as no line,
    // so a file cut within its header ends the loop below with headerWhole still false.
    auto nextLine = [&rest]() -> std::optional<std::string_view> {
        const size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return line;
    };

    std::optional<std::string_view> line = nextLine();
    if (!line || *line != kMagic)
        return Damaged(std::move(content), "it is not a recovery file of TARNO");
    line = nextLine();
    constexpr std::string_view kVersionKey = "Version: ";
    std::optional<int> version =
        line && line->starts_with(kVersionKey) ? ParseNumber<int>(line->substr(kVersionKey.size())) : std::nullopt;
    if (!version || *version < 1)
        return Damaged(std::move(content), "its header is damaged");
    // A later version may write its header otherwise: what can be read of it is read, so that
    // the list can name the file, and the text is left alone.
    const bool later = *version > kVersion;
    bool headerWhole = false;
    while ((line = nextLine())) {
        // The marker is compared without its line feed, which nextLine has removed. From here on
        // rest begins with the text.
        if (*line == kTextLine.substr(0, kTextLine.size() - 1)) {
            headerWhole = true;
            break;
        }
        // The first ": " splits the line, so a value may contain another one. An empty value is
        // still split properly, as the blank is written even then.
        const size_t colon = line->find(": ");
        if (colon == std::string_view::npos || !ReadHeaderLine(line->substr(0, colon), line->substr(colon + 2), content.header)) {
            if (later)
                continue;
            return Damaged(std::move(content), "its header is damaged");
        }
    }
    // This must precede the checks below: a later format need not have this text marker or closing
    // line, and would otherwise be reported as cut short.
    if (later) {
        content.status = RecoveryContent::Status::LaterVersion;
        content.reason = fmt::format("it was written by a later version of TARNO (format {})", *version);
        return content;
    }
    if (!headerWhole)
        return Damaged(std::move(content), "it is cut short");

    // The text runs to the closing line, which ends the file.
    const size_t end = rest.rfind(kEndKey);
    if (end == std::string_view::npos || !rest.ends_with('\n'))
        return Damaged(std::move(content), "it is cut short");
    const std::string_view text = rest.substr(0, end);
    // Leaves out the key and the final line feed. With the text "abc", rest has 28 bytes, and 28 -
    // 3 - 6 - 1 = 18 are the "3", a blank and sixteen digits. The length cannot go below zero,
    // since the key ends in a blank and the final line feed therefore lies behind it.
    const std::vector<std::string_view> words =
        Words(rest.substr(end + kEndKey.size(), rest.size() - end - kEndKey.size() - 1));
    std::optional<uint64_t> size = words.size() == 2 ? ParseNumber<uint64_t>(words[0]) : std::nullopt;
    std::optional<uint64_t> hash = words.size() == 2 ? ParseNumber<uint64_t>(words[1], 16) : std::nullopt;
    // Size is compared before the hash, so a text of the wrong length is told apart from one of
    // the right length with other bytes.
    if (!size || !hash || *size != text.size())
        return Damaged(std::move(content), "it is cut short");
    if (ContentHash::Of(text) != *hash)
        return Damaged(std::move(content), "its text was changed or damaged since it was kept");
    content.status = RecoveryContent::Status::Whole;
    content.text = std::string(text);
    return content;
}
