/*
 * Gives a field its own copy of a text, narrows it in place and joins it into strings. Assign
 * starts m_ownedFrom at 1, Narrow raises it by the bytes cut off the front, and FreeOwned uses it
 * to find the start of the allocation again.
 */
#include "model/FieldString.h"

#include "model/TextUtil.h"

#include <cstring>
#include <new>
#include <stdexcept>

void FieldString::Assign(std::string_view text)
{
    if (text.size() > UINT32_MAX)
        throw std::length_error("FieldString: text too long");
    // The new text may be a piece of the old one: it is copied before the old one goes.
    char* copy = nullptr;
    if (!text.empty()) {
        copy = new char[text.size()];
        std::memcpy(copy, text.data(), text.size());
    }
    // Nothing of the field has changed until here, so it keeps its old text when new throws.
    Release();
    m_data = copy;
    m_size = static_cast<uint32_t>(text.size());
    m_ownedFrom = copy ? 1 : 0;
}

void FieldString::FreeOwned() noexcept
{
    // After 3 bytes trimmed off the front m_ownedFrom is 4, and the allocation starts at m_data -
    // 3.
    delete[] (m_data - (m_ownedFrom - 1));
}

void FieldString::Narrow(std::string_view part) noexcept
{
    if (part.empty()) {
        clear();
        return;
    }
    // Measured before m_data moves.
    const size_t skipped = static_cast<size_t>(part.data() - m_data);
    if (m_ownedFrom != 0)
        m_ownedFrom += static_cast<uint32_t>(skipped);
    m_data = part.data();
    m_size = static_cast<uint32_t>(part.size());
}

void FieldString::TrimEnds() noexcept
{
    Narrow(TrimView(View()));
}

std::string operator+(const std::string& a, const FieldString& b)
{
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a).append(b.View());
    return joined;
}

std::string operator+(std::string&& a, const FieldString& b)
{
    // Appends into a's own buffer, so a chain of joins needs no new string at each step.
    a.append(b.View());
    return std::move(a);
}

std::string operator+(const char* a, const FieldString& b)
{
    return std::string(a) + b;
}

std::string operator+(const FieldString& a, const std::string& b)
{
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a.View()).append(b);
    return joined;
}

std::string operator+(const FieldString& a, const char* b)
{
    return a + std::string(b);
}
