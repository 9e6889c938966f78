/*
 * Checks, writes, copies and compares one I/O entry. ValidateIOEntry trims texts in the entry
 * itself while it looks for findings, and WriteEDS later writes the stored texts as they stand,
 * without checking them again. Both ask IsReferencePath whether the Connection Path is a keyword
 * or a literal path, so the check and the written form agree. The entry's stem, not its kind,
 * decides which fields may be empty and whether references are allowed.
 */
#include "sections/dnet_io/IOInfoEntry.h"

#include "model/CErrorLog.h"
#include "model/DataTypes.h"
#include "model/Section.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "model/SectionKindHooks.h"
#include "sections/dnet_io/IOInfoReferences.h"

#include <fmt/printf.h>

namespace {

using KeywordLines::kCommentBehindColumn;
using KeywordLines::kFieldIndent;
using KeywordLines::kKeywordCommentIndent;
using KeywordLines::WriteLine;

constexpr CheckTypeCode kUINT = CipType::kUINT;
constexpr CheckTypeCode kSTRING = CipType::kSTRING;

std::string Quoted(const std::string& text)
{
    return Section::QuotedForWrite(text, kFieldIndent);
}

}  // namespace

IOInfoEntry::IOInfoEntry()
{
    m_dwKind = kSectionKindIOInfo;
}

// The views point to string literals, so they stay valid for any caller. The case labels are
// shifted values too; an unshifted EK_ value would not match them.
std::string_view IOInfoEntry::StemOfKind(int kind)
{
    switch (kind) {
    case EntryKindValue(EK_Input):
        return "Input";
    case EntryKindValue(EK_Output):
        return "Output";
    case EntryKindValue(EK_InputExa):
        return "InputExa";
    case EntryKindValue(EK_OutputExa):
        return "OutputExa";
    default:
        return {};
    }
}

// Goes by the stem, with exact letter case, so an entry whose stem is still empty counts as not
// Exa.
bool IOInfoEntry::IsExa() const
{
    return m_strKeywordStem.find("Exa") != std::string::npos;
}

// A test of the text alone: " assem101" is a reference whether or not such an entry exists, while
// "20 04 24 65" is a literal path.
bool IOInfoEntry::IsReferencePath(std::string_view path)
{
    const std::string upper = ToUpper(Trim(path));
    return StartsWith(upper, "PARAM") || StartsWith(upper, "ASSEM") || StartsWith(upper, "VARIANT");
}

// A null source or one of another class leaves this entry unchanged. The name lives in Entry,
// outside IOInfoEntryValues, so it needs its own assignment; the base assignment then leaves stem,
// number and links alone.
void IOInfoEntry::Copy(const EDSItem* source, EDSDocument* /*doc*/)
{
    const auto* entry = dynamic_cast<const IOInfoEntry*>(source);
    if (!entry)
        return;
    m_strName = entry->m_strName;
    IOInfoEntryValues::operator=(*entry);
}

// Compares field by field because the defaulted operator== of IOInfoEntryValues would count the
// comments as well and would miss the name.
bool IOInfoEntry::IsEqual(const Entry* other) const
{
    const auto* entry = dynamic_cast<const IOInfoEntry*>(other);
    return entry && m_strName == entry->m_strName && m_strHelpString == entry->m_strHelpString &&
           m_strConnPath == entry->m_strConnPath && m_strConnPathSize == entry->m_strConnPathSize &&
           m_strSignificantBits == entry->m_strSignificantBits && m_strSize == entry->m_strSize &&
           m_wMask == entry->m_wMask;
}

