#pragma once
// The helpers with which an entry or section class saves and restores its state (see
// ItemState) in two lines: the part every entry or section has, then the class's own values,
// named once as the structs of values the class derives from and, where it keeps values beside
// them, a tuple of pointers to those members. An entry class with one struct of values:
//
//   std::unique_ptr<ItemState> GroupEntry::SaveState() const { return SaveItemState<GroupEntryValues>(*this); }
//   void GroupEntry::RestoreState(const ItemState& state) { RestoreItemState<GroupEntryValues>(*this, state); }
//
// A section with members of its own names them once in its file and hands the same tuple to
// both:
//
//   constexpr auto kOwnValues = std::tuple(&ParamSection::m_nNewCodeOnlyParams, &ParamSection::m_headerComments);
//   ... SaveItemState(*this, kOwnValues) ... RestoreItemState(*this, state, kOwnValues) ...
//
// Every value named must compare with == (the history drops a change that changed nothing).

#include "model/Entry.h"
#include "model/EntryState.h"
#include "model/HeapBytes.h"
#include "model/Section.h"
#include "model/SectionState.h"

#include <concepts>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

// A state of the part every entry or section has (BaseState) and the class's own values.
template <class BaseState, class... Parts>
class StateWithParts final : public BaseState {
public:
    explicit StateWithParts(const std::type_info& savedFor, const Parts&... values)
        : BaseState(savedFor), parts(values...)
    {
    }

    size_t Bytes() const override { return BaseState::Bytes() + sizeof(parts) + HeapBytesOf::Of(parts); }
    bool Equals(const ItemState& other) const override
    {
        const auto* same = dynamic_cast<const StateWithParts*>(&other);
        return same && BaseState::Equals(other) && parts == same->parts;
    }

    std::tuple<Parts...> parts;
};

namespace StateParts {

template <class Member>
struct MemberType;
template <class Class, class T>
struct MemberType<T Class::*> {
    using type = T;
};

template <class Item>
using BaseStateOf = std::conditional_t<std::is_base_of_v<Entry, Item>, EntryState, SectionState>;

template <class Item, class ValuesList, class MembersList>
struct StateFor;
template <class Item, class... Values, class... Members>
struct StateFor<Item, std::tuple<Values...>, std::tuple<Members...>> {
    using type = StateWithParts<BaseStateOf<Item>, Values..., typename MemberType<Members>::type...>;
};

}  // namespace StateParts

template <class... Values, class Item, class... Members>
std::unique_ptr<ItemState> SaveItemState(const Item& item, const std::tuple<Members...>& members = {})
{
    static_assert((std::is_base_of_v<Values, Item> && ...), "an item's values are structs it derives from");
    using State = typename StateParts::StateFor<Item, std::tuple<Values...>, std::tuple<Members...>>::type;
    static_assert(std::equality_comparable<decltype(State::parts)>, "every value of a state compares with ==");
    auto state = std::apply(
        [&item](auto... member) {
            return std::make_unique<State>(typeid(Item), static_cast<const Values&>(item)..., item.*member...);
        },
        members);
    if constexpr (std::is_base_of_v<Entry, Item>)
        item.SaveEntryPart(*state);
    else
        item.SaveSectionPart(*state);
    return state;
}

// Does nothing with a state that SaveItemState of the same class and values did not make.
template <class... Values, class Item, class... Members>
void RestoreItemState(Item& item, const ItemState& state, const std::tuple<Members...>& members = {})
{
    using State = typename StateParts::StateFor<Item, std::tuple<Values...>, std::tuple<Members...>>::type;
    const auto* saved = dynamic_cast<const State*>(&state);
    if (!saved || saved->SavedFor() != typeid(Item))
        return;
    if constexpr (std::is_base_of_v<Entry, Item>)
        item.RestoreEntryPart(*saved);
    else
        item.RestoreSectionPart(*saved);
    constexpr size_t kValues = sizeof...(Values);
    [&]<size_t... V>(std::index_sequence<V...>) {
        ((static_cast<Values&>(item) = std::get<V>(saved->parts)), ...);
    }(std::index_sequence_for<Values...>{});
    [&]<size_t... M>(std::index_sequence<M...>) {
        ((item.*std::get<M>(members) = std::get<kValues + M>(saved->parts)), ...);
    }(std::index_sequence_for<Members...>{});
}
