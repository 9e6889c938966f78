/*
 * Holds one parameter: its field texts, lists, comments and the parts that few parameters have.
 * Those parts are made on first edit, while reading one that was not made yields a shared empty
 * value, so a plain look allocates nothing. A new entry starts either from example texts or,
 * through MakeEmpty, without them. Copy, SaveState and RestoreState all work on the
 * ParamEntryValues base, so a value that must survive them belongs there. Validate picks the check
 * by the entry's kind.
 */
#include "sections/params/ParamEntry.h"

#include "model/EDSDocument.h"
#include "model/StateParts.h"
#include "model/ItemKind.h"
#include "model/Section.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamSection.h"

#include <cstring>
#include <utility>

namespace {

constexpr const char* kNewParameterName = "New Parameter";

constexpr const char* kNewCodesWarning =
    "WARNING: The parameters will be saved with new data type codes, as the pasted parameter \n"
    "is of a data type, that can solely be assigned a new data type code.";

// The comments of the example layout of a parameter, behind the slot of the last field of
// each line.
constexpr std::pair<int, const char*> kDefaultCommentsBehind[] = {
    {0, "reserved, shall equal 0"},
    {2, "Link Path Size, Link Path"},
    {3, "Descriptor"},
    {4, "Data Type"},
    {5, "Data Size in bytes"},
    {6, "name"},
    {7, "units"},
    {8, "help string"},
    {11, "min, max, default data values"},
    {15, "mult, div, base, offset scaling"},
    {19, "mult, div, base, offset links"},
    {20, "decimal places"},
};

// Keeps the reserved field and numbers past the last field away from the field array; GetField and
// SetField rely on it.
bool IsField(int field)
{
    return field > PF_Reserved && field <= kParamFieldCount;
}

// The place of the value of field 22, 23 or 24 among the three; the Parameter Name's for any
// other field.
size_t IntlSlot(int field)
{
    return field == PF_IntlEngineeringUnits ? 1 : field == PF_IntlHelpString ? 2 : 0;
}

// A part of a parameter that is made on first use: as it is, or an empty one while it was not
// made.
template <class T>
const T& ValueOrNone(const OwnedValue<T>& part)
{
    // One constant object per type stands in for each part that was not made, so the returned
    // reference stays valid.
    static const T none{};
    return part ? *part : none;
}

template <class T>
T& Made(OwnedValue<T>& part)
{
    if (!part)
        part = std::make_unique<T>();
    return *part;
}

bool IsSlot(int slot)
{
    return slot >= 0 && slot < kParamCommentSlots;
}

// A comment part added behind or before a comment, joined by a line end when both hold
// something.
void AddBehind(std::string& comment, std::string_view part)
{
    if (part.empty())
        return;
    if (!comment.empty())
        comment += "\r\n";
    comment += part;
}

void AddBefore(std::string_view part, std::string& comment)
{
    if (part.empty())
        return;
    if (comment.empty())
        comment = part;
    else
        comment.insert(0, std::string(part) + "\r\n");
}

}  // namespace

ParamEntry::ParamEntry() : ParamEntry(Empty{})
{
    m_fields[PF_Descriptor] = "0x0000";
    m_fields[PF_DataType] = "0";
    m_fields[PF_ParameterName] = kNewParameterName;
    m_fields[PF_HelpString] = "New Help String";
    m_fields[PF_DefaultValue] = "0";
    for (const auto& [slot, comment] : kDefaultCommentsBehind)
        m_fieldComments.Keep(static_cast<size_t>(slot), {}, comment);
}

ParamEntry::ParamEntry(Empty)
{
    m_dwKind = kSectionKindParams;
}

// Starts from the example texts of the default constructor, unlike MakeEmpty. The section kind is
// or-ed in, so kind may come with or without it.
ParamEntry::ParamEntry(int kind, uint32_t n) : ParamEntry()
{
    m_dwKind = static_cast<ItemKind>(kind) | kSectionKindParams;
    m_nNumber = n;
}

