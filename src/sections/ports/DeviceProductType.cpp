/*
 * Finds the first device section of a document and gives its entry's product type, or nothing when
 * document, section or entry is missing.
 */
#include "sections/ports/DeviceProductType.h"

#include "model/EDSDocument.h"
#include "sections/identity/DeviceSection.h"

std::optional<int32_t> DeviceProductType(const EDSDocument* doc)
{
    const auto* section = doc ? dynamic_cast<const DeviceSection*>(doc->FindSection(kSectionKindDevice, 0)) : nullptr;
    const DeviceEntry* entry = section ? section->GetDeviceEntry() : nullptr;
    if (!entry)
        return std::nullopt;
    return entry->m_nProdType;
}
