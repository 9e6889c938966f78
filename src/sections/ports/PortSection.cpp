/*
 * Builds, reads and writes the entries of [Port] and decides which of them may be removed or
 * changed. ObjectClassSection does the common object class work and hands over rows through
 * ParseClassSpecific; ReadPort turns a PortN row into a PortEntry and adds it only after all its
 * fields were accepted. Shared port types can be marked only once every port is in the list, so
 * Parse does that last. A port and its [Connection ManagerN] are linked by number alone, which is
 * why removal and change look the section up in the document.
 */
#include "sections/ports/PortSection.h"
#include "model/QuestionDefault.h"

#include "document/KeywordRows.h"
#include "model/EDSComplexDataFieldSets.h"
#include "model/EDSDocument.h"
#include "model/Host.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/objectclass/ObjectClassTexts.h"
#include "sections/ports/PortClassEntry.h"
#include "sections/ports/PortEntry.h"

#include <fmt/printf.h>

#include <algorithm>
#include <unordered_map>

namespace {

constexpr ObjectClassRow kRow = {kSectionKindPort, "Port Object", "0xF4",
                                 OCR_ObjectNameFromSection | OCR_DropEmptyCounts | OCR_DropEmptyRevision, ""};
constexpr const char* kPortStem = "Port";
constexpr int kNormal = EntryKindValue(EK_Normal);
constexpr const char* kDeletePortCaption = "Delete Port Entry";

}  // namespace

const ObjectClassRow& PortSection::ClassRow()
{
    return kRow;
}

PortSection::PortSection(EDSDocument& document) : ObjectClassSection(document, kRow)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindPort, document);
    m_strKeywordStem = kPortStem;
    m_layout.emptyRevisionWritten = false;
    m_layout.headerStartColumn = -1;
}

std::unique_ptr<ObjectClassEntry> PortSection::MakeEntry()
{
    return std::make_unique<PortClassEntry>();
}

Entry* PortSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* id)
{
    EntryId next;
    // Only a call with neither entry nor id gets a number here, and only once the keyword entry
    // exists; before that, the same call has to create the keyword entry instead.
    if (!entry && !id && GetClassEntry()) {
        next = {GetNextEntryNumberOfKind(EntryKindValue(EK_Normal)), EntryKindValue(EK_Normal)};
        // The id points to the local next, which is declared outside the block so that it lives
        // until the call below has returned.
        id = &next;
    }
    return AddKeywordOrNumberedEntry(std::move(entry), id, [this](int /*kind*/) -> std::unique_ptr<Entry> {
        // A new port is a port of the document's network.
        auto port = std::make_unique<PortEntry>();
        // Replaces the ControlNet default set by the PortEntry constructor.
        port->m_strPortType = NetworkTypes::PortTypeName(GetDocument().m_networkType);
        return port;
    });
}

bool PortSection::Parse(NewEDSParser* parser)
{
    // A failed read returns at once, leaving the shared-type flags unset by this call.
    if (!ObjectClassSection::Parse(parser))
        return false;
    MarkSharedPortTypes();
    return true;
}

void PortSection::MarkSharedPortTypes()
{
    std::vector<PortEntry*> ports;
    for (const auto& entry : m_entries)
        if (auto* port = dynamic_cast<PortEntry*>(entry.get()))
            ports.push_back(port);
    // Two passes are needed, as the first port of a type cannot know that another follows. Types
    // TCP, TCP and HART count 2, 2 and 1, so the first two ports are marked and the third is
    // cleared. Empty types are counted like any other text.
    std::unordered_map<std::string, int> count;
    for (const PortEntry* port : ports)
        ++count[port->m_strPortType];
    for (PortEntry* port : ports)
        port->m_bSharedPortType = count[port->m_strPortType] > 1;
}

RowResult PortSection::ParseClassSpecific(NewEDSParser* /*parser*/, const KeywordRow& row, ObjectClassEntry& /*entry*/)
{
    // Any other keyword is answered with NotRead, which tells the caller that this section did not
    // take the row.
    if (ObjectClassReader::IsNumberedKeyword(row.keyword, kPortStem))
        return ReadPort(row);
    return RowResult::NotRead;
}

