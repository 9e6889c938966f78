/*
 * Implements what the selector entries share over one flat list of strings, where string j of
 * selection k lies at k * m_nWidth + j. Offset 0 and the last offset are comments, offset 1 is the
 * value, and those between name entries. Loops run to SelectionCount, so strings left over from an
 * incomplete selection are passed over.
 */
#include "sections/assembly/SelectorEntry.h"

#include "model/TextUtil.h"
#include "sections/assembly/AssemblyChecks.h"
#include "sections/assembly/AssemblyReferences.h"
#include "sections/common/SymbolicSelector.h"
#include "sections/objectclass/ValueCheck.h"

SelectorEntry::SelectorEntry(size_t width) : m_nWidth(width)
{
    m_dwKind = kSectionKindAssembly;
}

const std::string& SelectorEntry::WrittenSelector() const
{
    return m_strSwitchSelector == kNested ? m_strNestedReference : m_strSwitchSelector;
}

std::vector<std::string> SelectorEntry::NamedKeywords() const
{
    // Keywords named more than once are listed more than once. With a width of 5, j takes 2 and 3.
    std::vector<std::string> keywords;
    if (m_strSwitchSelector != kNested) {
        std::string selector = SplitSymbolicSelector(Trim(m_strSwitchSelector)).symbolic;
        if (!selector.empty())
            keywords.push_back(std::move(selector));
    }
    // A selection is its comment before, its value, its entries and its comment behind.
    for (size_t k = 0; k < SelectionCount(); ++k)
        for (size_t j = 2; j + 1 < m_nWidth; ++j)
            if (std::string entry = Trim(m_selections[k * m_nWidth + j]); !entry.empty())
                keywords.push_back(std::move(entry));
    return keywords;
}

// Names are resolved by lookup in doc, so target must still be found there under its old keyword
// when this runs; renamed only supplies the new one.
void SelectorEntry::FollowRename(const Entry& target, const Entry& renamed, EDSDocument& doc)
{
    const std::string keyword = renamed.GetKeyword();
    if (m_strSwitchSelector != kNested) {
        const std::string_view trimmed = TrimView(m_strSwitchSelector);
        const std::string selector = SplitSymbolicSelector(trimmed).symbolic;
        if (AssemblyReferences::NamesEntry(doc, selector, target)) {
            // The symbolic part leads the trimmed text: what stands behind it stays.
            const size_t at = static_cast<size_t>(trimmed.data() - m_strSwitchSelector.data());
            // The offset is taken first because trimmed is a view into this very string, and the
            // replacement may move its bytes.
            m_strSwitchSelector.replace(at, selector.size(), keyword);
        }
    }
    for (size_t k = 0; k < SelectionCount(); ++k)
        for (size_t j = 2; j + 1 < m_nWidth; ++j) {
            std::string& text = m_selections[k * m_nWidth + j];
            if (AssemblyReferences::NamesEntry(doc, Trim(text), target))
                text = ReplaceTrimmed(text, keyword);
        }
}

void SelectorEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* from = dynamic_cast<const SelectorEntry*>(source);
    // The width is not among the values assigned below, so a source of another width would have
    // its list cut at the wrong places.
    if (!from || from == this || from->m_nWidth != m_nWidth)
        return;
    Entry::Copy(source, doc);
    // VariantN and VariantExaN share kind and number space: the copy keeps its source's form.
    m_strKeywordStem = from->m_strKeywordStem;
    SelectorEntryValues::operator=(*from);
}

void SelectorEntry::CheckNameAndHelp(CErrorLog* log) const
{
    const std::string prefix = AssemblyChecks::Prefix(GetKeyword());
    LogValueCheck(log, {prefix, " - Name: "}, m_strName, kCheckSTRING);
    LogValueCheck(log, {prefix, " - Help String: "}, m_strHelp, kCheckSTRING);
}

void SelectorEntry::CheckWritable(CErrorLog* log, bool selectorAndSelections) const
{
    const std::string keyword = GetKeyword();
    // Without the flag a plain selector is skipped, and only a nested reference is checked.
    if (selectorAndSelections || m_strSwitchSelector == kNested)
        AssemblyChecks::CheckWritable(log, keyword, kSelectorField, WrittenSelector());
    if (!selectorAndSelections)
        return;
    // The texts of selection k are fields kSelectorField + 1 + k * (width - 2) and on.
    const size_t texts = m_nWidth - 2;
    // Comments are no fields and are left out of the numbering: with a width of 5, selection 0 has
    // fields 7 to 9 and selection 1 has 10 to 12.
    for (size_t k = 0; k < SelectionCount(); ++k)
        for (size_t j = 0; j < texts; ++j)
            AssemblyChecks::CheckWritable(log, keyword, static_cast<int>(kSelectorField + 1 + k * texts + j),
                                          m_selections[k * m_nWidth + 1 + j]);
}
