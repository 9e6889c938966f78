#pragma once
// One Service_DescriptionN of an object class: five field texts (name and path without
// their quotes), the comments before and behind each, and the two comments of the keyword
// line. Owned by the entry that holds it.

#include "model/KeywordLines.h"

#include <string>

struct ServiceDescription {
    std::string m_strServiceCode;
    std::string m_strServiceName;
    std::string m_strServicePath;
    std::string m_strRequestData;
    std::string m_strResponseData;

    CommentPair m_serviceCodeComments;
    CommentPair m_serviceNameComments;
    CommentPair m_servicePathComments;
    CommentPair m_requestDataComments;
    CommentPair m_responseDataComments;

    CommentPair m_keywordComments;

    bool operator==(const ServiceDescription&) const = default;
};
