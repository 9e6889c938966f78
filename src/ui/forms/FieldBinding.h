#pragma once
// How a row of a form reads and writes its value in the item the form edits, with no widget
// involved: a text, a flag (a check box) or a choice (the index of a list), each as a member
// of the item or as a getter and a setter; and the two comments a row's Comment button edits,
// with the label the comment editor shows. A number member is shown as its decimal text and
// read back with the model's number reader of its type; a text that does not read keeps the
// value the member had.
//
// Everything here is a plain function of the item, so that a form's rows can stand in a static
// table. The makers live in namespace Bind:
//
//     Bind::Text(&FileEntry::m_strDescText)
//     Bind::String(&FileEntry::m_strDescText)   (a quoted string of the file)
//     Bind::Number(&DeviceEntry::m_nVendCode)
//     Bind::Flag(&DeviceEntry::m_bAttribute25)
//     Bind::Comments(&DeviceEntry::m_headerComments, "[Device]")

#include "model/ComplexValues.h"
#include "model/KeywordLines.h"
#include "model/NumberParsing.h"

#include <cstdint>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>

// A function of a base of the item as a function of the item; none stays none.
template <class To, class From>
To OfDerived(const From& function)
{
    return function ? To(function) : To();
}

// A binding of a member of a base class binds the item too: an entry keeps its values in a
// struct it derives from, so &FileEntry::m_strDescText is a member of FileEntryValues.
template <class Base, class Item>
concept BaseOf = std::is_base_of_v<Base, Item> && !std::is_same_v<Base, Item>;

template <class Item>
struct TextBinding {
    using Get = std::function<std::string(const Item&)>;
    using Set = std::function<void(Item&, const std::string&)>;
    TextBinding() {}
    TextBinding(Get getter, Set setter = {}) : get(std::move(getter)), set(std::move(setter)) {}
    template <BaseOf<Item> Base>
    TextBinding(const TextBinding<Base>& base) : get(OfDerived<Get>(base.get)), set(OfDerived<Set>(base.set))
    {
    }

    Get get{};
    // Null: the row never writes its text back (a text that is only shown).
    Set set{};
    explicit operator bool() const { return static_cast<bool>(get); }
};

template <class Item>
struct FlagBinding {
    using Get = std::function<bool(const Item&)>;
    using Set = std::function<void(Item&, bool)>;
    FlagBinding() {}
    FlagBinding(Get getter, Set setter = {}) : get(std::move(getter)), set(std::move(setter)) {}
    template <BaseOf<Item> Base>
    FlagBinding(const FlagBinding<Base>& base) : get(OfDerived<Get>(base.get)), set(OfDerived<Set>(base.set))
    {
    }

    Get get{};
    Set set{};
    explicit operator bool() const { return static_cast<bool>(get); }
};

// The index of the item chosen in a list; -1 chooses none.
template <class Item>
struct ChoiceBinding {
    using Get = std::function<int(const Item&)>;
    using Set = std::function<void(Item&, int)>;
    ChoiceBinding() {}
    ChoiceBinding(Get getter, Set setter = {}) : get(std::move(getter)), set(std::move(setter)) {}
    template <BaseOf<Item> Base>
    ChoiceBinding(const ChoiceBinding<Base>& base) : get(OfDerived<Get>(base.get)), set(OfDerived<Set>(base.set))
    {
    }

    Get get{};
    Set set{};
    explicit operator bool() const { return static_cast<bool>(get); }
};

// The two comments of one place of the written file.
struct CommentRef {
    std::string* before = nullptr;
    std::string* behind = nullptr;
};

template <class Item>
struct CommentBinding {
    using Pair = std::function<CommentRef(Item&)>;
    using Label = std::function<std::string(const Item&)>;
    CommentBinding() {}
    CommentBinding(Pair pair, Label caption = {}) : comments(std::move(pair)), label(std::move(caption)) {}
    template <BaseOf<Item> Base>
    CommentBinding(const CommentBinding<Base>& base)
        : comments(OfDerived<Pair>(base.comments)), label(OfDerived<Label>(base.label))
    {
    }

    Pair comments{};
    // The label of the comment editor, such as "DescText = ...;" or "[Device]".
    Label label{};
    explicit operator bool() const { return static_cast<bool>(comments); }
};

