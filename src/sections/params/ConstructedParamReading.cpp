// Reading a ConstructedParamN, ProxyConstructedParamN or ProxiedConstructedParamN keyword. The
// fields are copied and converted, never repaired or refused: the check judges them. Quotes
// are removed only where they enclose a text; member sets are split by the complex value
// reader, and a set of fewer members leaves the others as they were.

#include "sections/params/ParamSection.h"

#include "document/KeywordRows.h"
#include "model/ComplexValues.h"
#include "model/EDSComplexDataFieldSets.h"
#include "model/NewEDSFields.h"
#include "model/NumberParsing.h"
#include "sections/params/ConstructedParamEntry.h"

#include <algorithm>

namespace {

constexpr const char* kModule = "Module";

// The text inside enclosing quotes, or the text as written when it has none.
std::string Unquoted(const std::string& text)
{
    std::string inner;
    return KeywordLines::Unquote(text, inner) ? inner : text;
}

// The single fields that a ProxyConstructedParamN may give as Module.
bool MayBeModule(int field)
{
    return field <= CF_UnitsString || field == CF_HelpString || field == CF_TypeSpecificField;
}

MemberSet MemberSetOf(int field)
{
    switch (field) {
    case CF_MemberUnits:
        return MS_Units;
    case CF_MemberHelp:
        return MS_Help;
    case CF_MemberMin:
        return MS_Min;
    case CF_MemberMax:
        return MS_Max;
    default:
        return MS_Default;
    }
}

}  // namespace

void ParamSection::ParseConstructedParam(ConstructedParamEntry& entry, const RowFields& fields)
{
    const bool proxy = entry.GetEntryKindValue() == EntryKindValue(EK_ProxyConstructedParam);
    const int count = std::min(fields.GetCount(), kConstructedFieldCount);
    for (int field = 1; field <= count; ++field) {
        const std::string text = fields.TakeText(field);
        const auto at = static_cast<size_t>(field);
        entry.m_fieldComments[at].before = fields.GetCommentBefore(field);
        entry.m_fieldComments[at].behind = fields.GetCommentAfter(field);
        // Only the Proxy form knows the keyword Module, written exactly so.
        const bool module = proxy && MayBeModule(field) && text == kModule;
        if (MayBeModule(field))
            entry.m_bModule[at] = module;
        bool ok = true;
        switch (field) {
        case CF_LinkPath:
            entry.m_strLinkPath = module ? std::string() : Unquoted(text);
            break;
        case CF_Descriptor:
            entry.m_strDescriptor = module ? std::string("0x0000") : text;
            if (proxy && !module)
                entry.ParseDescriptorModuleBits();
            break;
        case CF_DataType: {
            uint32_t code = module ? 0 : NumberParsing::ParseUInt32(text, ok);
            entry.m_nDataType = ok ? static_cast<int32_t>(code) : 0;
            break;
        }
        case CF_DataSize:
            entry.m_strDataSize = module ? std::string() : text;
            break;
        case CF_Name:
            entry.m_strName = module ? std::string() : Unquoted(text);
            break;
        case CF_UnitsString:
            entry.m_strUnits = module ? std::string() : Unquoted(text);
            break;
        case CF_HelpString:
            entry.m_strHelp = module ? std::string() : Unquoted(text);
            break;
        case CF_TypeSpecificFieldCount:
            // Always 1: the file's value is not taken.
            break;
        case CF_TypeSpecificField: {
            int32_t value = module ? 0 : NumberParsing::ParseInt32(text, ok);
            entry.m_nTypeSpecificField = ok ? value : 0;
            break;
        }
        default: {
            const MemberSet set = MemberSetOf(field);
            auto members = ComplexValues::ParseComplexData(text, false, GetHost());
            if (!members)
                break;
            const bool strings = set == MS_Units || set == MS_Help;
            const int taken = std::min(members->GetCount(), entry.MemberCount());
            for (int j = 0; j < taken; ++j) {
                const std::string member = members->GetText(j + 1);
                const bool moduleMember = proxy && member == kModule;
                entry.m_bMemberModule[static_cast<size_t>(set)][static_cast<size_t>(j)] = moduleMember;
                entry.Members(set)[static_cast<size_t>(j)] =
                    moduleMember ? std::string() : strings ? Unquoted(member) : member;
            }
            break;
        }
        }
    }
}
