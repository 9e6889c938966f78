#include "sections/dnet_io/VariantIOInfoSection.h"

#include "document/KeywordRows.h"
#include "model/CErrorLog.h"
#include "model/Host.h"
#include "model/NewVendSpecEntry.h"
#include "model/SectionKinds.h"
#include "model/SeenKeywords.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/common/NumberedKeyword.h"
#include "sections/common/SymbolicSelector.h"
#include "sections/dnet_io/IOInfoBodyReader.h"
#include "sections/dnet_io/IOInfoReferences.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/common/VendorKeywordCheck.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <unordered_set>
#include <vector>

namespace {

constexpr const char* kSection = "Variant_IO_Info";
const std::string kLabel = "[Variant_IO_Info]";
const std::string kPrefix = kLabel + " - ";
constexpr int kHeaderCommentColumn = 24;
constexpr size_t kSelectionStemLength = 9;  // "Selection"

// The Selector names an entry of [Params] or [Assembly] by one of these.
constexpr std::array<std::string_view, 6> kSelectorPrefixes = {"ASSEM",      "PROXYASSEM", "PROXIEDASSEM",
                                                               "PARAM",      "PROXYPARAM", "PROXIEDPARAM"};
constexpr std::array<std::string_view, 3> kParamPrefixes = {"PARAM", "PROXYPARAM", "PROXIEDPARAM"};

bool BeginsWithAny(std::string_view text, const auto& prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(), [text](std::string_view p) { return StartsWith(text, p); });
}

// One reading of the section's rows in file order. Outside a block a keyword is the Selector,
// opens a block, or is kept as a vendor-specific entry of the section; inside a block it
// closes the block, is a nested SelectionN (kept as a vendor-specific entry of the block) or
// belongs to the block's body.
class VariantReader {
public:
    VariantReader(VariantIOInfoSection& section, const std::vector<KeywordRow>& rows)
        : m_section(section), m_host(section.GetHost()), m_rows(rows)
    {
    }

    bool Run()
    {
        for (size_t i = 0; i < m_rows.size(); ++i) {
            const KeywordRow& row = m_rows[i];
            const std::string upper = ToUpper(row.keyword);
            if (!m_sectionKeywords.Add(upper))
                return Fail(kPrefix + row.keyword + " - Duplicate entry keyword.");
            if (upper.empty() || IsDigit(upper.front())) {
                IOInfoBodyReader::KeepVendorEntry(m_section, row);
            } else if (upper == "SELECTOR") {
                ReadSelector(row);
            } else if (StartsWith(upper, "SELECTION")) {
                if (!ReadBlock(i))
                    return false;
            } else {
                IOInfoBodyReader::KeepVendorEntry(m_section, row);
            }
        }
        return true;
    }

private:
    bool Fail(const std::string& text)
    {
        m_host.ShowMessage(text);
        return false;
    }

    void Repair(const std::string& text) { m_host.ShowMessage(text); }

    void ReadSelector(const KeywordRow& row)
    {
        if (row.fields.GetCount() > 1)
            Repair(kPrefix + row.keyword + " - Too many fields. They will be removed.");
        // A Selector without a value is an empty one; the check reports it.
        m_section.m_strSelector = row.fields.GetText(1);
        m_section.m_selectorComments = row.JoinedComments();
    }