// Puts all texts of the copy into one buffer instead of one allocation per field. A first pass
// adds up the sizes, a second copies each text and lets the field view its piece: with only
// "0x0000" and "0" the buffer has 7 bytes and the second text starts at offset 6. The views point
// into m_copied, so it must stay alive and in place as long as a field still uses it.
ParamFieldTexts::ParamFieldTexts(const ParamFieldTexts& other)
{
    if (other.m_rare)
        m_rare = std::make_unique<RareTexts>();
    size_t total = 0;
    for (size_t field = PF_LinkPathSize; field <= kParamFieldCount; ++field)
        total += other[field].size();
    // With no text at all no buffer is made.
    if (total == 0)
        return;
    m_copied = std::make_unique_for_overwrite<char[]>(total);
    char* at = m_copied.get();
    for (size_t field = PF_LinkPathSize; field <= kParamFieldCount; ++field) {
        const std::string_view text = other[field].View();
        if (text.empty())
            continue;
        std::memcpy(at, text.data(), text.size());
        (*this)[field] = FieldString::Viewing(std::string_view(at, text.size()));
        at += text.size();
    }
}

ParamFieldTexts& ParamFieldTexts::operator=(const ParamFieldTexts& other)
{
    // Assigning to itself must stop here: the reset below would free the buffer that its own
    // fields may still view.
    if (this == &other)
        return *this;
    m_common = other.m_common;
    if (other.m_rare && m_rare)
        *m_rare = *other.m_rare;
    else if (other.m_rare)
        m_rare = other.m_rare;
    else if (m_rare)
        *m_rare = RareTexts();
    // Every field holds a text of its own now.
    m_copied.reset();
    return *this;
}

bool ParamFieldTexts::operator==(const ParamFieldTexts& other) const
{
    for (size_t field = PF_LinkPathSize; field <= kParamFieldCount; ++field)
        if ((*this)[field] != other[field])
            return false;
    return true;
}

std::unique_ptr<ParamEntry> ParamEntry::MakeEmpty(int kind, uint32_t n)
{
    std::unique_ptr<ParamEntry> entry(new ParamEntry(Empty{}));
    entry->m_dwKind = static_cast<ItemKind>(kind) | kSectionKindParams;
    entry->m_nNumber = n;
    return entry;
}

// An unknown field reads as empty. The result is a view of the stored text, so it must not be kept
// across a change of that field.
std::string_view ParamEntry::GetField(int field) const
{
    return IsField(field) ? m_fields[static_cast<size_t>(field)].View() : std::string_view();
}

// A number that is no field is ignored without notice.
void ParamEntry::SetField(int field, std::string_view text)
{
    if (IsField(field))
        m_fields.Set(static_cast<size_t>(field), FieldString(text));
}

const EDSSTRINGIData& ParamEntry::IntlValue(int field) const
{
    return ValueOrNone(m_intlValues)[IntlSlot(field)];
}

// The first edit of one of the three values makes all three; the other two start empty.
EDSSTRINGIData& ParamEntry::EditIntlValue(int field)
{
    return Made(m_intlValues)[IntlSlot(field)];
}

const SizeAdderValues& ParamEntry::SizeAdder() const
{
    return ValueOrNone(m_sizeAdder);
}

SizeAdderValues& ParamEntry::EditSizeAdder()
{
    return Made(m_sizeAdder);
}

const ParamPairList& ParamEntry::FixedList() const
{
    return ValueOrNone(m_fixedList);
}

const ParamPairList& ParamEntry::RangesList() const
{
    return ValueOrNone(m_rangesList);
}

ParamPairList& ParamEntry::EditFixedList()
{
    return Made(m_fixedList);
}

ParamPairList& ParamEntry::EditRangesList()
{
    return Made(m_rangesList);
}

// An empty text alone doesn't make the part, so setting "" on a new entry leaves it absent. Once
// the part exists, an empty text is stored, since it has to clear the old one. An index above 2 is
// ignored.
void ParamEntry::SetSizeAdderValue(size_t k, std::string text)
{
    if (k < 3 && (m_sizeAdder || !text.empty()))
        EditSizeAdder()[k] = std::move(text);
}

std::unique_ptr<ItemState> ParamEntry::SaveState() const
{
    return SaveItemState<ParamEntryValues>(*this);
}

void ParamEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ParamEntryValues>(*this, state);
}

void ParamEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    // A null source or an item of another type gives null here and leaves this entry unchanged.
    const auto* from = dynamic_cast<const ParamEntry*>(source);
    if (!from || from == this)
        return;
    Entry::Copy(source, doc);
    ParamEntryValues::operator=(*from);

    // The obsolete numbering has no code for some types: a section that was to be saved with
    // it is saved with the new codes from now on, and the user learns of it once.
    auto* params = doc ? dynamic_cast<ParamSection*>(doc->FindSection(kSectionKindParams, 0)) : nullptr;
    // The order of the tests matters: the call that raises the count comes last, so only a type
    // without an obsolete code reaches it, and its result decides whether the message is shown.
    // The data type is read after the values were assigned, so it is the pasted one.
    if (params && IsNewCodeOnlyType(ReadDataTypeCode(m_fields[PF_DataType])) && params->RaiseNewCodeOnlyParamCount())
        doc->GetHost().ShowMessage(kNewCodesWarning, MB_OK);
}

void ParamEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    // ValidateAs takes only a view of the keyword, so the string must live here until the check
    // returns.
    const std::string keyword = GetKeyword();
    ValidateAs(keyword, log, doc);
}

ParamReadBack::Known ParamEntry::ValidateAs(std::string_view keyword, CErrorLog* log, EDSDocument* doc)
{
    switch (GetEntryKindValue()) {
    case EntryKindValue(EK_Normal):
        return ValidateParam(keyword, log, doc);
    case EntryKindValue(EK_Proxy):
        return ValidateProxyParam(keyword, log, doc);
    // Takes the proxied kind and any value that is neither normal nor proxy.
    default:
        return ValidateProxiedParam(keyword, log, doc);
    }
}

// Equality rests on the fields from Link Path Size to Decimal Precision and on the enumeration
// list; comments and the parts made on first use don't count. A null or another kind of entry is
// unequal.
bool ParamEntry::IsEqual(const Entry* other) const
{
    const auto* param = dynamic_cast<const ParamEntry*>(other);
    if (!param)
        return false;
    for (int field = PF_LinkPathSize; field <= PF_DecimalPrecision; ++field)
        if (GetField(field) != param->GetField(field))
            return false;
    return m_enumList == param->m_enumList;
}

// Gathers the comments of the slots first to last at the two ends: those before go to the first
// slot, those behind to the last, both in reading order. With "min", "max" and "default" behind
// slots 9, 10 and 11, slot 11 ends up with the three joined by line ends. Slots out of range, or a
// first that isn't below last, change nothing.
void ParamEntry::JoinFieldComments(int first, int last)
{
    if (!IsSlot(first) || !IsSlot(last) || first >= last)
        return;
    // A slot's comments are made only when a comment is moved into them.
    using Views = ParamFieldComments::Views;
    // Looks for a comment on one side only, chosen by the member pointer. The callers leave out
    // the target slot, whose own comment needs no move.
    auto commented = [&](int from, int to, std::string_view Views::*side) {
        for (int slot = from; slot <= to; ++slot)
            if (!(m_fieldComments[static_cast<size_t>(slot)].*side).empty())
                return true;
        return false;
    };
    if (commented(first + 1, last, &Views::before)) {
        // A string of its own is needed, as the stored comment is only a view and can't be
        // extended.
        std::string before(m_fieldComments[static_cast<size_t>(first)].before);
        for (int slot = first + 1; slot <= last; ++slot)
            AddBehind(before, m_fieldComments[static_cast<size_t>(slot)].before);
        m_fieldComments.SetBefore(static_cast<size_t>(first), before);
    }
    if (commented(first, last - 1, &Views::behind)) {
        std::string behind(m_fieldComments[static_cast<size_t>(last)].behind);
        // Goes backwards because each part is put in front of what was gathered so far; going
        // forwards would reverse the order.
        for (int slot = last - 1; slot >= first; --slot)
            AddBefore(m_fieldComments[static_cast<size_t>(slot)].behind, behind);
        m_fieldComments.SetBehind(static_cast<size_t>(last), behind);
    }
}