RowResult PortSection::ReadPort(const KeywordRow& row)
{
    // The entry is held here until AddReadEntry, so every early return below discards a half-read
    // port.
    auto entry = NewReadEntry<PortEntry>(row, kPortStem, EK_Normal, 0);
    if (!entry)
        return RowResult::EndLoad;
    Host& host = GetHost();
    // Built only for a message.
    auto prefix = [&] { return ObjectClassTexts::Prefix(m_strSectionKeyword, row.keyword); };
    // Row fields are numbered from 1 while PortEntryFields starts at 0, hence the k + 1 for
    // comments and the + 1 wherever a field number is made from the enum.
    const RowFields& f = row.fields;
    auto comments = [&](int n) { return f.TakeComments(n); };
    auto quoted = [&](int n, std::string& text, const char* field) {
        // Name and Port Object must be in quotes; a text that Unquote refuses brings a message and
        // ends the load.
        if (KeywordLines::Unquote(f.GetText(n), text))
            return true;
        host.ShowMessage(prefix() + " - " + field + " has wrong data type (enclosing double quotes are missing).", MB_OK);
        return false;
    };

    entry->m_keywordComments = row.comments;
    entry->m_strPortType = f.GetText(1);
    if (!quoted(2, entry->m_strPortName, "Port Name") || !quoted(3, entry->m_strPortObject, "Port Object"))
        return RowResult::EndLoad;
    // Has to follow the reading of field 2, which fills the port name.
    entry->m_strName = entry->m_strPortName;
    entry->m_strPortNumber = f.GetText(4);
    entry->m_strRoutingCapabilities = f.GetText(5);
    // Stops before field 6, whose comments are put together by ReadAssociatedObjects.
    for (int k = PEF_PortType; k < PEF_AssociatedObjects; ++k)
        entry->m_fieldComments[static_cast<size_t>(k)] = comments(k + 1);
    // The enum value is 5, so a count above 5 means that field 6 is present. A shorter row is
    // accepted and leaves the list of paths empty.
    if (f.GetCount() > PEF_AssociatedObjects && !ReadAssociatedObjects(row, *entry))
        return RowResult::EndLoad;

    // Fields 7 and on belong to a vendor's port type only.
    const bool vendorType = !entry->m_strPortType.empty() && IsDigit(entry->m_strPortType.front());
    for (int n = PEF_Count + 1; n <= f.GetCount(); ++n) {
        // One warning stands for all the fields dropped: a row of 9 fields with a type not
        // starting with a digit loses fields 7 to 9 after a single message.
        if (!vendorType) {
            host.ShowMessage(
                "WARNING: " + prefix() +
                    " - Vendor Specific Port Informations are removed from the EDS,\nas the specified Port "
                    "Type is not Vendor Specific.",
                MB_OK);
            break;
        }
        // Adds one group of three in the order that Validate and Write rely on.
        entry->m_vendorInfo.insert(entry->m_vendorInfo.end(),
                                   {f.TakeCommentBefore(n), f.TakeText(n), f.TakeCommentAfter(n)});
    }
    AddReadEntry(std::move(entry));
    return RowResult::Read;
}