    // Reads the block that the row at i opens; i is left at its closing row (or past the end).
    bool ReadBlock(size_t& i)
    {
        const KeywordRow& open = m_rows[i];
        const std::string& selection = open.keyword;
        bool ok = true;
        const uint32_t number =
            NumberParsing::ParseUDecimal(std::string_view(selection).substr(kSelectionStemLength), ok);
        if (!ok || number == 0)
            return Fail(kPrefix + selection + " - N of SelectionN is missing or has wrong Data Type.\n\n\t\t\t\t\tOR\n\n" +
                        selection +
                        " consists of Selection<Anything Non-Numeric>N and so cannot be handled by this version of "
                        "TARNO.");
        // Selection1 and Selection01 are one block written twice.
        if (!m_selectionNumbers.insert(number).second)
            return Fail(kPrefix + selection + " - Duplicate entry keyword.");

        auto block = std::make_unique<VariantIOInfoEntry>(m_section.GetDocument());
        block->m_dwKind |= static_cast<ItemKind>(EntryKindValue(EK_Normal));
        block->m_nNumber = number;
        if (open.fields.GetCount() > 1)
            Repair(kPrefix + selection + " - Too many fields. They will be removed.");
        block->m_strSelectionValue = open.fields.GetText(1);
        block->m_selectionComments = open.JoinedComments();
        m_selectionKeywords.Add(selection);

        // The SelectionN keywords met so far count as read in the block too.
        IOInfoBodyReader body(block->GetBody(), kPrefix + selection, &m_selectionKeywords);
        for (++i; i < m_rows.size(); ++i) {
            const KeywordRow& row = m_rows[i];
            const std::string upper = ToUpper(row.keyword);
            if (!body.NoteKeyword(row))
                return false;
            if (IsNumberedKeyword(upper, "ENDSELECTION")) {
                if (!CloseBlock(*block, selection, row))
                    return false;
                break;
            }
            if (IsNumberedKeyword(upper, "SELECTION")) {
                if (!NoteNestedSelection(selection, row))
                    return false;
                IOInfoBodyReader::KeepVendorEntry(block->GetBody(), row);
                continue;
            }
            if (!body.ReadKeyword(row))
                return false;
        }
        if (!body.Finish(kPrefix + block->GetKeyword()))
            return false;
        m_section.AddEntry(std::move(block), nullptr);
        return true;
    }

    // A SelectionN inside a block stays there as a keyword the block does not know, but its
    // keyword and number are taken: no later block may have them.
    bool NoteNestedSelection(const std::string& selection, const KeywordRow& row)
    {
        const std::string upper = ToUpper(row.keyword);
        m_sectionKeywords.Add(upper);
        m_selectionKeywords.Add(upper);
        bool ok = true;
        const uint32_t number = NumberParsing::ParseUDecimal(std::string_view(upper).substr(kSelectionStemLength), ok);
        if (ok && number != 0 && !m_selectionNumbers.insert(number).second)
            return Fail(kPrefix + selection + " - " + row.keyword + " - Duplicate entry keyword.");
        return true;
    }

    bool CloseBlock(VariantIOInfoEntry& block, const std::string& selection, const KeywordRow& row)
    {
        const std::string upper = ToUpper(row.keyword);
        if (upper == "ENDSELECTION")
            return Fail(kPrefix + row.keyword + " - N of EndSelectionN is missing.");
        if (!EqualsNoCase(std::string_view(row.keyword).substr(3), selection))
            return Fail(kPrefix + row.keyword + " - N of EndSelectionN does not match N of preceeding SelectionN (" +
                        selection + ").");
        if (row.fields.GetCount() > 1)
            Repair(kPrefix + row.keyword + " - Too many fields. They will be removed.");
        // Its value is not kept: the writer repeats the selection value.
        block.m_endSelectionComments = row.JoinedComments();
        m_sectionKeywords.Add(upper);
        return true;
    }

    VariantIOInfoSection& m_section;
    Host& m_host;
    const std::vector<KeywordRow>& m_rows;
    // Every keyword read outside the blocks, with the closing keyword of each block and every
    // SelectionN met inside one.
    SeenKeywords m_sectionKeywords;
    // Every SelectionN keyword, outside or inside blocks, and the numbers they give.
    SeenKeywords m_selectionKeywords;
    std::unordered_set<uint32_t> m_selectionNumbers;
};

}  // namespace

VariantIOInfoSection::VariantIOInfoSection(EDSDocument& document) : Section(document)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindVariantIOInfo, document);
    m_strSectionKeyword = kSection;
    m_strKeywordStem = "Selection";
}

Entry* VariantIOInfoSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* id)
{
    if (entry)
        return Section::AddEntry(std::move(entry), nullptr);
    const EntryId first{1, EntryKindValue(EK_Selection)};
    const EntryId& wanted = id ? *id : first;
    // A block is known by its number: Selection2 of any kind is the same block.
    for (const auto& present : m_entries) {
        if (present && !present->IsVendorSpecific() && present->m_nNumber == static_cast<uint32_t>(wanted.m_nNumber)) {
            GetHost().ShowMessage(fmt::sprintf("%s%u already exists. It can't be added.", m_strKeywordStem,
                                               static_cast<unsigned>(wanted.m_nNumber)));
            return nullptr;
        }
    }
    return Section::AddEntry(std::make_unique<VariantIOInfoEntry>(GetDocument()), &wanted);
}

