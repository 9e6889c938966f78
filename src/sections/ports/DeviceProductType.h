#pragma once
// The Product Type (ProdType) of a document's [Device], which some network sections require.

#include <cstdint>
#include <optional>

class EDSDocument;

// None when the document has no [Device] entry.
std::optional<int32_t> DeviceProductType(const EDSDocument* doc);
