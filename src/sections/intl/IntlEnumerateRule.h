#pragma once
// Whether the translation form offers to edit a translation's enumeration: only for a translated
// ParamN, ProxyParamN or ProxiedParamN of a document that keeps its enumerations in [Params],
// and there only for the data types that allow an enumeration (the integer and bit string
// types; Module for a ProxyParamN; no data type for a ProxiedParamN).

class EDSDocument;
class InternationalizationEntry;
class ParamEntry;

struct EnumerateState {
    bool shown = false;
    bool enabled = false;
};

// Whether a parameter of data type code (DataTypeCode) and entry kind (shifted) may have an
// enumeration.
bool EnumerationAllowed(int code, int entryKind);

EnumerateState IntlEnumerateState(const InternationalizationEntry& entry, EDSDocument* doc);
// The parameter a translation's enumeration belongs to, or null.
ParamEntry* TranslatedParameter(const InternationalizationEntry& entry);