void VariantIOInfoSection::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* section = dynamic_cast<const VariantIOInfoSection*>(source);
    if (!section)
        return;
    Section::Copy(source, doc);
    m_strSelector = section->m_strSelector;
    m_selectorComments = section->m_selectorComments;
    m_headerComments = section->m_headerComments;
}

void VariantIOInfoSection::DumpEDS(TextWriter* file)
{
    if (!file)
        return;
    WriteSectionHeader(file, m_headerComments.before, m_headerComments.behind, kHeaderCommentColumn);
    KeywordLines::WriteLine(file, m_selectorComments.before, fmt::sprintf("        Selector = %s;", m_strSelector),
                            m_selectorComments.behind);
    // Vendor-specific entries stand behind all blocks in the list.
    for (const auto& entry : m_entries)
        if (const auto* block = dynamic_cast<const VariantIOInfoEntry*>(entry.get()))
            block->WriteEDS(file);
    WriteVendSpecEntries(file);
    file->Write("\n");
}

void VariantIOInfoSection::ValidateSelector(CErrorLog* log, EDSDocument* doc) const
{
    const std::string prefix = kPrefix + "Selector - ";
    auto report = [&](const std::string& text) { log->AddMessage(ES_Error, prefix + text, 0); };
    std::string copy = ToUpper(Trim(m_strSelector));
    if (copy.empty())
        return report("This required field is empty.");
    const bool blank = copy.find(' ') != std::string::npos;
    copy.erase(std::remove(copy.begin(), copy.end(), ' '), copy.end());
    if (blank || !BeginsWithAny(copy, kSelectorPrefixes))
        return report("Field value has wrong data type (symbolic or symbolic:N1:N2).");

    const SymbolicSelector selector = SplitSymbolicSelector(copy);
    if (!selector.wellFormed)
        return report("Field value has wrong data type (symbolic:N1:N2).");
    const int kind = BeginsWithAny(selector.symbolic, kParamPrefixes) ? kSectionKindParams : kSectionKindAssembly;
    if (!IOInfoReferences::Find(doc, kind, selector.symbolic).entry)
        return report(m_strSelector + " cannot be referenced.");
    if (!selector.numbersValid)
        return report("Field value has wrong data type (symbolic:N1:N2).");
    // Written as it stands: it must read back as one value.
    if (!IOInfoReferences::IsBareValue(Trim(m_strSelector)))
        report("Invalid Field Value. It cannot be written as read.");
}

void VariantIOInfoSection::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    ValidateSelector(log, doc);
    // Outside the blocks every keyword beginning SELECTION or ENDSELECTION is taken.
    const VendorKeywordRules vendorRules = {
        kLabel,
        [](std::string_view upper) { return StartsWith(upper, "SELECTION") || StartsWith(upper, "ENDSELECTION"); },
        " - Public Entry or it consists of (End)Selection<Anything Non-Numeric>N, that cannot be handled by this "
        "version of TARNO.",
        std::string()};
    SeenKeywords seen;
    seen.Add("SELECTOR");
    for (const auto& entry : m_entries) {
        if (!entry)
            continue;
        CErrorLog::ItemScope scope(log, *this, entry.get());
        if (auto* block = dynamic_cast<VariantIOInfoEntry*>(entry.get())) {
            block->Validate(log, doc);
            continue;
        }
        if (const auto* vendor = dynamic_cast<const NewVendSpecEntry*>(entry.get()))
            CheckVendorKeyword(*vendor, seen, vendorRules, log, doc);
    }
}

bool VariantIOInfoSection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    GetKeywordComments(parser, kSection, &m_headerComments.before, &m_headerComments.behind);
    const std::vector<KeywordRow> rows = ReadKeywordRows(parser, kSection);
    return VariantReader(*this, rows).Run();
}

std::unique_ptr<ItemState> VariantIOInfoSection::SaveState() const
{
    return SaveItemState(*this, std::tuple(&VariantIOInfoSection::m_strSelector, &VariantIOInfoSection::m_selectorComments, &VariantIOInfoSection::m_headerComments));
}

void VariantIOInfoSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&VariantIOInfoSection::m_strSelector, &VariantIOInfoSection::m_selectorComments, &VariantIOInfoSection::m_headerComments));
}
