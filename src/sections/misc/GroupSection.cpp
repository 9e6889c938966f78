/*
 * Reads, checks, copies and writes the parameter groups of a document and the class values that
 * stand before them. Parse looks up the two sections that members may name, then the base class
 * reads the keywords through ReadEntry and ReadOtherKeyword, and the groups are numbered last.
 * ReadEntry builds one group and passes each member field to ReadMember, which links the named
 * entry, keeps the text or drops the field. Both section pointers are set only while Parse runs,
 * so the two readers depend on being called from it.
 */
#include "sections/misc/GroupSection.h"

#include "model/CErrorLog.h"
#include "model/DataTypes.h"
#include "model/EDSDocument.h"
#include "model/Host.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/common/NumberedKeyword.h"
#include "sections/misc/EntryReference.h"
#include "sections/misc/FieldCheck.h"

#include <fmt/printf.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

namespace {

using KeywordLines::WriteLine;

constexpr const char* kSection = "Groups";

// Indexed by ClassKeyword, as are m_classValues and m_classComments: the names must stand in the
// order of the enum, or values are read and written under another keyword.
constexpr std::array<const char*, GroupSection::kClassKeywordCount> kClassKeywordNames = {
    "Revision", "MaxInst", "Number_Of_Static_Instances", "Max_Number_Of_Dynamic_Instances"};

// Member prefixes that name an entry by the member's own text.
constexpr std::array<std::string_view, 7> kAssemblyPrefixes = {"VARIANT",    "VARIANTEXA",    "ASSEM", "ASSEMEXA",
                                                               "PROXYASSEM", "PROXYASSEMEXA", "ARRAY"};
// Names of this kind are sought in [Params], those above in [Assembly]. The PROXY forms must be
// listed: a text that begins with PROXY and matches no prefix is read as Proxy and a number.
constexpr std::array<std::string_view, 2> kParamPrefixes = {"CONSTRUCTEDPARAM", "PROXYCONSTRUCTEDPARAM"};

// The text must already be in upper case, as the prefixes are.
template <size_t N>
bool HasPrefix(const std::string& upper, const std::array<std::string_view, N>& prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](std::string_view prefix) { return IsNumberedKeyword(upper, prefix); });
}

// The keyword of ParamN, or of ProxyParamN, made in one step.
std::string ParamKeyword(bool proxy, uint32_t n)
{
    // The longer stem has 10 characters and a uint32_t at most 10 digits, so 20 of the 32 are used
    // at most and to_chars cannot run out of room. No terminating zero is written, hence the
    // string made from a range.
    const std::string_view stem = proxy ? "ProxyParam" : "Param";
    char text[32];
    stem.copy(text, stem.size());
    char* end = std::to_chars(text + stem.size(), std::end(text), n).ptr;
    return std::string(text, end);
}

constexpr CheckTypeCode kString = CipType::kSTRING;
constexpr CheckTypeCode kUDInt = CipType::kUDINT;

// Logs the finding of one object header value: empty, then its type.
void CheckObjectValue(CErrorLog& log, const std::string& prefix, const std::string& value, CheckTypeCode type)
{
    // An empty value is only a warning and does not end the check: the type check below still gets
    // it.
    if (value.empty())
        log.AddMessage(ES_Warning,
                       prefix + "This required field is empty, TARNO will add automatically when you save file.", 0);
    LogFieldCheck(log, prefix, value, type);
}

}  // namespace

GroupSection::GroupSection(EDSDocument& document)
    : NumberedEntrySection(document, kSectionKindGroups, kSection, "Group")
{
    // These two values are what is checked and written. ReadOtherKeyword does not take over the
    // text of the file, it only notes that the header is there.
    m_strObjectName = "Parameter Group Object";
    m_strObjectClassCode = "0x10";
}

const char* GroupSection::ClassKeywordName(ClassKeyword keyword)
{
    // The count itself and values outside the enum answer an empty name instead of reading past
    // the array.
    return keyword >= 0 && keyword < kClassKeywordCount ? kClassKeywordNames[static_cast<size_t>(keyword)] : "";
}

void GroupSection::Copy(const EDSItem* source, EDSDocument* doc)
{
    // A null source or another kind of item leaves this section untouched, base values included.
    const auto* section = dynamic_cast<const GroupSection*>(source);
    if (!section)
        return;
    NumberedEntrySection::Copy(source, doc);
    m_classValues = section->m_classValues;
    m_classComments = section->m_classComments;
    m_bObjectHeader = section->m_bObjectHeader;
    // The user's No to further questions goes along with the copy.
    m_bAskMissingReferences = section->m_bAskMissingReferences;
}

