#include "sections/params/ParamPairList.h"

#include <utility>

namespace {

const FieldString kEmpty;

// Item k is whole when the list holds its four texts: 2 + 4 * k of them.
const FieldString& ItemString(const ParamPairList& list, int k, size_t offset)
{
    if (k < 1 || 2 + 4 * static_cast<size_t>(k) > list.size())
        return kEmpty;
    return list[4 * static_cast<size_t>(k) - 2 + offset];
}

}  // namespace

int PairCount(const ParamPairList& list)
{
    return list.size() < 2 ? 0 : static_cast<int>((list.size() - 2) / 4);
}

const FieldString& PairFirst(const ParamPairList& list, int k)
{
    return ItemString(list, k, 1);
}

const FieldString& PairSecond(const ParamPairList& list, int k)
{
    return ItemString(list, k, 2);
}

void AppendPair(ParamPairList& list, FieldString first, FieldString second, FieldString commentBefore,
                FieldString commentBehind)
{
    if (list.size() < 2)
        list.resize(2);
    // A list cut short by hand keeps its whole items only, so that the new one lines up.
    list.resize(2 + 4 * static_cast<size_t>(PairCount(list)));
    list.push_back(std::move(commentBefore));
    list.push_back(std::move(first));
    list.push_back(std::move(second));
    list.push_back(std::move(commentBehind));
}
