/*
 * Gives a PortN its defaults, copies it, checks it and writes it out. Its values sit together in
 * PortEntryValues, so copying and state saving handle them as one block, while kind, keyword stem
 * and number belong to Entry. Validate only logs and changes nothing; Write does no checks of its
 * own, so a text that would not survive being written is reported by Validate alone. Both lists
 * are flat runs of three strings per item (comment before, text, comment behind), which is why
 * their loops start at 1 and step by 3.
 */
#include "sections/ports/PortEntry.h"

#include "model/CErrorLog.h"
#include "model/ComplexValues.h"
#include "model/DataTypes.h"
#include "model/EntryWord.h"
#include "model/KeywordLines.h"
#include "model/LexicalField.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/objectclass/ValueCheck.h"

#include <fmt/printf.h>

#include <algorithm>

namespace {

// Entries must be in upper case, because IsPublic compares them with upper-cased text. The array
// size has to match the list: a larger size would add empty entries, and an empty type would then
// pass as public.
constexpr std::array<std::string_view, 10> kPublicPortTypes = {
    "CONTROLNET", "CONTROLNET_REDUNDANT", "TCP", "DEVICENET", "COMPONET",
    "MODBUSSL",   "MODBUSTCP",            "SERCOS_III", "HART", "IO-LINK",
};

constexpr ItemKind kPortEntryWord = EntryWord(EK_Normal, kSectionKindPort);
constexpr CheckTypeCode kCheckEPATH = CipType::kEPATH;
constexpr CheckTypeCode kCheckSmallInteger = 0xF5;
// The first field number of the vendor-specific information.
constexpr int kFirstVendorField = 7;

std::string Quoted(const std::string& text)
{
    return ComplexValues::QuotedForWrite(text, KeywordLines::kFieldIndent);
}

// The writer puts a path between quotes on one line as it stands: a quote would end it early and
// a backslash would start an escape. (A line break, which would split it, is the path check's.)
bool IsWritablePath(std::string_view path)
{
    return path.find_first_of("\"\\") == std::string_view::npos;
}

}  // namespace

bool PortTypeKeywords::IsPublic(std::string_view type)
{
    // Trimming comes first, so " tcp " becomes "TCP" and is found.
    const std::string upper = ToUpper(Trim(type));
    return std::find(kPublicPortTypes.begin(), kPublicPortTypes.end(), upper) != kPublicPortTypes.end();
}

PortEntry::PortEntry()
{
    m_dwKind = kPortEntryWord;
    m_strKeywordStem = "Port";
    m_strPortType = "ControlNet";
    m_strPortName = "New Port";
    // The entry name repeats the port name, as it does for a port that was read.
    m_strName = m_strPortName;
    m_strPortNumber = "0";
}

void PortEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    // A source of another class leaves this entry untouched, its base part included.
    const auto* entry = dynamic_cast<const PortEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    // Only the values part is assigned here; the Entry part was already handled by Entry::Copy.
    PortEntryValues::operator=(*entry);
}

