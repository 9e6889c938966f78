/*
 * Holds one mapping of Modbus data onto an EDS entry, checks it and writes it as EDS text. The
 * values all sit in the ModMapperEntryValues base, so copying, saving and restoring treat them as
 * one block. Validate reports to the log and changes no value. WriteEDS puts the fields out by
 * position, which is also how ModMapperSection::ReadEntry takes them in, so the two must keep the
 * same order.
 */
#include "sections/misc/ModMapperEntry.h"

#include "model/CErrorLog.h"
#include "model/DataTypes.h"
#include "model/EntryWord.h"
#include "model/LexicalField.h"
#include "model/StateParts.h"
#include "model/TextWriter.h"
#include "sections/misc/FieldCheck.h"

#include <fmt/printf.h>

namespace {

using KeywordLines::kFieldIndent;
using KeywordLines::WriteLine;

constexpr CheckTypeCode kUSInt = CipType::kUSINT;
constexpr CheckTypeCode kString = CipType::kSTRING;
constexpr CheckTypeCode kEPath = CipType::kEPATH;

}  // namespace

ModMapperEntry::ModMapperEntry()
{
    m_dwKind = EntryWord(EK_Normal, kSectionKindModbusMapper);
    m_strKeywordStem = "ModbusMapper";
}

void ModMapperEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    // The reference is plain text and needs no lookup in doc. A source of another type leaves this
    // entry unchanged.
    const auto* entry = dynamic_cast<const ModMapperEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    ModMapperEntryValues::operator=(*entry);
}

void ModMapperEntry::Validate(CErrorLog* log, EDSDocument* /*doc*/)
{
    if (!log)
        return;
    const std::string prefix = "[Modbus Mapper] - " + GetKeyword() + " - ";
    LogFieldCheck(*log, prefix + "Reference: ", m_strReference, kString);
    // WriteEDS puts no quotes around the reference, so a text such as A,B would come back as two
    // fields.
    if (m_strReference.empty())
        log->AddMessage(ES_Error, prefix + "Reference: can not empty", 0);
    // The Reference is written as it is stored, without quotes. (A line break is the string
    // check's.)
    else if (m_strReference.find_first_of("\r\n") == std::string::npos && !IsOneLexicalField(m_strReference))
        log->AddMessage(ES_Error, prefix + "Reference: Invalid Field Value. It cannot be written as read.", 0);
    LogFieldCheck(*log, prefix + "Link Path Size: ", m_strLinkPathSize, kUSInt);
    LogFieldCheck(*log, prefix + "Link Path: ", m_strLinkPath, kEPath);
}

bool ModMapperEntry::OffersAsReference(const Entry& entry)
{
    // The kind value carries the entry kind eight bits up, hence the shifted constant.
    if (entry.IsVendorSpecific() || entry.GetEntryKindValue() == (EK_KeywordEntry << 8))
        return false;
    const std::string keyword = entry.GetKeyword();
    // find looks anywhere in the keyword and minds case: Param1 and ProxyParam1 pass, PARAM1 does
    // not.
    switch (entry.GetSectionKind()) {
    case kSectionKindAssembly:
        return keyword.find("Assem") != std::string::npos;
    case kSectionKindParams:
        return keyword.find("Param") != std::string::npos;
    default:
        return false;
    }
}

void ModMapperEntry::WriteEDS(TextWriter* file) const
{
    if (!file)
        return;
    auto field = [&](Field k, const std::string& line) {
        WriteLine(file, m_fieldComments[k].before, line, m_fieldComments[k].behind, kFieldIndent);
    };
    WriteLine(file, m_keywordComments.before, fmt::sprintf("        %s =", GetKeyword()), m_keywordComments.behind);
    field(kReference, fmt::sprintf("                %s,", m_strReference));
    field(kLinkPathSize, fmt::sprintf("                %s,", m_strLinkPathSize));
    field(kLinkPath, fmt::sprintf("                \"%s\",", EscapeForWrite(m_strLinkPath, kFieldIndent)));
    // Zero is written as an empty field and any other value as 1: byte order 0 with word order 1
    // gives ",1,;".
    const char* byteOrder = m_nByteOrder != 0 ? "1" : "";
    const char* wordOrder = m_nWordOrder != 0 ? "1" : "";
    // The fields share a line only when no comment would fall inside it. A comment above the byte
    // order or behind the reserved field stands outside and does not matter.
    const bool oneLine = m_fieldComments[kByteOrder].behind.empty() && m_fieldComments[kWordOrder].before.empty() &&
                         m_fieldComments[kWordOrder].behind.empty() && m_reservedComments.before.empty();
    if (oneLine) {
        WriteLine(file, m_fieldComments[kByteOrder].before,
                  fmt::sprintf("                %s,%s,;", byteOrder, wordOrder), m_reservedComments.behind,
                  kFieldIndent);
        return;
    }
    field(kByteOrder, fmt::sprintf("                %s,", byteOrder));
    field(kWordOrder, fmt::sprintf("                %s,", wordOrder));
    WriteLine(file, m_reservedComments.before, "                ;", m_reservedComments.behind, kFieldIndent);
}

std::unique_ptr<ItemState> ModMapperEntry::SaveState() const
{
    return SaveItemState<ModMapperEntryValues>(*this);
}

void ModMapperEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ModMapperEntryValues>(*this, state);
}
