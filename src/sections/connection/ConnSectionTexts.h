#pragma once
// What the connection manager sections share of their keywords and texts: the forms of the
// connection keywords and the preset of ConnectivityTestConnect1.

#include "model/ItemKind.h"

#include <array>
#include <string_view>

namespace ConnSectionTexts {

inline constexpr const char* kConnectionStem = "Connection";
inline constexpr const char* kConnectivityTestName = "Connectivity Test";
inline constexpr const char* kConnectivityTestPath = "20 4D 24 00 2C 01 20 4D 24 00 2C 02";
inline constexpr std::string_view kConnectivityTestKeyword = "CONNECTIVITYTESTCONNECT1";

// One kind of connection entry: its keyword stem upper-cased and as written, and its entry kind.
struct ConnectionForm {
    std::string_view upperStem;
    std::string_view stem;
    int entryKind;
};

inline constexpr std::array<ConnectionForm, 4> kConnectionForms = {{
    {"CONNECTION", "Connection", EK_Normal},
    {"PROXYCONNECT", "ProxyConnect", EK_Proxy},
    {"PROXIEDCONNECT", "ProxiedConnect", EK_Proxied},
    {"CONNECTIVITYTESTCONNECT", "ConnectivityTestConnect", EK_Test},
}};

// The form of a (shifted) entry kind value, or null.
inline const ConnectionForm* FormOfKind(int kindValue)
{
    for (const ConnectionForm& form : kConnectionForms)
        if (EntryKindValue(form.entryKind) == kindValue)
            return &form;
    return nullptr;
}

}  // namespace ConnSectionTexts