// ---- Reading ----

bool GroupSection::Parse(NewEDSParser* parser)
{
    // Looked up once for the whole load, not for each member. Either one may be missing; ReadEntry
    // refuses a group only when both are.
    m_pParams = GetDocument().FindSection(kSectionKindParams, 0);
    m_pAssembly = GetDocument().FindSection(kSectionKindAssembly, 0);
    bool read = NumberedEntrySection::Parse(parser);
    // Cleared before the result is tested, so that neither pointer stays behind after a failed
    // load.
    m_pParams = m_pAssembly = nullptr;
    if (!read)
        return false;
    if (RenumberGroups())
        GetHost().ShowMessage("[Groups] - GroupNs have been renumbered as the N must start at one and increment by "
                              "one. If implemented check, if N corresponds to the Parameter Group instance number in "
                              "the device.");
    return true;
}

bool GroupSection::ReadOtherKeyword(NewEDSParser* parser, NumberedKeywordReader& numbers, const KeywordRow& row)
{
    const std::string upper = ToUpper(row.keyword);
    if (upper == "OBJECT_NAME" || upper == "OBJECT_CLASS_CODE") {
        // Written back with the section's own values.
        m_bObjectHeader = true;
        return true;
    }
    for (size_t k = 0; k < kClassKeywordNames.size(); ++k) {
        // The case of the letters does not matter: maxinst fills the same place as MaxInst. A
        // keyword that comes twice overwrites its earlier value and comments.
        if (!EqualsNoCase(upper, kClassKeywordNames[k]))
            continue;
        if (row.fields.GetCount() > 1)
            GetHost().ShowMessage("[Groups] - " + row.keyword + " - Too many fields. They will be removed.");
        m_classValues[k] = row.fields.GetText(1);
        m_classComments[k] = row.JoinedComments();
        return true;
    }
    return NumberedEntrySection::ReadOtherKeyword(parser, numbers, row);
}

bool GroupSection::ReadEntry(NumberedKeywordReader& numbers, const KeywordRow& row)
{
    const std::string& keyword = row.keyword;
    // Built only for a message.
    auto prefix = [&keyword] { return "[Groups] - " + keyword; };
    auto fail = [this](const std::string& text) {
        GetHost().ShowMessage(text);
        return false;
    };
    // Tested for each group, so a section with class keywords alone loads without [Params] and
    // [Assembly].
    if (!m_pParams && !m_pAssembly)
        return fail("[Groups] - Neither a [Params] section nor an [Assembly] section exists.");
    auto group = numbers.NewEntry<GroupEntry>(row);
    if (!group)
        return false;

    const RowFields& fields = row.fields;
    const int count = fields.GetCount();
    // Fields count from 1: the name, the number of members, then the members. A group without any
    // field keeps its default name and has no members.
    if (count >= 1) {
        group->m_nameComments = fields.TakeComments(1);
        const std::string_view name = fields.GetText(1);
        // An empty name field clears the group name but leaves the entry's own name as it was. A
        // name in quotes sets both; one without quotes ends the load.
        if (name.empty())
            group->m_strGroupName.clear();
        else if (KeywordLines::Unquote(name, group->m_strGroupName))
            group->m_strName = group->m_strGroupName;
        else
            return fail(prefix() + " - Field value has wrong data type (enclosing double quotes are missing).");
    }
    if (count >= 2) {
        group->m_countComments = fields.TakeComments(2);
        bool ok = true;
        uint32_t members = EDSItem::ParseUInt32(fields.GetText(2), ok);
        if (!ok)
            return fail(prefix() + " - Number of Members has wrong data type.");
        // A name, the number 3 and three members make 5 fields, and 3 + 2 = 5 passes. The sum is
        // made in 64 bits so that a huge number cannot wrap.
        if (static_cast<uint64_t>(count) != static_cast<uint64_t>(members) + 2)
            return fail(prefix() +
                        " - Number of Members does not correspond with\nthe actual number of members in this group.");
    }
    if (count > 2)
        group->m_links.reserve(static_cast<size_t>(count) - 2);
    for (int n = 3; n <= count; ++n) {
        KeywordLines::JoinCommentOnto(group->m_memberComments.before, fields.TakeCommentBefore(n));
        KeywordLines::JoinCommentOnto(group->m_memberComments.behind, fields.TakeCommentAfter(n));
        ReadMember(*group, keyword, fields.GetText(n));
    }
    // Members are linked before the group joins the section. Moving the unique_ptr does not move
    // the group, so those links stay valid.
    AddEntry(std::move(group), nullptr);
    return true;
}

