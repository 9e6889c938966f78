#pragma once
// A STRINGI value, addressed as a list of strings: [0] and [1] the comments of the number of
// strings, then fourteen strings per language n (from 1): comment before and behind the
// language group, then for language code, string structure, character set and string each the
// comment before, the text and the comment behind. Language code and string are kept without
// their quotes.
//
// A value without its count (read from empty text) holds no strings at all. Nearly every
// comment is empty and a large file holds many values, so the comments of the count and the
// ten of a language take room only once one of them is set; nearly every value has one
// language, which the value holds itself, and only further languages take a list of their own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class EDSSTRINGIData {
public:
    EDSSTRINGIData() = default;
    EDSSTRINGIData(const EDSSTRINGIData& other) { *this = other; }
    // What is moved from is a value without its count.
    EDSSTRINGIData(EDSSTRINGIData&& other) noexcept
        : m_count(std::move(other.m_count)), m_languageCount(std::exchange(other.m_languageCount, 0)),
          m_first(std::move(other.m_first)), m_further(std::move(other.m_further))
    {
        other.m_first = {};
    }
    EDSSTRINGIData& operator=(const EDSSTRINGIData& other)
    {
        if (this != &other) {
            m_count.reset(other.m_count.get() == NoComments() ? NoComments() : Copied(other.m_count));
            m_languageCount = other.m_languageCount;
            m_first = CopyOf(other.m_first);
            m_further.reset();
            if (other.m_further && !other.m_further->empty()) {
                m_further = std::make_unique<std::vector<Language>>();
                m_further->reserve(other.m_further->size());
                for (const Language& language : *other.m_further)
                    m_further->push_back(CopyOf(language));
            }
        }
        return *this;
    }
    EDSSTRINGIData& operator=(EDSSTRINGIData&& other) noexcept
    {
        if (this != &other) {
            m_count = std::move(other.m_count);
            m_languageCount = std::exchange(other.m_languageCount, 0);
            m_first = std::move(other.m_first);
            m_further = std::move(other.m_further);
            other.m_first = {};
        }
        return *this;
    }
    ~EDSSTRINGIData() = default;

    std::string GetHeader0() const { return Get(0); }
    std::string GetHeader1() const { return Get(1); }
    void SetHeader0(std::string text) { Set(0, std::move(text)); }
    void SetHeader1(std::string text) { Set(1, std::move(text)); }

    // Field k (1 to 14) of language n is element 14n - 13 + k. An element outside the value
    // reads as empty text and is not written.
    std::string GetLangField(int k, int n) const { return Get(14 * n - 13 + k); }
    void SetLangField(int k, int n, std::string text) { Set(14 * n - 13 + k, std::move(text)); }

    std::string GetLangField1(int n) const { return GetLangField(1, n); }
    std::string GetLangField2(int n) const { return GetLangField(2, n); }
    std::string GetLangField3(int n) const { return GetLangField(3, n); }
    std::string GetLangField4(int n) const { return GetLangField(4, n); }
    std::string GetLangField5(int n) const { return GetLangField(5, n); }
    std::string GetLangField6(int n) const { return GetLangField(6, n); }
    std::string GetLangField7(int n) const { return GetLangField(7, n); }
    std::string GetLangField8(int n) const { return GetLangField(8, n); }
    std::string GetLangField9(int n) const { return GetLangField(9, n); }
    std::string GetLangField10(int n) const { return GetLangField(10, n); }
    std::string GetLangField11(int n) const { return GetLangField(11, n); }
    std::string GetLangField12(int n) const { return GetLangField(12, n); }
    std::string GetLangField13(int n) const { return GetLangField(13, n); }
    std::string GetLangField14(int n) const { return GetLangField(14, n); }
    void SetLangField1(int n, const std::string& t) { SetLangField(1, n, t); }
    void SetLangField2(int n, const std::string& t) { SetLangField(2, n, t); }
    void SetLangField3(int n, const std::string& t) { SetLangField(3, n, t); }
    void SetLangField4(int n, const std::string& t) { SetLangField(4, n, t); }
    void SetLangField5(int n, const std::string& t) { SetLangField(5, n, t); }
    void SetLangField6(int n, const std::string& t) { SetLangField(6, n, t); }
    void SetLangField7(int n, const std::string& t) { SetLangField(7, n, t); }
    void SetLangField8(int n, const std::string& t) { SetLangField(8, n, t); }
    void SetLangField9(int n, const std::string& t) { SetLangField(9, n, t); }
    void SetLangField10(int n, const std::string& t) { SetLangField(10, n, t); }
    void SetLangField11(int n, const std::string& t) { SetLangField(11, n, t); }
    void SetLangField12(int n, const std::string& t) { SetLangField(12, n, t); }
    void SetLangField13(int n, const std::string& t) { SetLangField(13, n, t); }
    void SetLangField14(int n, const std::string& t) { SetLangField(14, n, t); }

    // The four texts of language n at once: language code, string structure, character set and
    // string (fields 4, 7, 10 and 13).
    void SetLanguageTexts(int n, std::string_view code, std::string_view structure, std::string_view charset,
                          std::string_view string)
    {
        if (n < 1 || n > GetLanguageCount())
            return;
        std::array<std::string, 4>& texts = LanguageAt(static_cast<size_t>(n - 1)).texts;
        texts[0].assign(code);
        texts[1].assign(structure);
        texts[2].assign(charset);
        texts[3].assign(string);
    }

    int GetLanguageCount() const { return static_cast<int>(m_languageCount); }

    // Number of strings: none, or the two of the count and fourteen per language.
    size_t GetStringCount() const { return m_count ? 2 + 14 * size_t{m_languageCount} : 0; }
    // String index as it is kept, or empty text for one the value does not hold; valid while the
    // value is neither changed nor gone.
    const std::string& Field(int index) const
    {
        static const std::string none;
        if (index < 0 || static_cast<size_t>(index) >= GetStringCount())
            return none;
        if (index < 2)
            return (*m_count)[static_cast<size_t>(index)];
        const Language& language = LanguageAt(static_cast<size_t>(index - 2) / 14);
        const int k = (index - 2) % 14 + 1;
        if (IsText(k))
            return language.texts[static_cast<size_t>(k - 4) / 3];
        return language.comments ? (*language.comments)[CommentSlot(k)] : none;
    }

    // The same strings, whether their comments took room or not.
    bool operator==(const EDSSTRINGIData& other) const
    {
        if (GetStringCount() != other.GetStringCount())
            return false;
        for (int i = 0; static_cast<size_t>(i) < GetStringCount(); ++i)
            if (Field(i) != other.Field(i))
                return false;
        return true;
    }

    // Gives the value its count (the two empty comments of it) if it has none yet.
    void AddCount()
    {
        if (!m_count)
            m_count.reset(NoComments());
    }
    // Adds a language of fourteen empty strings behind the others, and the count if missing.
    void AddLanguage()
    {
        AddCount();
        if (m_languageCount > 0) {
            if (!m_further)
                m_further = std::make_unique<std::vector<Language>>();
            m_further->emplace_back();
        }
        ++m_languageCount;
    }
    void ReserveLanguages(size_t count)
    {
        if (count > 1) {
            if (!m_further)
                m_further = std::make_unique<std::vector<Language>>();
            m_further->reserve(count - 1);
        }
    }

    // Removes the fourteen strings of language n; later languages move down.
    void RemoveLanguage(int n)
    {
        if (n < 1 || n > GetLanguageCount())
            return;
        if (n == 1) {
            if (m_languageCount > 1) {
                m_first = std::move(m_further->front());
                m_further->erase(m_further->begin());
            } else {
                m_first = {};
            }
        } else {
            m_further->erase(m_further->begin() + (n - 2));
        }
        --m_languageCount;
    }

    // Removes every language; the count stays.
    void RemoveAllLanguages()
    {
        m_first = {};
        m_further.reset();
        m_languageCount = 0;
    }

    // The value as its list of strings, and the value made from such a list (the count's two,
    // then fourteen per language; strings of an incomplete language behind are dropped).
    std::vector<std::string> GetStrings() const
    {
        std::vector<std::string> strings;
        strings.reserve(GetStringCount());
        for (int i = 0; static_cast<size_t>(i) < GetStringCount(); ++i)
            strings.push_back(Field(i));
        return strings;
    }
    void SetStrings(const std::vector<std::string>& strings)
    {
        *this = EDSSTRINGIData();
        if (strings.size() < 2)
            return;
        AddCount();
        const size_t languages = (strings.size() - 2) / 14;
        ReserveLanguages(languages);
        for (size_t n = 0; n < languages; ++n)
            AddLanguage();
        for (int i = 0; static_cast<size_t>(i) < GetStringCount(); ++i)
            Set(i, strings[static_cast<size_t>(i)]);
    }

