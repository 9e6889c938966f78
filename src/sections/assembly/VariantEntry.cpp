#include "sections/assembly/VariantEntry.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/assembly/AssemblyChecks.h"
#include "sections/assembly/AssemblyReferences.h"
#include "sections/common/SymbolicSelector.h"
#include "sections/objectclass/ValueCheck.h"

#include <fmt/printf.h>

using AssemblyReferences::BeginsWithAny;

VariantEntry::VariantEntry() : SelectorEntry(kWidth)
{
}

// Without a log nothing runs at all, so the selector is not trimmed either.
void VariantEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    CheckNameAndHelp(log);
    ValidateSelector(log, doc);
    ValidatePairs(log, doc);
    CheckWritable(log, false);
}

void VariantEntry::ValidateSelector(CErrorLog* log, EDSDocument* doc)
{
    // A nested member reference is not judged here.
    if (m_strSwitchSelector == kNested)
        return;
    m_strSwitchSelector = Trim(m_strSwitchSelector);
    const std::string prefix = AssemblyChecks::Prefix(GetKeyword()) + " - Switch Selector: ";
    auto error = [&](const std::string& text) { log->AddMessage(ES_Error, prefix + text, 0); };
    const std::string wrongType = "Field value has wrong data type (symbolic or symbolic:N1:N2).";
    const std::string wrongNumbers = "Field value has wrong data type (symbolic:N1:N2).";
    const std::string s = ToUpper(m_strSwitchSelector);
    if (s.empty())
        return error("This required field is empty.");
    // The selector is trimmed by now, so this catches only a blank inside it, as in "Assem 1".
    if (s.find(' ') != std::string::npos)
        return error(wrongType);
    const bool allowed =
        BeginsWithAny(s, {"ASSEM", "PROXYASSEM", "PROXIEDASSEM", "PARAM", "PROXYPARAM", "PROXIEDPARAM"});
    if (!IsExa()) {
        // "ASSEM" is also the start of "ASSEMEXA1", so the list of allowed names alone would let
        // an Exa assembly through. The second test takes those out again for a plain Variant:
        // Assem1 passes, AssemExa1 does not.
        if (!allowed || BeginsWithAny(s, {"ASSEMEXA", "PROXYASSEMEXA", "PROXIEDASSEMEXA"}))
            return error("Field value has wrong data type (symbolic or symbolic:N1:N2 (without Exa)).");
    } else if (!allowed) {
        return error(wrongType);
    }
    const SymbolicSelector parts = SplitSymbolicSelector(s);
    if (!parts.wellFormed)
        return error(wrongNumbers);
    const std::string& symbolic = parts.symbolic;
    const int kind = BeginsWithAny(symbolic, {"PARAM", "PROXYPARAM", "PROXIEDPARAM"}) ? kSectionKindParams : kSectionKindAssembly;
    const AssemblyReferences::Target target = AssemblyReferences::Find(doc, kind, symbolic);
    if (!target.entry)
        return error(m_strSwitchSelector + " cannot be referenced.");
    if (target.entry->IsVendorSpecific() && !target.standIn)
        return error(m_strSwitchSelector + " is an invalid reference.");
    // Bad numbers are reported last, so a selector whose name cannot be resolved gets only the
    // message about the reference.
    if (!parts.numbersValid)
        error(wrongNumbers);
}

void VariantEntry::ValidatePairs(CErrorLog* log, EDSDocument* doc) const
{
    const std::string keyword = GetKeyword();
    const std::string prefix = AssemblyChecks::Prefix(keyword);
    const size_t count = SelectionCount();
    // The check goes on after this message, so a single pair is still examined below.
    if (count < 2)
        log->AddMessage(ES_Error, prefix + " - The first two \"Selection Value\" / \"Selection Entry\" pairs are required.",
                        0);
    for (size_t k = 0; k < count; ++k) {
        // A selection takes kWidth (4) strings, with the value at offset 1 and the entry at offset
        // 2. For k = 1 these are the indexes 5 and 6.
        const std::string value = Trim(m_selections[k * kWidth + 1]);
        const std::string entry = Trim(m_selections[k * kWidth + 2]);
        if (k < 2) {
            // The numbers in the messages count on from pair to pair: value and entry are fields 7
            // and 8 for k = 0, and 9 and 10 for k = 1.
            const int field = 7 + 2 * static_cast<int>(k);
            if (value.empty())
                log->AddMessage(ES_Error,
                                prefix + fmt::sprintf(" - Selection Value: This required field (%i) is empty.", field),
                                0);
            if (entry.empty())
                log->AddMessage(ES_Error,
                                prefix + fmt::sprintf(" - Selection Entry: This required field (%i) is empty.",
                                                      field + 1),
                                0);
        }
        const std::string pair = prefix + " = ... " + value + ", " + entry + " ...; : ";
        LogValueCheck(log, pair, value, kCheckUINT);
        // In the first two pairs an empty entry has been reported above; from the third pair on it
        // passes without a message of its own.
        if (entry.empty())
            continue;
        const std::string upper = ToUpper(entry);
        AssemblyReferences::Target target;
        // A name that fits neither list is not looked up, and gets the same message as a fitting
        // name that Find does not know.
        if (BeginsWithAny(upper, {"PARAM", "PROXYPARAM", "PROXIEDPARAM", "CONSTRUCTEDPARAM"}))
            target = AssemblyReferences::Find(doc, kSectionKindParams, entry);
        else if (BeginsWithAny(upper, {"ASSEM", "PROXYASSEM", "PROXIEDASSEM", "ARRAY"}))
            target = AssemblyReferences::Find(doc, kSectionKindAssembly, entry);
        // VariantN selects [Params] entries only; any entry of [Assembly] found is invalid there.
        const bool inAssembly = target.entry && target.entry->GetSectionKind() == kSectionKindAssembly;
        if (!target.entry)
            log->AddMessage(ES_Error, pair + "Selection Entry cannot be referenced", 0);
        else if ((target.entry->IsVendorSpecific() && !target.standIn) || (inAssembly && !IsExa()))
            log->AddMessage(ES_Error, pair + "Selection Entry is an invalid reference", 0);
    }
}

std::unique_ptr<ItemState> VariantEntry::SaveState() const
{
    return SaveItemState<SelectorEntryValues>(*this);
}

void VariantEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<SelectorEntryValues>(*this, state);
}
