/*
 * Reads an icon file and turns its bytes into Base64 text. EncodeIconFile opens the file, reads it
 * up to the size limit, and on failure shows a box and gives an empty text. What it read goes to
 * EncodeBase64, which works on memory alone and needs no host.
 */
#include "sections/identity/EncodeIconFile.h"

#include "model/Host.h"
#include "model/ReadRegularFile.h"

#include <fmt/printf.h>

#include <cstdint>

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
        // Bytes missing from the last group count as zero, so the block is 24 bits long there too.
        for (std::size_t i = 0; i < 3; ++i)
            block = block << 8 | (i < count ? static_cast<unsigned char>(bytes[pos + i]) : 0u);
        // A group of count bytes gives count + 1 characters and then padding: the single byte 0x4D
        // makes the block 0x4D0000, indexes 19 and 16, and so "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? kAlphabet[block >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

std::string EncodeIconFile(const std::string& path, Host& host)
{
    // Only a regular file is read: a pipe or a device chosen by mistake gives the message too.
    RegularFile file;
    std::string reason;
    if (!file.Open(path, reason)) {
        host.ShowError("Error opening icon file. Icon could not be imported.", 0);
        return {};
    }
    // One byte more than allowed tells a file that is too large.
    std::string bytes;
    if (!file.Read(bytes, kIconFileLimit + 1, reason)) {
        host.ShowError("Error while encoding IconContents. Icon could not be imported.", 0);
        return {};
    }
    if (bytes.size() > kIconFileLimit) {
        host.ShowMessage(fmt::sprintf("Error opening icon file. File size too large (> %u bytes).",
                                      static_cast<unsigned>(kIconFileLimit)));
        return {};
    }
    return EncodeBase64(bytes);
}