void PortEntry::Validate(CErrorLog* log, EDSDocument* /*doc*/)
{
    if (!log)
        return;
    const std::string p = "[Port] - " + GetKeyword();
    auto error = [&](const std::string& text) { log->AddMessage(ES_Error, p + text, 0); };

    if (m_strPortType.empty()) {
        error(" - Port Type: This required field is empty.");
    } else if (!PortTypeKeywords::IsPublic(m_strPortType)) {
        // The check's message begins with " - " and the type as stored.
        std::string message;
        // Reached only by a type that is neither empty nor public. A negative severity means there
        // is nothing to log.
        int severity = CheckFieldKeyword(m_strPortType, message);
        if (severity >= 0)
            log->AddMessage(severity, p + " - Port Type " + message, 0);
    }

    if (m_strPortName.empty())
        error(" - Required Port Name field is empty.");
    else
        LogValueCheck(log, {p, " - Port Name: "}, m_strPortName, kCheckSTRING);

    // Port Object is optional: unlike the name and number, it has no message for being empty.
    LogValueCheck(log, {p, " - Port Object: "}, m_strPortObject, kCheckSTRING);

    if (m_strPortNumber.empty())
        error(" - Required Port Number field is empty.");
    else
        LogValueCheck(log, {p, " - Port Number: "}, m_strPortNumber, kCheckUINT);

    if (m_strRoutingCapabilities.empty())
        log->AddMessage(ES_Warning, p + " - Required Port Routing Capabilities field is empty.", 0);
    else
        LogValueCheck(log, {p, " - Routing Capabilities: "}, m_strRoutingCapabilities, kCheckSmallInteger);

    // Without a path, a port is at fault only if another port had the same type when the section
    // was read.
    if (m_associatedObjects.empty() && m_bSharedPortType)
        error(" - Required Associated Communication Objects field is empty.");
    // Index 1 is the first path, 4 the second. One path can get two messages, one for its form and
    // one for a character the writer cannot put between quotes.
    for (size_t i = 1; i < m_associatedObjects.size(); i += 3) {
        const std::string& path = m_associatedObjects[i];
        LogValueCheck(log, {p, " - Associated Communication Objects: "}, path, kCheckEPATH);
        if (!IsWritablePath(path))
            error(" - Associated Communication Objects: Invalid Field Value. It cannot be written as read.");
    }

    // Vendor-specific information is not judged, but it is written as it stands: a text the
    // reader would not read back as one field cannot be saved.
    for (size_t i = 1; i < m_vendorInfo.size(); i += 3)
        if (!IsOneLexicalField(m_vendorInfo[i]))
            error(fmt::sprintf(" - Field %d: Invalid Field Value. It cannot be written as read.",
                               kFirstVendorField + static_cast<int>(i / 3)));
}

void PortEntry::Write(TextWriter* file) const
{
    using KeywordLines::kCommentBehindColumn;
    using KeywordLines::kFieldIndent;
    using KeywordLines::WriteLine;
    const std::string indent(kFieldIndent, ' ');
    auto field = [&](PortEntryFields k, const std::string& text) {
        const CommentPair& comments = m_fieldComments[k];
        WriteLine(file, comments.before, indent + text, comments.behind, kFieldIndent, kCommentBehindColumn);
    };
    // An empty text stays empty, so the line holds just the comma and not a pair of quotes.
    auto quoted = [](const std::string& text) { return text.empty() ? std::string() : Quoted(text); };

    WriteLine(file, m_keywordComments.before, "        " + GetKeyword() + " =", m_keywordComments.behind);
    field(PEF_PortType, m_strPortType + ",");
    field(PEF_PortName, quoted(m_strPortName) + ",");
    field(PEF_PortObject, quoted(m_strPortObject) + ",");
    field(PEF_PortNumber, m_strPortNumber + ",");
    field(PEF_RoutingCapabilities, m_strRoutingCapabilities + ",");

    // One whole group of three is one vendor field. If there is any, field 6 ends with a comma and
    // the last vendor field carries the semicolon; otherwise field 6 closes the entry.
    const bool vendorFields = m_vendorInfo.size() >= 3;
    const char* end = vendorFields ? "," : ";";
    std::string paths;
    // The first path opens the brace and later ones add a comma, so paths A and B give {"A","B"}.
    // With no path the text stays empty and field 6 is only its end mark.
    for (size_t i = 1; i < m_associatedObjects.size(); i += 3)
        paths += (paths.empty() ? "{\"" : ",\"") + Trim(m_associatedObjects[i]) + "\"";
    if (!paths.empty())
        paths += "}";
    field(PEF_AssociatedObjects, paths + end);

    for (size_t i = 1; i < m_vendorInfo.size(); i += 3) {
        std::string text = Trim(m_vendorInfo[i]);
        // The outer quotes come off first because Quoted puts its own around the text. Other
        // vendor texts are written trimmed but otherwise unchanged.
        if (KeywordLines::IsQuoted(text))
            text = Quoted(text.substr(1, text.size() - 2));
        // With two fields the list has 6 strings: at i = 1, 4 is below 6 and a comma follows; at i
        // = 4, 7 is not, so the semicolon ends the entry.
        text += i + 3 < m_vendorInfo.size() ? "," : ";";
        WriteLine(file, m_vendorInfo[i - 1], indent + text, m_vendorInfo[i + 1], kFieldIndent, kCommentBehindColumn);
    }
}

std::unique_ptr<ItemState> PortEntry::SaveState() const
{
    return SaveItemState<PortEntryValues>(*this);
}

void PortEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<PortEntryValues>(*this, state);
}
