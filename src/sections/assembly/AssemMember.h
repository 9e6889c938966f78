#pragma once
// The records of an Assem entry's member list: one member (size and reference, the entry the
// reference names, a bit offset written after a colon, its comments) and one nested member
// reference (a text only, never linked). The entry owns both.
//
// A member read from a file keeps its size, reference and comments where they stand in the text
// its document keeps; an edit gives them texts of their own, and so does a copy (FieldString).

#include "model/FieldString.h"
#include "model/KeywordLines.h"
#include "model/OwnedCopies.h"

#include <string>
#include <string_view>
#include <utility>

class Entry;

struct AssemMember {
    // An entry keyword (ParamN, ProxyParamN, AssemN, ArrayN, VariantN ...), a literal, or
    // empty; "<None>" stands for an empty reference. A bit offset read after a colon is kept
    // apart (BitOffset).
    FieldString m_strReference;
    // The entry the reference names; this member's Assem entry stands once in its link list.
    // Null for a literal, an empty or an unresolved reference.
    Entry* m_pEntry = nullptr;
    // The member size in bits, as written.
    FieldString m_strSize;

    // The bit offset written after the reference; empty while none was set.
    const std::string& BitOffset() const { return m_rare ? m_rare->bitOffset : None().bitOffset; }
    // Sets the bit offset; an empty text on a member without one makes nothing.
    void SetBitOffset(std::string text)
    {
        if (m_rare || !text.empty())
            Rare().bitOffset = std::move(text);
    }
    // The comments above and behind the member's line, as they read; empty ones while none was
    // set. Valid until they change.
    struct CommentViews {
        std::string_view before;
        std::string_view behind;

        friend bool operator==(const CommentViews& a, const CommentPair& b)
        {
            return a.before == b.before && a.behind == b.behind;
        }
    };
    CommentViews Comments() const
    {
        if (!m_rare)
            return {};
        if (m_rare->edited)
            return {m_rare->comments.before, m_rare->comments.behind};
        return {m_rare->keptBefore.View(), m_rare->keptBehind.View()};
    }
    // The same, to be changed (a form's comment editor holds them): made on first use, as
    // strings of the member's own.
    CommentPair& EditComments()
    {
        RareParts& rare = Rare();
        if (!rare.edited) {
            rare.comments = {rare.keptBefore.Str(), rare.keptBehind.Str()};
            rare.keptBefore.clear();
            rare.keptBehind.clear();
            rare.edited = true;
        }
        return rare.comments;
    }
    // Sets both comments; empty ones on a member without comments make nothing.
    void SetComments(CommentPair comments)
    {
        if (m_rare || !comments.before.empty() || !comments.behind.empty())
            EditComments() = std::move(comments);
    }
    // Sets both comments as read: places in the text the document keeps (or texts of their
    // own, such as two comments joined); empty ones on a member without comments make nothing.
    void KeepComments(FieldString before, FieldString behind)
    {
        if (!m_rare && before.empty() && behind.empty())
            return;
        RareParts& rare = Rare();
        rare.comments = {};
        rare.edited = false;
        rare.keptBefore = std::move(before);
        rare.keptBehind = std::move(behind);
    }

    // The same reference, entry, size, bit offset and comments, whether kept as read or edited.
    bool operator==(const AssemMember& other) const
    {
        const CommentViews mine = Comments();
        const CommentViews theirs = other.Comments();
        return m_strReference == other.m_strReference && m_pEntry == other.m_pEntry && m_strSize == other.m_strSize &&
               BitOffset() == other.BitOffset() && mine.before == theirs.before && mine.behind == theirs.behind;
    }

private:
    // What most members of a file lack: a large file holds thousands of members, and few have
    // a bit offset or comments, so these take room only once one is set. Comments as read are
    // kept where they stand until they are edited; a copy owns its texts (FieldString).
    struct RareParts {
        std::string bitOffset;
        FieldString keptBefore;
        FieldString keptBehind;
        CommentPair comments;
        bool edited = false;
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

    bool operator==(const NestedMemberReference&) const = default;
};
