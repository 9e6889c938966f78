#include "app/EDSFilePreview.h"

#include "model/ReadRegularFile.h"

#include <fmt/format.h>

#include <string_view>

EDSFilePreview ReadEDSFilePreview(const std::string& path)
{
    EDSFilePreview preview;
    if (path.find("eds") == std::string::npos)
        return preview;
    // Only a regular file is looked into: a pipe or a device picked by mistake must not stop the dialog.
    RegularFile file;
    std::string reason;
    if (!file.Open(path, reason))
        return preview;
    preview.sizeText = fmt::format("{} bytes", file.Size());

    std::string head;
    if (!file.Read(head, kPreviewBytes, reason))
        return preview;

    constexpr std::string_view kKeyword = "DescText";
    size_t keyword = head.find(kKeyword);
    if (keyword == std::string::npos)
        return preview;
    size_t open = head.find('"', keyword + kKeyword.size());
    if (open == std::string::npos)
        return preview;
    size_t close = head.find('"', open + 1);
    if (close == std::string::npos)
        return preview;
    preview.description = head.substr(open + 1, close - open - 1);
    return preview;
}
