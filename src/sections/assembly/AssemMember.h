#pragma once
// The records of an Assem entry's member list: one member (size and reference, the entry the
// reference names, a bit offset written after a colon, its comments) and one nested member
// reference (a text only, never linked). The entry owns both.

#include "model/KeywordLines.h"

#include <string>

class Entry;

struct AssemMember {
    // An entry keyword (ParamN, ProxyParamN, AssemN, ArrayN, VariantN ...), a literal, or
    // empty; "<None>" stands for an empty reference. A bit offset read after a colon is kept
    // apart in m_strBitOffset.
    std::string m_strReference;
    // The entry the reference names; this member's Assem entry stands once in its link list.
    // Null for a literal, an empty or an unresolved reference.
    Entry* m_pEntry = nullptr;
    // The member size in bits, as written.
    std::string m_strSize;
    std::string m_strBitOffset;
    CommentPair m_comments;
};

struct NestedMemberReference {
    std::string m_strReference;
    CommentPair m_comments;
};