private:
    using LanguageComments = std::array<std::string, 10>;
    // The four texts (fields 4, 7, 10 and 13) and the ten comments of a language.
    struct Language {
        std::array<std::string, 4> texts;
        std::unique_ptr<LanguageComments> comments;
    };

    // Language i (from 0): the first is kept in the value itself.
    const Language& LanguageAt(size_t i) const { return i == 0 ? m_first : (*m_further)[i - 1]; }
    Language& LanguageAt(size_t i) { return i == 0 ? m_first : (*m_further)[i - 1]; }
    static Language CopyOf(const Language& language)
    {
        return {language.texts, std::unique_ptr<LanguageComments>(Copied(language.comments))};
    }

    static bool IsText(int k) { return k == 4 || k == 7 || k == 10 || k == 13; }
    // Slot of comment field k among the ten comments of a language.
    static size_t CommentSlot(int k) { return static_cast<size_t>(k - 1 - (k > 4) - (k > 7) - (k > 10) - (k > 13)); }

    // A new copy of the block, or none.
    template <typename Block, typename Deleter>
    static Block* Copied(const std::unique_ptr<Block, Deleter>& block)
    {
        return block ? new Block(*block) : nullptr;
    }

    // The count's two comments. A value with its count but without comments points at the one
    // shared block of empty comments, which is never freed nor written.
    using CountComments = std::array<std::string, 2>;
    static CountComments* NoComments()
    {
        static CountComments none;
        return &none;
    }
    struct CountDeleter {
        void operator()(CountComments* block) const
        {
            if (block != NoComments())
                delete block;
        }
    };

    std::string Get(int index) const { return Field(index); }
    void Set(int index, std::string text)
    {
        if (index < 0 || static_cast<size_t>(index) >= GetStringCount())
            return;
        if (index < 2) {
            if (m_count.get() == NoComments()) {
                if (text.empty())
                    return;
                m_count.reset(new CountComments());
            }
            (*m_count)[static_cast<size_t>(index)] = std::move(text);
            return;
        }
        Language& language = LanguageAt(static_cast<size_t>(index - 2) / 14);
        const int k = (index - 2) % 14 + 1;
        if (IsText(k)) {
            language.texts[static_cast<size_t>(k - 4) / 3] = std::move(text);
            return;
        }
        if (!text.empty() && !language.comments)
            language.comments = std::make_unique<LanguageComments>();
        if (language.comments)
            (*language.comments)[CommentSlot(k)] = std::move(text);
    }

    // None for a value without its count.
    std::unique_ptr<CountComments, CountDeleter> m_count;
    uint32_t m_languageCount = 0;
    // Language 1, empty while the value has none.
    Language m_first;
    // Languages 2 on; none made while the value has one language or none.
    std::unique_ptr<std::vector<Language>> m_further;
};
