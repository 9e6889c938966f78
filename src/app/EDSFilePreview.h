#pragma once
// What the open dialog shows of the selected file: the description of an EDS (the text
// between the quotes of the first DescText within the first 5000 bytes) and its size.

#include <string>

struct EDSFilePreview {
    std::string description;
    std::string sizeText;  // "%d bytes"
};

inline constexpr size_t kPreviewBytes = 5000;

// Both texts are empty for a path without "eds" in it or a file that cannot be read. A
// description whose closing quote lies beyond the bytes read is left empty.
EDSFilePreview ReadEDSFilePreview(const std::string& path);
