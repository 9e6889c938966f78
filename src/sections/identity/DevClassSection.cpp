/*
 * Reads, numbers, presets and writes the ClassN entries of a device classification section. Parse
 * turns keyword rows into entries, sorts the fields of a Safety class into value, reserved
 * comments and port instances, and keeps other keywords as vendor specific entries. DumpEDS writes
 * the same shapes back through WriteClass. New entries take their first field from
 * PresetFirstField, which goes by the number of entries already in the list, so a preset has to be
 * read before its entry is added.
 */
#include "sections/identity/DevClassSection.h"

#include "model/EDSDocument.h"
#include "model/ItemChanges.h"
#include "document/KeywordRows.h"
#include "model/SectionKinds.h"
#include "model/SeenKeywords.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/identity/DevClassEntry.h"

#include <fmt/printf.h>

#include <array>
#include <set>

namespace {

using KeywordLines::JoinComments;
using KeywordLines::kCommentBehindColumn;
using KeywordLines::kFieldIndent;
using KeywordLines::kKeywordCommentIndent;
using KeywordLines::WriteLine;

constexpr const char* kSection = "Device Classification";
constexpr const char* kPrefix = "[Device Classification] - ";
constexpr int kHeaderCommentColumn = 32;
constexpr std::string_view kStem = "CLASS";

std::string At(const std::vector<std::string>& strings, size_t index)
{
    // An index past the end gives an empty text, so WriteClass can ask for strings an entry does
    // not have.
    return index < strings.size() ? strings[index] : std::string();
}

// ClassN, or Class alone; Classic is no ClassN.
bool IsClassKeyword(const std::string& keyword)
{
    std::string upper = ToUpper(keyword);
    // The size is tested before the character behind the stem is read. Class alone passes too, so
    // that Parse looks for its N instead of keeping it as a vendor specific entry.
    return StartsWith(upper, kStem) && (upper.size() == kStem.size() || IsDigit(upper[kStem.size()]));
}

// Chooses among three shapes: all on one line, a list with one field per line, or the Safety form
// with reserved fields and port instances. Comments decide as well, since the one-line shape has
// no room for some of them.
void WriteClass(TextWriter* file, const DevClassEntry& entry)
{
    const std::string keyword = entry.GetKeyword();
    const std::vector<std::string>& fields = entry.m_fields;
    const int count = entry.GetFieldCount();
    const size_t ports = entry.m_portInstances.size() / 3;
    const bool reservedEmpty = entry.m_reservedComments.before.empty() && entry.m_reservedComments.behind.empty();
    // Field k takes three strings from index 2 + 3k on: for k = 1 these are 5, 6 and 7.
    auto before = [&](int k) { return At(fields, 2 + 3 * static_cast<size_t>(k)); };
    auto value = [&](int k) { return At(fields, 3 + 3 * static_cast<size_t>(k)); };
    auto behind = [&](int k) { return At(fields, 4 + 3 * static_cast<size_t>(k)); };
    auto fieldLine = [&](std::string_view commentBefore, const std::string& line, std::string_view commentBehind) {
        WriteLine(file, commentBefore, line, commentBehind, kFieldIndent, kCommentBehindColumn);
    };

    // One line is used only if nothing gets lost by it: a comment behind the keyword or before the
    // value, a reserved comment or a port instance needs the longer shape.
    if (count == 1 && At(fields, 1).empty() && before(0).empty() && reservedEmpty && ports == 0) {
        WriteLine(file, At(fields, 0), fmt::sprintf("        %s = %s;", keyword, value(0)), behind(0));
        return;
    }
    WriteLine(file, At(fields, 0), fmt::sprintf("        %s =", keyword), At(fields, 1));
    // The semicolon is still written, as it ends the keyword's value. Leaving here also keeps last
    // below from becoming -1.
    if (count == 0) {
        fieldLine({}, "                ;", {});
        return;
    }
    for (int k = 0; k + 1 < count; ++k)
        fieldLine(before(k), fmt::sprintf("                %s,", value(k)), behind(k));
    const int last = count - 1;
    // Two or more fields are a plain list with sub-classifications. Only a single field with port
    // instances or reserved comments goes on to the Safety shape.
    if (count >= 2 || (ports == 0 && reservedEmpty)) {
        fieldLine(before(last), fmt::sprintf("                %s;", value(last)), behind(last));
        return;
    }
    // A Safety classification: the reserved fields, then the port instances.
    fieldLine(before(last), fmt::sprintf("                %s,", value(last)), behind(last));
    // Both reserved fields are written even when empty. With port 1 the lines read "Safety," then
    // ",," then "1;", so that Parse finds the port as field 4. Without ports ",;" ends the entry
    // after field 3.
    fieldLine(entry.m_reservedComments.before, ports != 0 ? "                ,," : "                ,;",
              entry.m_reservedComments.behind);
    const std::vector<std::string>& instances = entry.m_portInstances;
    for (size_t i = 0; i < ports; ++i) {
        const char* end = i + 1 < ports ? "," : ";";
        fieldLine(instances[3 * i], fmt::sprintf("                %s%s", instances[3 * i + 1], end),
                  instances[3 * i + 2]);
    }
}

}  // namespace

