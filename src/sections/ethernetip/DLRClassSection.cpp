/*
 * Reads and writes the capability lines that this section adds to an object class section. The
 * base supplies the entry made by MakeEntry; ParseClassSpecific fills it from a keyword row and
 * WriteOwnValues puts it out again. Both walk kCapabilities, whose index also selects the member
 * and its comments.
 */
#include "sections/ethernetip/DLRClassSection.h"

#include "document/KeywordRows.h"
#include "model/Host.h"
#include "model/KeywordLines.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/ethernetip/DLRClassEntry.h"
#include "sections/objectclass/ObjectClassTexts.h"

#include <array>

namespace {

constexpr ObjectClassRow kRow = {kSectionKindDLR, "Device Level Ring Object", "0x47", OCR_ObjectNameFromSection,
                                 "Ring_Supervisor_Capable Redunant_Gateway_Capable"};

// The order is fixed by Capability and m_capabilityComments, which use the same index. Both names
// also stand in kRow, so a change to one has to be made there too.
constexpr std::array<const char*, 2> kCapabilities = {"Ring_Supervisor_Capable", "Redunant_Gateway_Capable"};

// A template so that one function serves both directions: a const entry yields a const reference
// for writing the file, any other a reference the parser can assign to.
template <class TEntry>
auto& Capability(TEntry& entry, size_t index)
{
    return index == 0 ? entry.m_nRingSupervisorCapable : entry.m_nRedundantGatewayCapable;
}

}  // namespace

const ObjectClassRow& DLRClassSection::ClassRow()
{
    return kRow;
}

DLRClassSection::DLRClassSection(EDSDocument& document) : ObjectClassSection(document, kRow)
{
}

std::unique_ptr<ObjectClassEntry> DLRClassSection::MakeEntry()
{
    return std::make_unique<DLRClassEntry>();
}

// A keyword that is neither capability gives NotRead and leaves the entry alone.
RowResult DLRClassSection::ParseClassSpecific(NewEDSParser* /*parser*/, const KeywordRow& row,
                                              ObjectClassEntry& entry)
{
    auto& dlr = static_cast<DLRClassEntry&>(entry);
    for (size_t i = 0; i < kCapabilities.size(); ++i) {
        if (!EqualsNoCase(row.keyword, kCapabilities[i]))
            continue;
        // Extra fields are reported but do not stop the load: "Yes, No" shows the message and then
        // stores 1 from the first field.
        if (row.fields.GetCount() > 1)
            GetHost().ShowMessage(ObjectClassTexts::TooManyFields(m_strSectionKeyword, row.keyword), MB_OK);
        const CommentPair comments = row.JoinedComments();
        // Stored before the value is checked, so the comments are kept even when the value ends
        // the load; the capability then stays as it was.
        dlr.m_capabilityComments[i] = comments;
        const std::string value = row.fields.TakeText(1);
        const std::string upper = ToUpper(value);
        if (upper != "YES" && upper != "NO") {
            GetHost().ShowMessage(ObjectClassTexts::UnknownFieldKeyword(m_strSectionKeyword, row.keyword, value),
                                  MB_OK);
            return RowResult::EndLoad;
        }
        Capability(dlr, i) = upper == "YES" ? 1 : 0;
        return RowResult::Read;
    }
    return RowResult::NotRead;
}

void DLRClassSection::WriteOwnValues(TextWriter* file, const ObjectClassEntry& entry)
{
    const auto& dlr = static_cast<const DLRClassEntry&>(entry);
    for (size_t i = 0; i < kCapabilities.size(); ++i) {
        int value = Capability(dlr, i);
        // A capability that is not given writes no line, and its comments are not written either.
        if (value == -1)
            continue;
        KeywordLines::WriteLine(file, dlr.m_capabilityComments[i].before,
                                std::string("        ") + kCapabilities[i] + (value == 1 ? " = Yes;" : " = No;"),
                                dlr.m_capabilityComments[i].behind);
    }
}

std::unique_ptr<ItemState> DLRClassSection::SaveState() const
{
    return SaveItemState(*this);
}

void DLRClassSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state);
}
