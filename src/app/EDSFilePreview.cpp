#include "app/EDSFilePreview.h"

#include <fmt/format.h>

#include <fstream>
#include <string_view>

EDSFilePreview ReadEDSFilePreview(const std::string& path)
{
    EDSFilePreview preview;
    if (path.find("eds") == std::string::npos)
        return preview;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return preview;
    file.seekg(0, std::ios::end);
    std::streamoff length = file.tellg();
    if (length < 0)
        return preview;
    file.seekg(0, std::ios::beg);
    preview.sizeText = fmt::format("{} bytes", static_cast<long long>(length));

    std::string head(static_cast<size_t>(std::min<std::streamoff>(length, kPreviewBytes)), '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(file.gcount()));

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
