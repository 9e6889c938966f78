#pragma once
// The text of one field of an item, as a reader leaves it or an edit sets it. A text read from a
// file is a place in the text its document keeps (see EDSDocument::KeepText): reading a file of
// thousands of parameters so copies none of their fields. Anything else given to a field, and
// every copy of a field, is a string of the field's own, so that a copy never depends on the
// document it was copied from.
//
// It reads as a std::string_view; trimming it narrows it where it stands.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class FieldString {
public:
    FieldString() noexcept = default;
    FieldString(std::string_view text) { Assign(text); }
    FieldString(const std::string& text) : FieldString(std::string_view(text)) {}
    FieldString(const char* text) : FieldString(std::string_view(text)) {}
    FieldString(const FieldString& other) : FieldString(other.View()) {}
    FieldString(FieldString&& other) noexcept
        : m_data(other.m_data), m_size(other.m_size), m_ownedFrom(other.m_ownedFrom)
    {
        other.Forget();
    }
    ~FieldString() { Release(); }

    FieldString& operator=(const FieldString& other)
    {
        if (this != &other)
            Assign(other.View());
        return *this;
    }
    // Inline: a reader moves thousands of fields into place, nearly all of them places.
    FieldString& operator=(FieldString&& other) noexcept
    {
        if (this != &other) {
            Release();
            m_data = other.m_data;
            m_size = other.m_size;
            m_ownedFrom = other.m_ownedFrom;
            other.Forget();
        }
        return *this;
    }
    FieldString& operator=(std::string_view text)
    {
        Assign(text);
        return *this;
    }
    FieldString& operator=(const std::string& text) { return *this = std::string_view(text); }
    FieldString& operator=(const char* text) { return *this = std::string_view(text); }

    // The field as the place text: text must stay where it is for as long as the field lives,
    // as the text a document keeps does (or a literal).
    static FieldString Viewing(std::string_view text) noexcept
    {
        FieldString field;
        field.m_data = text.data();
        field.m_size = static_cast<uint32_t>(text.size());
        return field;
    }

    std::string_view View() const noexcept { return {m_data, m_size}; }
    operator std::string_view() const noexcept { return View(); }
    std::string Str() const { return std::string(View()); }

    const char* data() const noexcept { return m_data; }
    size_t size() const noexcept { return m_size; }
    bool empty() const noexcept { return m_size == 0; }
    char front() const { return m_data[0]; }
    char back() const { return m_data[m_size - 1]; }
    char operator[](size_t i) const { return m_data[i]; }

    void clear() noexcept
    {
        Release();
        Forget();
    }
    // Keeps part alone, a piece of this text (a view into it), without copying it.
    void Narrow(std::string_view part) noexcept;
    // Drops the white space at both ends (see TrimView). Nearly every field has none: both its
    // ends are above the blank, which every white space character is not, and that is told
    // without a call, so that the checks trim every field they judge at no cost.
    void Trim() noexcept
    {
        const std::string_view text = View();
        if (!text.empty() && (static_cast<unsigned char>(text.front()) <= ' ' ||
                              static_cast<unsigned char>(text.back()) <= ' '))
            TrimEnds();
    }

    friend bool operator==(const FieldString& a, const FieldString& b) noexcept { return a.View() == b.View(); }
    friend bool operator==(const FieldString& a, std::string_view b) noexcept { return a.View() == b; }
    friend bool operator==(const FieldString& a, const std::string& b) noexcept { return a.View() == b; }
    friend bool operator==(const FieldString& a, const char* b) noexcept { return a.View() == b; }

private:
    void Assign(std::string_view text);
    void TrimEnds() noexcept;
    // Nothing to free for a place, as most fields are.
    void Release() noexcept
    {
        if (m_ownedFrom != 0)
            FreeOwned();
    }
    void FreeOwned() noexcept;
    void Forget() noexcept
    {
        m_data = nullptr;
        m_size = 0;
        m_ownedFrom = 0;
    }

    const char* m_data = nullptr;
    uint32_t m_size = 0;
    // 0 for a place in a kept text; else the text is the field's own, and 1 + the number of
    // bytes trimmed off its front: the allocation starts that far before m_data.
    uint32_t m_ownedFrom = 0;
};

// Joining a field into a message or a line.
std::string operator+(const std::string& a, const FieldString& b);
std::string operator+(std::string&& a, const FieldString& b);
std::string operator+(const char* a, const FieldString& b);
std::string operator+(const FieldString& a, const std::string& b);
std::string operator+(const FieldString& a, const char* b);
