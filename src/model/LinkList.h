#pragma once
// The entries linked to or from an entry, in the order they were linked (see Entry::m_links).
// Most entries are linked to or from one or two others, so up to two links stay inside the
// list itself; a longer list takes a buffer of its own, which doubles as it grows. The list is
// as large as a std::vector and is used like one.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

class Entry;

class LinkList {
public:
    using value_type = Entry*;
    using size_type = size_t;
    using iterator = Entry**;
    using const_iterator = Entry* const*;
    using reference = Entry*&;
    using const_reference = Entry* const&;

    LinkList() noexcept = default;
    LinkList(std::initializer_list<Entry*> links) { Append(links.begin(), links.end()); }
    LinkList(const LinkList& other) { Append(other.begin(), other.end()); }
    LinkList(LinkList&& other) noexcept { Take(other); }
    ~LinkList() { Free(); }

    LinkList& operator=(const LinkList& other)
    {
        if (this != &other) {
            clear();
            Append(other.begin(), other.end());
        }
        return *this;
    }
    LinkList& operator=(LinkList&& other) noexcept
    {
        if (this != &other) {
            Free();
            Take(other);
        }
        return *this;
    }

    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + m_size; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + m_size; }
    Entry** data() noexcept { return OnHeap() ? m_heap : m_inline; }
    Entry* const* data() const noexcept { return OnHeap() ? m_heap : m_inline; }

    size_t size() const noexcept { return m_size; }
    size_t capacity() const noexcept { return m_capacity; }
    bool empty() const noexcept { return m_size == 0; }
    Entry*& operator[](size_t i) noexcept { return data()[i]; }
    Entry* operator[](size_t i) const noexcept { return data()[i]; }
    Entry*& front() noexcept { return data()[0]; }
    Entry* front() const noexcept { return data()[0]; }
    Entry*& back() noexcept { return data()[m_size - 1]; }
    Entry* back() const noexcept { return data()[m_size - 1]; }

    // Room for count links; never shrinks.
    void reserve(size_t count)
    {
        if (count > m_capacity)
            Grow(count);
    }
    void push_back(Entry* entry)
    {
        if (m_size == m_capacity)
            Grow(m_capacity * 2);
        data()[m_size++] = entry;
    }
    iterator insert(const_iterator place, Entry* entry)
    {
        const auto at = static_cast<size_t>(place - begin());
        push_back(entry);
        std::rotate(begin() + at, end() - 1, end());
        return begin() + at;
    }
    iterator erase(const_iterator place) { return erase(place, place + 1); }
    // Takes [first, last) out; the links behind close the gap. The room stays.
    iterator erase(const_iterator first, const_iterator last)
    {
        const auto from = static_cast<size_t>(first - begin());
        const auto to = static_cast<size_t>(last - begin());
        std::copy(begin() + to, end(), begin() + from);
        m_size -= static_cast<uint32_t>(to - from);
        return begin() + from;
    }
    // Empties the list; the room stays.
    void clear() noexcept { m_size = 0; }

    friend bool operator==(const LinkList& a, const LinkList& b) noexcept
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const LinkList& a, const std::vector<Entry*>& b) noexcept
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static constexpr uint32_t kInline = 2;

    bool OnHeap() const noexcept { return m_capacity > kInline; }
    void Append(const_iterator first, const_iterator last)
    {
        reserve(m_size + static_cast<size_t>(last - first));
        for (; first != last; ++first)
            data()[m_size++] = *first;
    }
    void Grow(size_t count)
    {
        auto* grown = new Entry*[count];
        std::copy(begin(), end(), grown);
        Free();
        m_heap = grown;
        m_capacity = static_cast<uint32_t>(count);
    }
    void Free() noexcept
    {
        if (OnHeap())
            delete[] m_heap;
        m_capacity = kInline;
    }
    // Takes other's links, leaving it empty (with the inline room).
    void Take(LinkList& other) noexcept
    {
        m_size = other.m_size;
        m_capacity = other.m_capacity;
        if (other.OnHeap())
            m_heap = other.m_heap;
        else
            std::copy(other.m_inline, other.m_inline + other.m_size, m_inline);
        other.m_size = 0;
        other.m_capacity = kInline;
    }

    union {
        Entry* m_inline[kInline] = {};
        Entry** m_heap;
    };
    uint32_t m_size = 0;
    uint32_t m_capacity = kInline;
};
