#pragma once
// A list of items read as triples: text, comment before, comment after. Item n (from 1)
// is held in strings 3n-3, 3n-2 and 3n-1. The reader's list lookups answer with one, and
// brace-grouped values are split into one.

#include <string>
#include <string_view>
#include <vector>

class NewEDSFields {
public:
    NewEDSFields() = default;
    virtual ~NewEDSFields() = default;

    // Number of items: the string count divided by 3.
    int GetCount() const { return static_cast<int>(m_strings.size() / 3); }

    // The parts of item n (1-based), valid while the list is neither changed nor gone. An item
    // that the list does not hold reads as empty text: outside input never makes a lookup
    // throw.
    const std::string& GetText(int n) const { return At(3 * n - 3, n); }
    const std::string& GetCommentBefore(int n) const { return At(3 * n - 2, n); }
    const std::string& GetCommentAfter(int n) const { return At(3 * n - 1, n); }

    // Makes room for that many items in all.
    void Reserve(size_t items) { m_strings.reserve(3 * items); }

    void AddItem(std::string text, std::string commentBefore, std::string commentAfter)
    {
        m_strings.push_back(std::move(text));
        m_strings.push_back(std::move(commentBefore));
        m_strings.push_back(std::move(commentAfter));
    }
    // The same, copying the three texts straight into the list.
    void AddItemFrom(std::string_view text, std::string_view commentBefore, std::string_view commentAfter)
    {
        m_strings.emplace_back(text);
        m_strings.emplace_back(commentBefore);
        m_strings.emplace_back(commentAfter);
    }

    // The parts of item n moved out of the list, for a reader that keeps them: the item reads
    // as empty afterwards. Empty text for an item the list does not hold.
    std::string TakeText(int n) { return Take(3 * n - 3, n); }
    std::string TakeCommentBefore(int n) { return Take(3 * n - 2, n); }
    std::string TakeCommentAfter(int n) { return Take(3 * n - 1, n); }

    // The same strings.
    bool operator==(const NewEDSFields& other) const { return m_strings == other.m_strings; }

    // The raw strings, for code that reads or builds the list in its own layout.
    std::vector<std::string>& Strings() { return m_strings; }
    const std::vector<std::string>& Strings() const { return m_strings; }

private:
    const std::string& At(int index, int n) const
    {
        static const std::string empty;
        if (n < 1 || n > GetCount())
            return empty;
        return m_strings[static_cast<size_t>(index)];
    }

    std::string Take(int index, int n)
    {
        if (n < 1 || n > GetCount())
            return {};
        return std::move(m_strings[static_cast<size_t>(index)]);
    }

    std::vector<std::string> m_strings;
};