void GroupSection::ReadMember(GroupEntry& group, const std::string& keyword, std::string_view text)
{
    if (text.find_first_of(":[") != std::string_view::npos) {
        group.m_nestedReferences.emplace(text);
        return;
    }
    // Most members are the N of a ParamN: a text that begins with a digit has no prefix.
    bool assembly = false;
    bool byText = false;
    bool proxy = false;
    // 12 becomes Param12, Proxy12 becomes ProxyParam12, and Assem3 is sought as written in
    // [Assembly]. An empty text enters here too, since front() must not be called on it.
    if (text.empty() || !IsDigit(text.front())) {
        const std::string upper = ToUpper(text);
        assembly = HasPrefix(upper, kAssemblyPrefixes);
        byText = assembly || HasPrefix(upper, kParamPrefixes);
        proxy = StartsWith(upper, "PROXY");
    }
    std::string sought;
    if (byText) {
        sought = text;
    } else {
        // A plain number names a ParamN, Proxy and a number a ProxyParamN.
        bool ok = true;
        // The 5 skips PROXY, which the text is known to begin with. A text that is no number falls
        // back to 0, so abc is sought as Param0 and the box shows "Param0 (abc)".
        uint32_t n = EDSItem::ParseUInt32(text.substr(proxy ? 5 : 0), ok);
        sought = ParamKeyword(proxy, ok ? n : 0);
    }
    if (Entry* member = EntryReference::Find(assembly ? m_pAssembly : m_pParams, sought)) {
        group.AddMember(member);
        return;
    }
    // An empty field is dropped without a question. Dropping a member does not end the load.
    if (text.empty() || !m_bAskMissingReferences)
        return;
    const std::string what = byText ? sought : sought + " (" + std::string(text) + ")";
    int answer = GetHost().ShowMessage("[Groups] - " + keyword + " - " + what +
                                           " cannot be referenced. This field will be deleted.\n\nShow this message "
                                           "for further missing references?\n",
                                       MB_YESNO);
    if (answer == IDNO)
        m_bAskMissingReferences = false;
}

bool GroupSection::RenumberGroups()
{
    bool changed = false;
    uint32_t next = 0;
    for (const auto& entry : m_entries) {
        // Numbering ends at the first vendor-specific entry; that one and those behind it keep
        // their numbers.
        if (!entry || entry->IsVendorSpecific())
            break;
        // The counter advances for a matching number too. Groups numbered 1, 1, 4 become 1, 2, 3,
        // and only the second and third are marked as renumbered.
        if (entry->m_nNumber == ++next)
            continue;
        entry->m_nNumber = next;
        entry->m_bRenumbered = true;
        changed = true;
    }
    if (changed)
        EntriesChanged();
    return changed;
}

// ---- Checks and writing ----

void GroupSection::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (log && m_bObjectHeader) {
        const std::string prefix = "[" + m_strSectionKeyword + "] - ";
        // The check changes the section: the name is trimmed in place, the class code is not.
        m_strObjectName = Trim(m_strObjectName);
        CheckObjectValue(*log, prefix + "Object_Name - ", m_strObjectName, kString);
        CheckObjectValue(*log, prefix + "Object_Class_Code - ", m_strObjectClassCode, kUDInt);
    }
    // Runs without a log too, unlike the header check.
    Section::Validate(log, doc);
}

void GroupSection::WriteBeforeEntries(TextWriter* file)
{
    for (size_t k = 0; k < m_classValues.size(); ++k) {
        std::string& value = m_classValues[k];
        // The stored value is trimmed as well. One of blanks only is left out of the file together
        // with its comments.
        value = Trim(value);
        if (!value.empty())
            WriteLine(file, m_classComments[k].before, fmt::sprintf("        %s = %s;", kClassKeywordNames[k], value),
                      m_classComments[k].behind);
        // The object header stands where Revision stands, whether or not Revision is written.
        if (k == kRevision && m_bObjectHeader)
            WriteObjectHeader(file);
    }
}

std::unique_ptr<ItemState> GroupSection::SaveState() const
{
    // Must list the same members as RestoreState. The flag for asking about missing references is
    // not among them, so restoring a state does not bring back questions the user has silenced.
    return SaveItemState(*this, std::tuple(&GroupSection::m_headerComments, &GroupSection::m_classValues, &GroupSection::m_classComments, &GroupSection::m_bObjectHeader));
}

void GroupSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&GroupSection::m_headerComments, &GroupSection::m_classValues, &GroupSection::m_classComments, &GroupSection::m_bObjectHeader));
}