bool DevClassSection::RequiredFor(NetworkType type, bool safety)
{
    // A safety document needs the section whatever its network type.
    return NetworkTypes::RequiresDeviceClassification(type) || safety;
}

DevClassSection::DevClassSection(EDSDocument& document) : Section(document)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindDeviceClassification, document);
    m_strSectionKeyword = kSection;
    m_strKeywordStem = "Class";
}

void DevClassSection::Copy(const EDSItem* source, EDSDocument* doc)
{
    Section::Copy(source, doc);
    // The header comments are the only values this class adds to its base; a source of another
    // type leaves them unchanged.
    if (const auto* section = dynamic_cast<const DevClassSection*>(source))
        m_headerComments = section->m_headerComments;
}

// Gives the text for the class that would follow count existing ones; empty means there is no
// preset. A safety document whose network has a classification name gets that name for count 0
// and, unless its type is Generic, Safety for count 1.
std::string DevClassSection::PresetFirstField(const EDSDocument& document, int count)
{
    const NetworkType type = document.m_networkType;
    switch (count) {
    case 0:
        if (std::string_view network = NetworkTypes::ClassificationName(type); !network.empty())
            return std::string(network);
        return document.m_bSafety ? "Safety" : "";
    case 1:
        return document.m_bSafety && type != NetworkType::Generic ? "Safety" : "";
    default:
        return {};
    }
}

bool DevClassSection::AddDefaultEntries()
{
    bool added = false;
    // Ends by itself, as the preset is empty from a count of 2 on. Starting from an empty list, at
    // most two classes are added.
    while (!PresetFirstField(GetDocument(), GetEntryListSize()).empty()) {
        EntryId id{GetEntryListSize() + 1, EntryKindValue(EK_Class)};
        // A failed add must leave the loop: the list would not grow, and the same preset would be
        // tried without end.
        if (!AddEntry(nullptr, &id))
            break;
        added = true;
    }
    return added;
}

Entry* DevClassSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* id)
{
    // A ready entry keeps the kind and number it brings; id is not used for it.
    if (entry)
        return Section::AddEntry(std::move(entry), nullptr);
    auto created = std::make_unique<DevClassEntry>();
    // Without an id the new entry becomes Class1. With one, kind and number are passed to the base
    // in the id.
    if (!id) {
        created->m_dwKind |= static_cast<ItemKind>(EntryKindValue(EK_Class));
        created->m_nNumber = 1;
    }
    // Read while the new entry is still outside the list, so the count is that of the entries
    // before it.
    created->SetSingleField(PresetFirstField(GetDocument(), GetEntryListSize()));
    return Section::AddEntry(std::move(created), id);
}

bool DevClassSection::RenumberEntries()
{
    uint32_t n = 0;
    for (const auto& entry : m_entries) {
        // Vendor specific entries use up no number: Class3, a vendor specific entry and Class7
        // become Class1 and Class2 around it.
        if (entry->IsVendorSpecific() || !dynamic_cast<const DevClassEntry*>(entry.get()))
            continue;
        SetEntryNumber(GetDocument(), *entry, ++n);
    }
    EntriesChanged();
    return true;
}

