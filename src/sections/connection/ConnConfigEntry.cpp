/*
 * Copies, checks, clears and saves the values of the connection configuration's keyword entry. The
 * image lists are flat string vectors with IE_Count strings per image, so the loops step by four
 * and pass over an incomplete tail. A list's index is also the index of its keyword comments and
 * reserved-line comments, which is why clearing a list can reset them with the same number.
 */
#include "sections/connection/ConnConfigEntry.h"

#include "model/CErrorLog.h"
#include "model/NumberParsing.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/objectclass/ValueCheck.h"

namespace {

constexpr const char* kSection = "[Connection Configuration] - ";
// MappingFormat, O2TImages and T2OImages exist from this Revision of the object on.
constexpr uint32_t kImagesRevision = 3;

}  // namespace

void ConnConfigEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    // The cast also gives null for a null source, so the entry then keeps its values, as it does
    // for a source of another type.
    const auto* from = dynamic_cast<const ConnConfigEntry*>(source);
    if (!from)
        return;
    ObjectClassEntry::Copy(source, doc);
    ConnConfigValues::operator=(*from);
}

bool ConnConfigEntry::HasImages(const std::string& revision)
{
    bool ok = true;
    const uint32_t value = NumberParsing::ParseUInt32(revision, ok);
    return ok && value >= kImagesRevision;
}

std::string ConnConfigEntry::MappingFormatOfText(const std::string& text)
{
    std::string format = Trim(text);
    // Without a blank, find returns npos and substr keeps the whole text.
    format = format.substr(0, format.find(' '));
    return format == "<None>" ? std::string() : format;
}

void ConnConfigEntry::ClearMappingFormat()
{
    m_strMappingFormat.clear();
    m_keywordComments[CCK_MappingFormat] = {};
}

void ConnConfigEntry::ClearImages(int list)
{
    const auto k = static_cast<size_t>(list);
    Images(list).clear();
    m_keywordComments[k] = {};
    m_reservedComments[k] = {};
}

void ConnConfigEntry::ValidateClassSpecific(CErrorLog* log, EDSDocument* /*doc*/)
{
    auto add = [&](int severity, const std::string& text) {
        if (log)
            log->AddMessage(severity, kSection + text, 0);
    };
    bool ok = true;
    const bool imagesRequired = HasImages(m_strRevision);

    m_strMappingFormat = Trim(m_strMappingFormat);
    if (imagesRequired && m_strMappingFormat.empty())
        add(ES_Error, "MappingFormat - This conditional field is empty.");
    if (LogValueCheck(log, {kSection, "MappingFormat - "}, m_strMappingFormat, kCheckUINT)) {
        const uint32_t format = NumberParsing::ParseUInt32(m_strMappingFormat, ok);
        // 0, 1 and 100 to 199 pass in silence; 2 to 99 and everything from 200 on get the warning.
        if ((format >= 2 && format <= 99) || format >= 200)
            add(ES_Warning, "MappingFormat - Field value is reserved.");
    }

    for (int list : {CCK_O2TImages, CCK_T2OImages}) {
        const std::string name = list == CCK_O2TImages ? "O2TImages" : "T2OImages";
        const std::vector<std::string>& images = Images(list);
        // Fewer than four strings hold no complete image, so they count as an empty list.
        if (imagesRequired && images.size() < IE_Count)
            add(ES_Error, name + " - Does not contain any Image Size.");
        for (size_t i = 0; i + IE_Count <= images.size(); i += IE_Count) {
            const std::string& size = images[i + IE_Size];
            const std::string path = Trim(images[i + IE_Path]);
            const std::string quoted = name + " (Image Size,Path = " + size + ",\"" + path + "\") - ";
            // With an empty path the size message drops the quotes, as in "O2TImages (Image
            // Size,Path = 10,) - "; the path message below keeps them.
            const std::string image = path.empty() ? name + " (Image Size,Path = " + size + ",) - " : quoted;
            // The test for zero runs just for a size that passed the UINT check, so a malformed
            // size is not also reported as 0.
            if (LogValueCheck(log, {kSection, image, "Image Size: "}, size, kCheckUINT) &&
                NumberParsing::ParseUInt32(size, ok) == 0)
                add(ES_Warning, image + "Image Size is 0.");
            LogValueCheck(log, {kSection, quoted, "Image Path: "}, path, kCheckSTRING);
        }
    }
}

std::unique_ptr<ItemState> ConnConfigEntry::SaveState() const
{
    return SaveItemState<ObjectClassValues, ConnConfigValues>(*this);
}

void ConnConfigEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ObjectClassValues, ConnConfigValues>(*this, state);
}
