/*
 * Holds the label of one link interface and checks, shortens and writes it. The text is kept
 * without quotes, so Write has QuotedForWrite put them back, and Truncate must not leave half an
 * escape sequence at the end.
 */
#include "sections/ethernetip/InterfaceLabelEntry.h"

#include "model/CErrorLog.h"
#include "model/ComplexValues.h"
#include "model/StateParts.h"
#include "sections/objectclass/ValueCheck.h"

InterfaceLabelEntry::InterfaceLabelEntry() : InterfaceEntry(EK_InterfaceLabel, "InterfaceLabel")
{
}

void InterfaceLabelEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    InterfaceEntry::Copy(source, doc);
    // From an InterfaceTypeEntry the base still takes the name and comments, but the label stays
    // as it was.
    if (const auto* entry = dynamic_cast<const InterfaceLabelEntry*>(source))
        InterfaceLabelValues::operator=(*entry);
}

void InterfaceLabelEntry::Validate(CErrorLog* log, EDSDocument* /*doc*/)
{
    if (!log)
        return;
    const std::string prefix = "[Ethernet Link Class] - " + GetKeyword() + " - Interface Label: ";
    if (m_strLabel.empty()) {
        log->AddMessage(ES_Error, prefix + "This required field is empty.", 0);
        // An empty label gets this one message and no STRING check.
        return;
    }
    LogValueCheck(log, prefix, m_strLabel, kCheckSTRING);
}

void InterfaceLabelEntry::Write(TextWriter* file) const
{
    WriteSingleFieldKeyword(file, GetKeyword(), Comments(), [&](int column) {
        return ComplexValues::QuotedForWrite(m_strLabel, column);
    });
}

std::string InterfaceLabelEntry::Truncate(const std::string& label)
{
    size_t end = 0;
    while (end < label.size()) {
        // A backslash and the character it escapes go together.
        size_t unit = label[end] == '\\' && end + 1 < label.size() ? 2 : 1;
        // With 63 plain characters before an escaped quote, the pair would end at 65, so the label
        // is cut to 63. A lone backslash at the very end counts as one character.
        if (end + unit > kMaxLength)
            break;
        end += unit;
    }
    return label.substr(0, end);
}

std::unique_ptr<ItemState> InterfaceLabelEntry::SaveState() const
{
    return SaveItemState<InterfaceValues, InterfaceLabelValues>(*this);
}

void InterfaceLabelEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<InterfaceValues, InterfaceLabelValues>(*this, state);
}
