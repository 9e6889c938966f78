#pragma once
// The [EnumPar] state of a document: whether the enumeration strings of its parameters stand
// in the obsolete [EnumPar] section, and the comments before and behind that section's
// header. The [Params] reader sets them, its writer and the parameter checks read them, each
// on the document it works on. Without a document the flag counts as clear, the comments as
// empty, and nothing is stored.

#include <string>

class EDSDocument;

// Stores value as the flag when set is true; answers the flag.
bool AccessEnumParFlag(EDSDocument* doc, bool value, bool set);
// Store text as the comment when set is true; answer a copy of the comment.
std::string AccessEnumParCommentBefore(EDSDocument* doc, const std::string& text, bool set);
std::string AccessEnumParCommentBehind(EDSDocument* doc, const std::string& text, bool set);
