#pragma once
// [Device]: the required section that identifies the device. It holds one DeviceEntry (and,
// after it, the keywords it does not know). Its status assembly keywords refer to entries of
// [Assembly], which is read before it.

#include "sections/identity/DeviceEntry.h"
#include "sections/common/KeywordEntrySection.h"

#include <memory>

class DeviceSection : public KeywordEntrySection<DeviceEntry> {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit DeviceSection(EDSDocument& document);

    // Reads [Device]; false, after its message, when the file cannot be taken as it is.
    bool Parse(NewEDSParser* parser) override;

    DeviceEntry* GetDeviceEntry() const { return GetKeywordEntry(); }
    std::string GetDefaultFileName() const;
    int GetVendorCode() const;

    // The AssemN or AssemExaN of an [Assembly] section (they share one number space); null when
    // it holds neither.
    static Entry* FindStatusAssembly(Section* assembly, uint32_t n);

protected:
    std::unique_ptr<DeviceEntry> MakeKeywordEntry() override;
    void WriteKeywords(TextWriter* file, const DeviceEntry& entry) override;
};
