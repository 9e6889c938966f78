#pragma once
// About how many bytes a value holds outside itself (its heap), for the history's limit on the
// memory of its states. An estimate: the texts and lists that make up nearly all of an item's
// values are counted; a struct of values that knows better says so through a member
// HeapBytes(); any other struct counts as much again as its own size.

#include "model/FieldString.h"
#include "model/KeywordLines.h"
#include "model/OwnedCopies.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace HeapBytesOf {

// Every form is declared before any is defined, so that each finds the others in a value of
// values (a list of sets of texts).
template <class T>
size_t Of(const T& value);
inline size_t Of(const std::string& text);
inline size_t Of(const FieldString& text);
inline size_t Of(const CommentPair& comments);
template <class T>
size_t Of(const std::vector<T>& list);
template <class T>
size_t Of(const OwnedList<T>& list);
template <class T>
size_t Of(const OwnedValue<T>& value);
template <class T, size_t N>
size_t Of(const std::array<T, N>& list);
template <class T, class Less>
size_t Of(const std::set<T, Less>& set);
template <class K, class V, class Less>
size_t Of(const std::map<K, V, Less>& map);
template <class T>
size_t Of(const std::optional<T>& value);
template <class A, class B>
size_t Of(const std::pair<A, B>& pair);
template <class... T>
size_t Of(const std::tuple<T...>& parts);

inline size_t Of(const std::string& text)
{
    // A short text stays inside the string.
    return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

inline size_t Of(const FieldString& text)
{
    return text.size() > 15 ? text.size() : 0;
}

inline size_t Of(const CommentPair& comments)
{
    return Of(comments.before) + Of(comments.behind);
}

template <class T>
size_t Of(const std::vector<T>& list)
{
    size_t bytes = list.capacity() * sizeof(T);
    if constexpr (!std::is_trivially_copyable_v<T>)
        for (const T& item : list)
            bytes += Of(item);
    return bytes;
}

template <class T>
size_t Of(const OwnedList<T>& list)
{
    size_t bytes = list.capacity() * sizeof(void*);
    for (const auto& item : list)
        if (item)
            bytes += sizeof(T) + Of(*item);
    return bytes;
}

template <class T>
size_t Of(const OwnedValue<T>& value)
{
    return value ? sizeof(T) + Of(*value) : 0;
}

template <class T, size_t N>
size_t Of(const std::array<T, N>& list)
{
    size_t bytes = 0;
    if constexpr (!std::is_trivially_copyable_v<T>)
        for (const T& item : list)
            bytes += Of(item);
    return bytes;
}

template <class T, class Less>
size_t Of(const std::set<T, Less>& set)
{
    // A node of a red-black tree: three pointers and the colour beside the value.
    size_t bytes = set.size() * (sizeof(T) + 32);
    for (const T& item : set)
        bytes += Of(item);
    return bytes;
}

template <class K, class V, class Less>
size_t Of(const std::map<K, V, Less>& map)
{
    size_t bytes = map.size() * (sizeof(K) + sizeof(V) + 32);
    for (const auto& [key, value] : map)
        bytes += Of(key) + Of(value);
    return bytes;
}

template <class T>
size_t Of(const std::optional<T>& value)
{
    return value ? Of(*value) : 0;
}

template <class A, class B>
size_t Of(const std::pair<A, B>& pair)
{
    return Of(pair.first) + Of(pair.second);
}

template <class... T>
size_t Of(const std::tuple<T...>& parts)
{
    return std::apply([](const auto&... part) { return (size_t{0} + ... + Of(part)); }, parts);
}

template <class T>
concept KnowsItsHeapBytes = requires(const T& value) {
    { value.HeapBytes() } -> std::convertible_to<size_t>;
};

template <class T>
size_t Of(const T& value)
{
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>)
        return 0;
    else if constexpr (KnowsItsHeapBytes<T>)
        return value.HeapBytes();
    else
        return sizeof(T);
}

}  // namespace HeapBytesOf
