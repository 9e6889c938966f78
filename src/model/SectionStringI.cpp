// Reading the text of a STRINGI field into its value, with the repairs told to the user.

#include "model/EDSComplexDataFieldSets.h"
#include "model/EDSSTRINGIData.h"
#include "model/Host.h"
#include "model/KeywordLines.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/STRINGIValues.h"
#include "model/TextUtil.h"

#include <array>
#include <string_view>

namespace {

constexpr int kFieldsPerLanguage = 4;

// Reads a plainly written STRINGI text from its start: every character printable ASCII, no
// blank between the fields, no comment, no escape and no line break.
class PlainText {
public:
    explicit PlainText(std::string_view text) : m_text(text) {}

    bool Take(char c)
    {
        if (m_pos >= m_text.size() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }
    // A quoted string without quotes inside, and without the characters that would make a
    // scanner look twice (separators, braces, escapes, comments, ends): its text between the
    // quotes.
    bool Quoted(std::string_view& out)
    {
        if (!Take('"'))
            return false;
        const size_t start = m_pos;
        while (m_pos < m_text.size() && Is(m_text[m_pos], kQuoted))
            ++m_pos;
        if (m_pos >= m_text.size() || m_text[m_pos] != '"')
            return false;
        out = m_text.substr(start, m_pos - start);
        ++m_pos;
        return true;
    }
    // A run of letters and digits (0xDA, 4, 12).
    bool Word(std::string_view& out)
    {
        const size_t start = m_pos;
        while (m_pos < m_text.size() && Is(m_text[m_pos], kAlnum))
            ++m_pos;
        if (m_pos == start)
            return false;
        out = m_text.substr(start, m_pos - start);
        return true;
    }
    bool AtEnd() const { return m_pos == m_text.size(); }

private:
    // What a byte may be: inside a quoted string (printable, no quote, and none of the bytes
    // named above), or in a word.
    static constexpr unsigned char kQuoted = 1;
    static constexpr unsigned char kAlnum = 2;
    static constexpr std::array<unsigned char, 256> kClasses = [] {
        std::array<unsigned char, 256> classes{};
        for (int c = ' '; c <= '~'; ++c) {
            const std::string_view stops = "\"\\$,;{}";
            if (stops.find(static_cast<char>(c)) == std::string_view::npos)
                classes[static_cast<size_t>(c)] |= kQuoted;
            if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
                classes[static_cast<size_t>(c)] |= kAlnum;
        }
        return classes;
    }();
    static bool Is(char c, unsigned char what) { return (kClasses[static_cast<unsigned char>(c)] & what) != 0; }

    std::string_view m_text;
    size_t m_pos = 0;
};

}  // namespace

std::unique_ptr<EDSSTRINGIData> ReadPlainSTRINGIValue(std::string_view text)
{
    PlainText plain(text);
    std::string_view count;
    if (!plain.Take('{') || !plain.Word(count))
        return nullptr;
    bool ok = true;
    NumberParsing::ParseUInt32(count, ok);
    if (!ok)
        return nullptr;
    auto value = std::make_unique<EDSSTRINGIData>();
    value->AddCount();
    // Each text goes into the value straight from the text read.
    std::string_view code, structure, charset, string;
    while (plain.Take(',')) {
        if (!plain.Take('{') || !plain.Quoted(code) || !plain.Take(',') || !plain.Word(structure) ||
            !plain.Take(',') || !plain.Word(charset) || !plain.Take(',') || !plain.Quoted(string) || !plain.Take('}'))
            return nullptr;
        value->AddLanguage();
        value->SetLanguageTexts(value->GetLanguageCount(), code, structure, charset, string);
    }
    if (value->GetLanguageCount() == 0 || !plain.Take('}') || !plain.AtEnd())
        return nullptr;
    return value;
}

std::unique_ptr<EDSSTRINGIData> Section::ReadStringI(const std::string& text, const std::string& prefix)
{
    return ReadSTRINGIValue(text, prefix, GetHost());
}

std::unique_ptr<EDSSTRINGIData> ReadSTRINGIValue(std::string_view text, const MessageHead& prefix, Host& host)
{
    return STRINGIValueReader().Read(text, prefix, host);
}

std::unique_ptr<EDSSTRINGIData> STRINGIValueReader::Read(std::string_view text, const MessageHead& prefix, Host& host)
{
    // Nearly every value of a file is written plainly, and reads so at a fraction of the cost.
    if (std::unique_ptr<EDSSTRINGIData> plain = ReadPlainSTRINGIValue(text))
        return plain;
    return ReadScanned(text, prefix, host);
}

std::unique_ptr<EDSSTRINGIData> STRINGIValueReader::ReadScanned(std::string_view text, const MessageHead& prefix,
                                                                Host& host)
{
    EDSComplexDataFieldSets& items = m_items;
    if (!ParseComplexDataInto(text, false, host, items) || items.GetCount() == 0)
        return nullptr;

    auto value = std::make_unique<EDSSTRINGIData>();
    // The two comments of the count, and fourteen strings per language.
    if (items.GetCount() > 1)
        value->ReserveLanguages(static_cast<size_t>(items.GetCount() - 1));
    bool failed = false;
    EDSComplexDataFieldSets& fields = m_languages;
    for (int n = 1; n <= items.GetCount(); ++n) {
        const std::string& item = items.GetText(n);
        // A value without language is written as its count and a comma: the empty item behind
        // that comma is no language.
        bool trailingComma = n == 2 && n == items.GetCount() && TrimView(item).empty() &&
                             items.GetCommentBefore(n).empty() && items.GetCommentAfter(n).empty();
        if (trailingComma)
            break;
        if (n == 1) {
            value->AddCount();
            value->SetHeader0(items.TakeCommentBefore(n));
            value->SetHeader1(items.TakeCommentAfter(n));
            // The count follows from the languages when the value is written.
            bool ok = true;
            NumberParsing::ParseUInt32(item, ok);
            if (!ok)
                host.ShowMessage(prefix + "Number of Internationalized Strings (" + item +
                                 ") has wrong data type. It will be corrected.");
            continue;
        }
        value->AddLanguage();
        const int language = value->GetLanguageCount();
        value->SetLangField(1, language, items.TakeCommentBefore(n));
        value->SetLangField(2, language, items.TakeCommentAfter(n));
        if (!ParseComplexDataInto(item, true, host, fields) || fields.GetCount() == 0) {
            failed = true;
            continue;
        }
        int count = fields.GetCount();
        if (count > kFieldsPerLanguage) {
            host.ShowMessage(prefix + "Too many fields in " + item + ". They will be removed.");
            count = kFieldsPerLanguage;
        }
        for (int k = 1; k <= kFieldsPerLanguage; ++k) {
            std::string field = k <= count ? fields.TakeText(k) : std::string();
            if (k <= count && (k == 1 || k == 4)) {
                if (KeywordLines::IsQuoted(field)) {
                    field.pop_back();
                    field.erase(0, 1);
                } else {
                    const char* what = k == 1 ? "language code (" : "internationalized string (";
                    host.ShowMessage(prefix + "Field value has wrong data type (" + what + field +
                                     ") is not enclosed by double quotes).");
                    failed = true;
                }
            }
            if (k > count)
                continue;
            value->SetLangField(3 * k, language, fields.TakeCommentBefore(k));
            value->SetLangField(3 * k + 1, language, std::move(field));
            value->SetLangField(3 * k + 2, language, fields.TakeCommentAfter(k));
        }
    }
    if (failed)
        return nullptr;
    return value;
}
