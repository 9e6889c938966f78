#pragma once
// A list of items read as triples: text, comment before, comment after. Item n (from 1)
// is held in strings 3n-3, 3n-2 and 3n-1. The reader's list lookups answer with one, and
// brace-grouped values are split into one.

#include <string>
#include <vector>

class NewEDSFields {
public:
    NewEDSFields() = default;
    virtual ~NewEDSFields() = default;

    // Number of items: the string count divided by 3.
    int GetCount() const { return static_cast<int>(m_strings.size() / 3); }

    // Copies of the parts of item n (1-based). An item that the list does not hold reads as
    // empty text: outside input never makes a lookup throw.
    std::string GetText(int n) const { return At(3 * n - 3, n); }
    std::string GetCommentBefore(int n) const { return At(3 * n - 2, n); }
    std::string GetCommentAfter(int n) const { return At(3 * n - 1, n); }

    void AddItem(std::string text, std::string commentBefore, std::string commentAfter)
    {
        m_strings.push_back(std::move(text));
        m_strings.push_back(std::move(commentBefore));
        m_strings.push_back(std::move(commentAfter));
    }

    // The raw strings, for code that reads or builds the list in its own layout.
    std::vector<std::string>& Strings() { return m_strings; }
    const std::vector<std::string>& Strings() const { return m_strings; }

private:
    std::string At(int index, int n) const
    {
        if (n < 1 || n > GetCount())
            return {};
        return m_strings[static_cast<size_t>(index)];
    }

    std::vector<std::string> m_strings;
};
