#include "sections/identity/EncodeIconFile.h"

#include "model/Host.h"

#include <fmt/printf.h>

#include <cstdint>
#include <fstream>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string EncodeBase64(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t pos = 0; pos < bytes.size(); pos += 3) {
        const std::size_t count = bytes.size() - pos < 3 ? bytes.size() - pos : 3;
        uint32_t block = 0;
        for (std::size_t i = 0; i < 3; ++i)
            block = block << 8 | (i < count ? static_cast<unsigned char>(bytes[pos + i]) : 0u);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? kAlphabet[block >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

std::string EncodeIconFile(const std::string& path, Host& host)
{
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        host.ShowError("Error opening icon file. Icon could not be imported.", 0);
        return {};
    }
    // One byte more than allowed tells a file that is too large, whatever its kind.
    std::string bytes(kIconFileLimit + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.bad()) {
        host.ShowError("Error while encoding IconContents. Icon could not be imported.", 0);
        return {};
    }
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > kIconFileLimit) {
        host.ShowMessage(fmt::sprintf("Error opening icon file. File size too large (> %u bytes).",
                                      static_cast<unsigned>(kIconFileLimit)));
        return {};
    }
    return EncodeBase64(bytes);
}
