#pragma once
// The start of a message that a check may write ("[Params] - Param3 - Minimum Value: "), kept
// as its pieces and joined only when the message is written. A check names such a head for
// every value it judges, and nearly every value passes.
//
// The pieces are views: what they show must outlive the head. A head is therefore made for the
// one call that may write the message (an argument in braces), or from texts the check keeps.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class MessageHead {
public:
    static constexpr size_t kMaxPieces = 8;

    // One piece: a head that is already one text.
    MessageHead(std::string_view piece) : m_count(1) { m_pieces[0] = piece; }
    MessageHead(const std::string& piece) : MessageHead(std::string_view(piece)) {}
    MessageHead(const char* piece) : MessageHead(std::string_view(piece)) {}
    // The pieces in order.
    template <class... Pieces>
        requires(sizeof...(Pieces) >= 2 && sizeof...(Pieces) <= kMaxPieces)
    MessageHead(const Pieces&... pieces) : m_pieces{std::string_view(pieces)...}, m_count(sizeof...(Pieces))
    {
    }

    // The head followed by text.
    std::string Join(std::string_view text = {}) const
    {
        size_t size = text.size();
        for (size_t i = 0; i < m_count; ++i)
            size += m_pieces[i].size();
        std::string joined;
        joined.reserve(size);
        for (size_t i = 0; i < m_count; ++i)
            joined += m_pieces[i];
        joined += text;
        return joined;
    }

    friend std::string operator+(const MessageHead& head, std::string_view text) { return head.Join(text); }

private:
    std::array<std::string_view, kMaxPieces> m_pieces;
    size_t m_count = 0;
};