// Without a log it returns at once, so nothing is trimmed either. A finding does not end the
// check: the later fields are still examined. The mask is not checked.
void IOInfoEntry::ValidateIOEntry(CErrorLog* log, EDSDocument* doc, const std::string& label)
{
    if (!log)
        return;
    const std::string prefix = label + " - " + GetKeyword();
    auto report = [&](int severity, std::string_view field, const std::string& text) {
        log->AddMessage(severity, prefix + " - " + std::string(field) + ": " + text, 0);
    };
    // The checker's finding with its own severity; false when it found one.
    auto checkValue = [&](std::string_view field, std::string_view value, CheckTypeCode type) {
        std::string message;
        int severity = CheckFieldValue(value, type, message);
        if (severity != -1)
            report(severity, field, message);
        return severity == -1;
    };
    // A value found as a keyword of a section kept whole is written bare as it stands; it must
    // read back as that one value.
    auto checkBare = [&](std::string_view field, const std::string& value) {
        if (!IOInfoReferences::IsBareValue(value))
            report(ES_Error, field, "Invalid Field Value. It cannot be written as read.");
    };

    // Exact stems: an entry with neither kind of stem gets no message for an empty size or bit
    // count, but an empty Connection Path is still reported.
    const bool standard = m_strKeywordStem == "Input" || m_strKeywordStem == "Output";
    const bool exa = m_strKeywordStem == "InputExa" || m_strKeywordStem == "OutputExa";
    // The upper-cased copy serves the decisions below; m_strConnPath keeps its letter case for
    // messages and for writing.
    const std::string path = ToUpper(Trim(m_strConnPath));
    const bool reference = IsReferencePath(path);
    const bool variantReference = StartsWith(path, "VARIANT");

    // Size: a number, or in an Exa entry the keyword of a UINT parameter.
    m_strSize = Trim(m_strSize);
    // An InputExa entry whose path is "Assem5" may leave Size empty; with a literal path it may
    // not. Connection Path Size follows the same rule.
    if (m_strSize.empty()) {
        if (standard)
            report(ES_Error, "Size", "This required field is empty.");
        else if (exa && !reference)
            report(ES_Error, "Size", "This conditional field is empty.");
    } else if (StartsWith(ToUpper(m_strSize), "PARAM") && IsExa()) {
        // The order of these tests matters: the later ones use target.entry, and a kept target is
        // tested only for its bare form, before its data type would be asked for.
        const IOInfoReferences::Target target = IOInfoReferences::Find(doc, kSectionKindParams, m_strSize);
        if (!target.entry)
            report(ES_Error, "Size", m_strSize + " cannot be referenced.");
        else if (target.kept)
            checkBare("Size", m_strSize);
        else if (target.entry->IsVendorSpecific())
            report(ES_Error, "Size", "Invalid reference.");
        else if (!IsStoredDataType(HooksOf(*target.entry).dataTypeText(*target.entry), DT_UINT))
            report(ES_Error, "Size", m_strSize + " has wrong data type (it shall be UINT).");
    } else {
        // Also takes "Param1" in a standard entry, which is then checked as a number. Only the
        // checker's copy is upper-cased.
        checkValue("Size", ToUpper(m_strSize), kUINT);
    }

    // Significant Bits: only a Variant reference excuses an empty one.
    m_strSignificantBits = Trim(m_strSignificantBits);
    if (m_strSignificantBits.empty()) {
        if (standard)
            report(ES_Error, "Significant Bits", "This required field is empty.");
        else if (exa && !variantReference)
            report(ES_Error, "Significant Bits", "This conditional field is empty.");
    } else {
        checkValue("Significant Bits", m_strSignificantBits, kUINT);
    }

    checkValue("Name", m_strName, kSTRING);

    m_strConnPathSize = Trim(m_strConnPathSize);
    if (m_strConnPathSize.empty()) {
        if (standard)
            report(ES_Error, "Connection Path Size", "This required field is empty.");
        else if (exa && !reference)
            report(ES_Error, "Connection Path Size", "This conditional field is empty.");
    } else {
        checkValue("Connection Path Size", m_strConnPathSize, kUINT);
    }

    if (!reference) {
        if (path.empty()) {
            report(ES_Error, "Connection Path", "This required field is empty.");
        } else if (checkValue("Connection Path", m_strConnPath, kSTRING)) {
            // A literal path that reads like a keyword is still a path: it is written quoted.
            m_strConnPath = Trim(m_strConnPath);
            // The text cannot begin with PARAM in this branch, so the word is searched for
            // anywhere in it. It merely selects the section to look in; a match is a warning, not
            // an error.
            int kind = path.find("PARAM") != std::string::npos ? kSectionKindParams : kSectionKindAssembly;
            if (IOInfoReferences::Find(doc, kind, m_strConnPath).entry)
                report(ES_Warning, "Connection Path",
                       m_strConnPath + " will be saved as EPATH (i.e. with enclosing double quotes).");
        }
    } else if (standard) {
        // A standard entry must hold the path itself, so the reference is rejected without a
        // lookup and stays untrimmed.
        report(ES_Error, "Connection Path", "Field value has wrong data type (shall be packed EPATH).");
    } else {
        m_strConnPath = Trim(m_strConnPath);
        // ASSEM and VARIANT keywords are both looked up in [Assembly].
        int kind = StartsWith(path, "PARAM") ? kSectionKindParams : kSectionKindAssembly;
        if (!IOInfoReferences::Find(doc, kind, m_strConnPath).entry)
            report(ES_Error, "Connection Path", m_strConnPath + " cannot be referenced.");
        else
            checkBare("Connection Path", m_strConnPath);
    }

    checkValue("Help String", m_strHelpString, kSTRING);
}

void IOInfoEntry::WriteEDS(TextWriter* file) const
{
    if (!file)
        return;
    WriteLine(file, m_keywordComments.before, fmt::sprintf("        %s%u =", m_strKeywordStem, m_nNumber),
              m_keywordComments.behind, kKeywordCommentIndent, kCommentBehindColumn);
    // Param3 is written bare, but 20 04 24 65 gets double quotes.
    const std::string path = IsReferencePath(m_strConnPath) ? m_strConnPath : Quoted(m_strConnPath);
    // The order must match the Field enum, because the index also selects the comments of each
    // line. Commas separate the fields and the semicolon ends the entry; a mask of 5 becomes
    // 0x0005.
    const std::array<std::string, kFieldCount> lines = {
        m_strSize + ",",
        m_strSignificantBits + ",",
        fmt::sprintf("0x%04X,", m_wMask),
        Quoted(m_strName) + ",",
        m_strConnPathSize + ",",
        path + ",",
        Quoted(m_strHelpString) + ";",
    };
    for (size_t k = 0; k < lines.size(); ++k)
        WriteLine(file, m_fieldComments[k].before, "                " + lines[k], m_fieldComments[k].behind,
                  kFieldIndent, kCommentBehindColumn);
}

std::unique_ptr<ItemState> IOInfoEntry::SaveState() const
{
    return SaveItemState<IOInfoEntryValues>(*this);
}

// Has to name the same values struct as SaveState, since that is the state it gets back.
void IOInfoEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<IOInfoEntryValues>(*this, state);
}