// Returns false after a message when a keyword is doubled, or an N or a port instance is no
// number. The rows read before that point are already in the section, so a caller that gets false
// holds a partly filled one.
bool DevClassSection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    Host& host = GetHost();
    const bool safety = GetDocument().m_bSafety;
    GetKeywordComments(parser, kSection, &m_headerComments.before, &m_headerComments.behind);

    auto stop = [&](const std::string& text) {
        host.ShowMessage(text);
        return false;
    };
    SeenKeywords seen;
    // Class1 and Class01 are one entry written twice.
    std::set<uint32_t> numbers;
    // The rows are this reader's own: an entry takes its texts over.
    std::vector<KeywordRow> rows = ReadKeywordRows(parser, kSection);
    for (KeywordRow& row : rows) {
        const std::string& keyword = row.keyword;
        if (!seen.Add(keyword))
            return stop(DuplicateKeywordText(kSection, keyword));
        // Empty is tested first because front() needs a character. Keywords that are no ClassN are
        // kept and not refused.
        if (keyword.empty() || IsDigit(keyword.front()) || !IsClassKeyword(keyword)) {
            AddVendSpecEntryFromParser(parser, keyword, std::string(), row.position);
            continue;
        }
        bool ok = true;
        // Cutting off as many characters as the stem has works for any mix of upper and lower
        // case: "Class12" leaves "12".
        uint32_t number = ParseUDecimal(std::string_view(keyword).substr(kStem.size()), ok);
        if (!ok)
            return stop(kPrefix + keyword + " - N of ClassN is missing or has wrong Data Type.");
        if (!numbers.insert(number).second)
            return stop(DuplicateKeywordText(kSection, keyword));

        auto entry = std::make_unique<DevClassEntry>();
        entry->m_dwKind |= static_cast<ItemKind>(EntryKindValue(EK_Class));
        entry->m_nNumber = number;
        const RowFields& f = row.fields;
        const int count = f.GetCount();
        // The keyword's comments, then text and comments of each field.
        std::vector<std::string>& fields = entry->m_fields;
        // The constructor put two empty comments here. They must go before the row's own are
        // added, or each field would sit two places too far back.
        fields.clear();
        // Room for three strings per field; a Safety class uses less, as only its field 1 goes
        // into this list.
        fields.reserve(2 + 3 * static_cast<size_t>(count));
        fields.push_back(std::move(row.comments.before));
        fields.push_back(std::move(row.comments.behind));
        // A Safety classification keeps field 1; its reserved fields leave only their comments.
        const bool safetyClass = safety && count >= 1 && EqualsNoCase(f.GetText(1), "Safety");
        // Fields count from 1. In a safety document, "Safety,,,1,2" puts field 1 into m_fields,
        // takes only comments from fields 2 and 3, and makes port instances of fields 4 and 5.
        for (int k = 1; k <= count; ++k) {
            if (!safetyClass || k == 1) {
                fields.push_back(f.TakeCommentBefore(k));
                fields.push_back(f.TakeText(k));
                fields.push_back(f.TakeCommentAfter(k));
                continue;
            }
            const std::string_view text = f.GetText(k);
            if (k <= 3) {
                // A value in a reserved field is dropped with a warning and does not stop the
                // reading.
                if (!text.empty())
                    host.ShowMessage("WARNING: " + std::string(kPrefix) + keyword +
                                     " - The reserved fields shall be empty. The field value is removed from the EDS.");
                // Joined and not assigned, since the comments of both reserved fields share one
                // pair.
                entry->m_reservedComments.before =
                    JoinComments(entry->m_reservedComments.before, f.GetCommentBefore(k));
                entry->m_reservedComments.behind = JoinComments(entry->m_reservedComments.behind, f.GetCommentAfter(k));
                continue;
            }
            // An empty field stays an empty instance, which Validate warns about later. A number
            // is stored as plain decimal text, so that it can be put behind "Port" to find the
            // entry.
            std::string instance;
            if (!text.empty()) {
                uint32_t port = ParseUInt32(text, ok);
                if (!ok)
                    return stop(kPrefix + keyword + " = Safety,,,... " + std::string(text) +
                                ", ...; - Port Instance has wrong data type.");
                instance = fmt::sprintf("%u", port);
            }
            entry->m_portInstances.insert(entry->m_portInstances.end(),
                                          {f.TakeCommentBefore(k), instance, f.TakeCommentAfter(k)});
        }
        AddEntry(std::move(entry), nullptr);
    }

    // The N start at one and count up without a gap.
    bool renumbered = false;
    // Numbers in list order: Class2 and Class5 become 1 and 2, and each changed entry is marked.
    // The loop ends at the first vendor specific entry.
    uint32_t expected = 1;
    for (const auto& entry : m_entries) {
        if (!entry || entry->IsVendorSpecific())
            break;
        if (entry->m_nNumber != expected) {
            entry->m_nNumber = expected;
            entry->m_bRenumbered = true;
            renumbered = true;
        }
        ++expected;
    }
    // The section is told of the new numbers before the user gets the message, and neither happens
    // when the numbers were in order.
    if (renumbered)
        EntriesChanged();
    if (renumbered)
        host.ShowMessage(std::string(kPrefix) +
                         "ClassNs have been renumbered as the N shall start at one and increment for each additional "
                         "class.");
    return true;
}

void DevClassSection::DumpEDS(TextWriter* file)
{
    if (!file)
        return;
    WriteSectionHeader(file, m_headerComments.before, m_headerComments.behind, kHeaderCommentColumn);
    // The cast passes over entries that are no classes; the vendor specific ones follow after all
    // classes, wherever they stand in the list.
    for (const auto& entry : m_entries)
        if (const auto* classEntry = dynamic_cast<const DevClassEntry*>(entry.get()))
            WriteClass(file, *classEntry);
    WriteVendSpecEntries(file);
    file->Write("\n");
}

std::unique_ptr<ItemState> DevClassSection::SaveState() const
{
    // The tuple names the member of this class that belongs to the state. RestoreState must name
    // the same one, or it could not read the saved state back.
    return SaveItemState(*this, std::tuple(&DevClassSection::m_headerComments));
}

void DevClassSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&DevClassSection::m_headerComments));
}