bool PortSection::ReadAssociatedObjects(const KeywordRow& row, PortEntry& entry)
{
    const int n = PEF_AssociatedObjects + 1;
    // The text is kept in a local because the error message quotes it too.
    const std::string text = row.fields.TakeText(n);
    std::unique_ptr<EDSComplexDataFieldSets> sets = ComplexValues::ParseComplexData(text, false, GetHost());
    if (!sets) {
        GetHost().ShowMessage(ObjectClassTexts::ReadError(m_strSectionKeyword, row.keyword, text), MB_OK);
        return false;
    }
    // The one line of field 6 has no place for the comments of single paths: they join the
    // field's comments, in path order.
    std::string before = row.fields.TakeCommentBefore(n);
    std::string behind;
    for (int k = 1; k <= sets->GetCount(); ++k) {
        std::string path = sets->GetText(k);
        // Removes every quote in the path, not just the enclosing pair, since the writer adds its
        // own.
        path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
        // An empty path adds no group, but its comments are still joined below and so are not
        // lost.
        if (!path.empty())
            entry.m_associatedObjects.insert(entry.m_associatedObjects.end(), {std::string(), path, std::string()});
        before = KeywordLines::JoinComments(before, sets->GetCommentBefore(k));
        behind = KeywordLines::JoinComments(behind, sets->GetCommentAfter(k));
    }
    // Before the field, its own comment comes first and those of the paths follow; behind it, the
    // paths' comments come first and the field's own last.
    entry.m_fieldComments[PEF_AssociatedObjects] = {before,
                                                    KeywordLines::JoinComments(behind, row.fields.GetCommentAfter(n))};
    return true;
}

void PortSection::WriteOwnEntries(TextWriter* file)
{
    // The cast passes over the keyword entry and any other entry that is not a port.
    for (const auto& entry : m_entries)
        if (const auto* port = dynamic_cast<const PortEntry*>(entry.get()))
            port->Write(file);
}

std::string PortSection::DeleteRefusal() const
{
    // The keyword entry counts as one, so a single port beside it makes 2 and the section is
    // refused. An empty text means no refusal.
    return GetEntryListSize() > 1 ? "Sorry, delete the entries first." : std::string();
}

bool PortSection::ConfirmEntryRemoval(const Entry& entry, Host& host, std::vector<Section*>& alsoRemoved)
{
    // Port0 names no [Connection ManagerN]: instance 0 is the main [Connection Manager].
    if (entry.GetEntryKindValue() != kNormal || entry.m_nNumber == 0)
        return true;
    // The port number serves as the instance number of the section: Port2 looks for [Connection
    // Manager2]. Without such a section the port may go with no question.
    Section* manager = GetDocument().FindSection(kSectionKindConnectionManager, static_cast<int>(entry.m_nNumber));
    if (!manager)
        return true;
    auto n = static_cast<unsigned>(entry.m_nNumber);
    // No is the default button, and any answer but Yes keeps both the port and the section.
    if (host.MessageBox(
            fmt::sprintf("Corresponding [Connection Manager%u] section will be deleted as well.\n\nAre you sure?", n),
            kDeletePortCaption, MB_YESNO | MB_DEFBUTTON2, IDYES) != IDYES)
        return false;
    // Runs until GetEntry returns null. One default safety connection is enough to refuse, even
    // after the user has said Yes.
    for (int i = 0; const Entry* connection = manager->GetEntry(i); ++i) {
        if (connection->GetEntryKindValue() == kNormal && HooksOf(*connection).isDefaultSafetyConnection(*connection)) {
            host.MessageBox(fmt::sprintf("Sorry, corresponding [Connection Manager%u] section contains default safety "
                                         "ConnectionN entries.",
                                         n),
                            kDeletePortCaption, MB_OK, IDOK);
            return false;
        }
    }
    // Nothing is deleted here; the section is only named to the caller. This comes after all
    // refusals, so a refused removal leaves the list as it was.
    alsoRemoved.push_back(manager);
    return true;
}

bool PortSection::ConfirmEntryRename(const Entry& entry, const Entry& changed, Host& host)
{
    // Only the present number decides; the changed values are not looked at. Port0 and a port
    // without a matching section may be changed freely.
    if (entry.m_nNumber == 0 || !GetDocument().FindSection(kSectionKindConnectionManager, static_cast<int>(entry.m_nNumber)))
        return true;
    host.ShowMessage(fmt::sprintf("The Entry Properties may not be changed because of the corresponding "
                                  "[Connection Manager%u] section.\n\nIt can't be handled by this version of "
                                  "TARNO.",
                                  static_cast<unsigned>(entry.m_nNumber)),
                     MB_OK);
    return false;
}

std::unique_ptr<ItemState> PortSection::SaveState() const
{
    return SaveItemState(*this);
}

void PortSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state);
}
