#pragma once
// One Service_DescriptionN of an object class: five field texts (name and path without
// their quotes), the comments before and behind each, and the two comments of the keyword
// line. Owned by the entry that holds it.

#include <string>

struct ServiceDescription {
    std::string m_strServiceCode;
    std::string m_strServiceName;
    std::string m_strServicePath;
    std::string m_strRequestData;
    std::string m_strResponseData;

    std::string m_strServiceCodeCommentBefore;
    std::string m_strServiceCodeCommentBehind;
    std::string m_strServiceNameCommentBefore;
    std::string m_strServiceNameCommentBehind;
    std::string m_strServicePathCommentBefore;
    std::string m_strServicePathCommentBehind;
    std::string m_strRequestDataCommentBefore;
    std::string m_strRequestDataCommentBehind;
    std::string m_strResponseDataCommentBefore;
    std::string m_strResponseDataCommentBehind;

    std::string m_strKeywordCommentBefore;
    std::string m_strKeywordCommentBehind;
};
