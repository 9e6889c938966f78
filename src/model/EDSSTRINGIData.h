#pragma once
// A STRINGI value: [0] and [1] the comments of the number of strings, then fourteen strings
// per language n (from 1): comment before and behind the language group, then for language
// code, string structure, character set and string each the comment before, the text and
// the comment behind. Language code and string are kept without their quotes.

#include "model/EDSComplexDataFieldSets.h"

#include <string>

class EDSSTRINGIData : public EDSComplexDataFieldSets {
public:
    ~EDSSTRINGIData() override = default;

    std::string GetHeader0() const { return Get(0); }
    std::string GetHeader1() const { return Get(1); }
    void SetHeader0(const std::string& text) { Set(0, text); }
    void SetHeader1(const std::string& text) { Set(1, text); }

    // Field k (1 to 14) of language n is element 14n - 13 + k. An element outside the value
    // reads as empty text and is not written.
    std::string GetLangField(int k, int n) const { return Get(14 * n - 13 + k); }
    void SetLangField(int k, int n, const std::string& text) { Set(14 * n - 13 + k, text); }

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

    int GetLanguageCount() const
    {
        int size = static_cast<int>(Strings().size());
        return size < 2 ? 0 : (size - 2) / 14;
    }

    // Removes the fourteen strings of language n; later languages move down.
    void RemoveLanguage(int n)
    {
        if (n < 1 || n > GetLanguageCount())
            return;
        auto first = Strings().begin() + (14 * n - 12);
        Strings().erase(first, first + 14);
    }

    // Removes every string from element 2 on; a value of fewer than 2 strings stays.
    void RemoveAllLanguages()
    {
        if (Strings().size() >= 2)
            Strings().resize(2);
    }

private:
    std::string Get(int index) const
    {
        if (index < 0 || index >= static_cast<int>(Strings().size()))
            return {};
        return Strings()[static_cast<size_t>(index)];
    }
    void Set(int index, const std::string& text)
    {
        if (index < 0 || index >= static_cast<int>(Strings().size()))
            return;
        Strings()[static_cast<size_t>(index)] = text;
    }
};
