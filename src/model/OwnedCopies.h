#pragma once
// Owning holders that copy what they own. An entry keeps its own records (parsed service
// fields, array dimensions, nested references, a STRINGI value) through them, so that the
// entry's values are copied whole in one assignment, and a record added later cannot be
// forgotten by a copy. Links to other items are never held here: they are not values.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// A list of owned records; a copy holds copies of the records (a null stays null). Used like
// the vector it is.
template <class T>
class OwnedList : public std::vector<std::unique_ptr<T>> {
    using Base = std::vector<std::unique_ptr<T>>;

public:
    OwnedList() = default;
    OwnedList(const OwnedList& other) : Base() { Append(other); }
    OwnedList(OwnedList&&) noexcept = default;
    ~OwnedList() = default;

    OwnedList& operator=(const OwnedList& other)
    {
        if (this != &other) {
            OwnedList copy(other);
            Base::swap(copy);
        }
        return *this;
    }
    OwnedList& operator=(OwnedList&&) noexcept = default;

    // The same records in the same order (two nulls are the same record). A record without ==
    // fails to compile here rather than being compared by its address.
    friend bool operator==(const OwnedList& a, const OwnedList& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto& x, const auto& y) { return x && y ? *x == *y : !x && !y; });
    }

private:
    void Append(const OwnedList& other)
    {
        this->reserve(other.size());
        for (const auto& record : other)
            this->push_back(record ? std::make_unique<T>(*record) : nullptr);
    }
};

// One owned record or none; a copy holds a copy of the record. Used like the unique_ptr it is.
template <class T>
class OwnedValue : public std::unique_ptr<T> {
    using Base = std::unique_ptr<T>;

public:
    OwnedValue() = default;
    OwnedValue(std::nullptr_t) noexcept {}
    OwnedValue(Base record) noexcept : Base(std::move(record)) {}
    OwnedValue(const OwnedValue& other) : Base(other ? std::make_unique<T>(*other) : nullptr) {}
    OwnedValue(OwnedValue&&) noexcept = default;
    ~OwnedValue() = default;

    OwnedValue& operator=(const OwnedValue& other)
    {
        if (this != &other)
            Base::operator=(other ? std::make_unique<T>(*other) : nullptr);
        return *this;
    }
    OwnedValue& operator=(OwnedValue&&) noexcept = default;
    OwnedValue& operator=(Base&& record) noexcept
    {
        Base::operator=(std::move(record));
        return *this;
    }
    OwnedValue& operator=(std::nullptr_t) noexcept
    {
        Base::reset();
        return *this;
    }

    friend bool operator==(const OwnedValue& a, std::nullptr_t) noexcept { return !a; }
    // The same record, or none in both (a record without == fails to compile here).
    friend bool operator==(const OwnedValue& a, const OwnedValue& b)
    {
        return a && b ? *a == *b : !a && !b;
    }
};
