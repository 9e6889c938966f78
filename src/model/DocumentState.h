#pragma once
// What a document holds beside its sections, kept so that it can be put back as it was (see
// EDSDocument::SaveDocumentState): the description shown in the window title, the network type
// and Safety flag, and the obsolete [EnumPar] section's flag and comments.

#include "model/NetworkType.h"

#include <cstddef>
#include <string>

struct DocumentState {
    std::string description;
    NetworkType networkType = NetworkType::Unknown;
    bool safety = false;
    bool enumPar = false;
    std::string enumParCommentBehind;
    std::string enumParCommentBefore;

    bool operator==(const DocumentState&) const = default;
    size_t Bytes() const
    {
        return sizeof(DocumentState) + description.capacity() + enumParCommentBehind.capacity() +
               enumParCommentBefore.capacity();
    }
};
