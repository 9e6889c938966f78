#pragma once
// The records of an Assem entry's member list: one member (size and reference, the entry the
// reference names, a bit offset written after a colon, its comments) and one nested member
// reference (a text only, never linked). The entry owns both.

#include "model/KeywordLines.h"
#include "model/OwnedCopies.h"

#include <string>
#include <utility>

class Entry;

struct AssemMember {
    // An entry keyword (ParamN, ProxyParamN, AssemN, ArrayN, VariantN ...), a literal, or
    // empty; "<None>" stands for an empty reference. A bit offset read after a colon is kept
    // apart (BitOffset).
    std::string m_strReference;
    // The entry the reference names; this member's Assem entry stands once in its link list.
    // Null for a literal, an empty or an unresolved reference.
    Entry* m_pEntry = nullptr;
    // The member size in bits, as written.
    std::string m_strSize;

    // The bit offset written after the reference; empty while none was set.
    const std::string& BitOffset() const { return m_rare ? m_rare->bitOffset : None().bitOffset; }
    // Sets the bit offset; an empty text on a member without one makes nothing.
    void SetBitOffset(std::string text)
    {
        if (m_rare || !text.empty())
            Rare().bitOffset = std::move(text);
    }
    // The comments above and behind the member's line; empty ones while none was set.
    const CommentPair& Comments() const { return m_rare ? m_rare->comments : None().comments; }
    // The same, to be changed (a form's comment editor holds them): made on first use.
    CommentPair& EditComments() { return Rare().comments; }
    // Sets both comments; empty ones on a member without comments make nothing.
    void SetComments(CommentPair comments)
    {
        if (m_rare || !comments.before.empty() || !comments.behind.empty())
            Rare().comments = std::move(comments);
    }

private:
    // What most members of a file lack: a large file holds thousands of members, and few have
    // a bit offset or comments, so these take room only once one is set.
    struct RareParts {
        std::string bitOffset;
        CommentPair comments;
    };
    static const RareParts& None()
    {
        static const RareParts none;
        return none;
    }
    RareParts& Rare()
    {
        if (!m_rare)
            m_rare = std::make_unique<RareParts>();
        return *m_rare;
    }

    OwnedValue<RareParts> m_rare;
};

struct NestedMemberReference {
    std::string m_strReference;
    CommentPair m_comments;
};
