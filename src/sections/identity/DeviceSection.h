#pragma once
// [Device]: the required section that identifies the device. It holds one DeviceEntry (and,
// after it, the keywords it does not know). Its status assembly keywords refer to entries of
// [Assembly], which is read before it.

#include "model/Section.h"

class DeviceEntry;

class DeviceSection : public Section {
public:
    explicit DeviceSection(EDSDocument& document);

    // Reads [Device]; false, after its message, when the file cannot be taken as it is.
    bool Parse(NewEDSParser* parser, CTARNODoc* doc) override;
    void DumpEDS(TextWriter* file) override;
    // The section's DeviceEntry: the one given, or a new one when entry is null. Null when
    // the section has its entry already. id is not used.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;

    // The section's own entry (m_pClassEntry), or null before it has one.
    DeviceEntry* GetDeviceEntry() const;

    // The AssemN, else the AssemExaN, of an [Assembly] section; null when it holds neither.
    static Entry* FindStatusAssembly(Section* assembly, uint32_t n);
};
