#pragma once
// The icon import's encoder: an icon file of at most kIconFileLimit bytes as standard Base64
// (RFC 4648: "=" padding, no line breaks), the text that IconContents of [Device] keeps.

#include <cstddef>
#include <string>
#include <string_view>

class Host;

inline constexpr std::size_t kIconFileLimit = 300000;

// The Base64 text of bytes.
std::string EncodeBase64(std::string_view bytes);

// The Base64 text of the whole file at path; empty, after its box, when the file cannot be
// opened or read or is larger than kIconFileLimit bytes. An empty file gives an empty text and
// no box. Reads nothing but that file, and never more than one byte past the limit.
std::string EncodeIconFile(const std::string& path, Host& host);