// The text of a number and the number of a text, with the model's reader of the type: decimal
// and "0x" hexadecimal (and "0b" binary for the unsigned types). False when text is no number
// of the type.
template <class N>
struct NumberText {
    static_assert(std::is_integral_v<N>, "a number row binds an integer member");
    static std::string Format(N value) { return std::to_string(value); }
    static bool Read(const std::string& text, N& value)
    {
        bool ok = true;
        if constexpr (std::is_same_v<N, bool>) {
            static_assert(!std::is_same_v<N, bool>, "a flag is bound with Bind::Flag");
        } else if constexpr (std::is_signed_v<N> && sizeof(N) <= 2) {
            const int16_t read = NumberParsing::ParseInt16(text, ok);
            if (ok && read >= std::numeric_limits<N>::min() && read <= std::numeric_limits<N>::max())
                value = static_cast<N>(read);
            else
                ok = false;
        } else if constexpr (std::is_signed_v<N> && sizeof(N) <= 4) {
            const int32_t read = NumberParsing::ParseInt32(text, ok);
            if (ok)
                value = static_cast<N>(read);
        } else if constexpr (std::is_signed_v<N>) {
            const int64_t read = NumberParsing::ParseInt64(text, ok);
            if (ok)
                value = static_cast<N>(read);
        } else if constexpr (sizeof(N) <= 4) {
            const uint32_t read = NumberParsing::ParseUInt32(text, ok);
            if (ok && read <= std::numeric_limits<N>::max())
                value = static_cast<N>(read);
            else
                ok = false;
        } else {
            const uint64_t read = NumberParsing::ParseUInt64(text, ok);
            if (ok)
                value = static_cast<N>(read);
        }
        return ok;
    }
};

namespace Bind {

template <class Item>
TextBinding<Item> Text(std::string Item::*member)
{
    return {[member](const Item& item) { return item.*member; },
            [member](Item& item, const std::string& text) { item.*member = text; }};
}

// A string value of the file (a name, a help string: a quoted field), shown as the user typed
// it: the quotes the stored text keeps escaped show without their backslash
// (ComplexValues::UnescapeQuotes). What the user types is stored as it stands; the writer
// escapes its quotes, so a text shown and stored back unchanged writes the same file.
template <class Item>
TextBinding<Item> String(TextBinding<Item> binding)
{
    if (binding.get)
        binding.get = [get = std::move(binding.get)](const Item& item) {
            return ComplexValues::UnescapeQuotes(get(item));
        };
    return binding;
}

template <class Item>
TextBinding<Item> String(std::string Item::*member)
{
    return String(Text(member));
}

// A text that is shown and never written back.
template <class Item>
TextBinding<Item> Shown(std::string Item::*member)
{
    return {[member](const Item& item) { return item.*member; }, nullptr};
}

template <class Item, class N>
TextBinding<Item> Number(N Item::*member)
{
    return {[member](const Item& item) { return NumberText<N>::Format(item.*member); },
            [member](Item& item, const std::string& text) { NumberText<N>::Read(text, item.*member); }};
}

template <class Item>
FlagBinding<Item> Flag(bool Item::*member)
{
    return {[member](const Item& item) { return item.*member; }, [member](Item& item, bool on) { item.*member = on; }};
}

template <class Item>
ChoiceBinding<Item> Choice(int Item::*member)
{
    return {[member](const Item& item) { return item.*member; }, [member](Item& item, int index) { item.*member = index; }};
}

template <class Item>
CommentBinding<Item> Comments(CommentPair Item::*member, std::string label)
{
    return {[member](Item& item) { return CommentRef{&(item.*member).before, &(item.*member).behind}; },
            [label = std::move(label)](const Item&) { return label; }};
}

template <class Item>
CommentBinding<Item> Comments(std::string Item::*before, std::string Item::*behind, std::string label)
{
    return {[before, behind](Item& item) { return CommentRef{&(item.*before), &(item.*behind)}; },
            [label = std::move(label)](const Item&) { return label; }};
}

// Element index of an array of comments (the comments of each keyword of an entry).
template <class Item, class Array>
CommentBinding<Item> Comments(Array Item::*member, size_t index, std::string label)
{
    return {[member, index](Item& item) {
                CommentPair& comments = (item.*member)[index];
                return CommentRef{&comments.before, &comments.behind};
            },
            [label = std::move(label)](const Item&) { return label; }};
}

// The comments a function of the item gives, with a fixed label.
template <class Item>
CommentBinding<Item> Comments(std::function<CommentPair&(Item&)> pair, std::string label)
{
    return {[pair = std::move(pair)](Item& item) {
                CommentPair& comments = pair(item);
                return CommentRef{&comments.before, &comments.behind};
            },
            [label = std::move(label)](const Item&) { return label; }};
}

}  // namespace Bind
