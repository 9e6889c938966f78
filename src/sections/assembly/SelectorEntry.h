#pragma once
// What VariantN / VariantExaN and BitStringVariantN of [Assembly] share: Name, Help String,
// three reserved fields, the (Bit) Switch Selector and the selections after it. A selector
// that holds a nested member reference (a text with ':' or '[') is kept in
// m_strNestedReference, and the selector is then the word "Nested". Every reference is kept as
// text and resolved by keyword only when the entry is checked. The name is the Entry name.
//
// The selections are a flat list of strings, a fixed number per selection (SelectionWidth):
// the comment before, the selection's texts, the comment behind.

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <array>
#include <string>
#include <vector>

// The comment slots of the fields; the three reserved fields share one.
enum SelectorFieldSlot : int {
    SFS_Name = 0,
    SFS_Help = 1,
    SFS_Reserved = 2,
    SFS_Selector = 3,
    SFS_Count = 4,
};

// The values of a selector entry, copied whole by one assignment.
struct SelectorEntryValues {
    std::array<CommentPair, SFS_Count> m_fieldComments;
    CommentPair m_keywordComments;
    std::vector<std::string> m_selections;
    std::string m_strSwitchSelector;
    std::string m_strHelp;
    std::string m_strNestedReference;

    bool operator==(const SelectorEntryValues&) const = default;
};

class SelectorEntry : public Entry, public SelectorEntryValues {
public:
    // The selector of an entry whose field holds a nested member reference.
    static constexpr const char* kNested = "Nested";
    // The field number of the selector in the file; the selections follow it.
    static constexpr int kSelectorField = 6;

    // width: strings per selection (two comments and the selection's texts).
    explicit SelectorEntry(size_t width);

    // The whole entry: every field, selection and comment, and the source's stem.
    void Copy(const EDSItem* source, EDSDocument* doc) override;

    size_t SelectionWidth() const { return m_nWidth; }
    // Whole selections only.
    size_t SelectionCount() const { return m_selections.size() / m_nWidth; }
    // The text written in the selector field: the nested reference when the selector is
    // "Nested", else the selector.
    const std::string& WrittenSelector() const;
    // The keywords the entry names in its texts, trimmed and without the empty ones: the
    // selector's (its symbolic part; a nested reference is not read here), then the selection
    // entries of every selection in order.
    std::vector<std::string> NamedKeywords() const;
    // Each of those texts that names target takes renamed's keyword; a selector keeps its
    // numbers after the keyword.
    void FollowRename(const Entry& target, const Entry& renamed, EDSDocument& doc) override;

protected:
    // The messages of the checks that every such entry shares: Name and Help String as STRING
    // values, and the free texts the writer puts into the file as they stand (the nested
    // reference, and for BitStringVariant the selector and selections), which must read back as
    // one field each.
    void CheckNameAndHelp(CErrorLog* log) const;
    void CheckWritable(CErrorLog* log, bool selectorAndSelections) const;

private:
    size_t m_nWidth;
};
