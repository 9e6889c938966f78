#pragma once
// File > Compare With...: what the document in front can be compared with (the file on disk,
// which shows the unsaved changes; another open document; another file), the question which,
// and the comparison window of the answer.

#include <QString>

#include <string>
#include <vector>

class CChildFrame;
class CompareWindow;
class FrameHost;

struct CompareChoice {
    enum class Kind { FileOnDisk, OpenDocument, OtherFile };
    Kind kind = Kind::OtherFile;
    QString text;
    // The window of the other open document.
    CChildFrame* other = nullptr;
};

// The choices for the document of frame, in the order offered: the file on disk (when the
// document has one), every other open document, another file.
std::vector<CompareChoice> CompareChoices(const FrameHost& documents, const CChildFrame& frame);

// Compares the document of frame with choice; path is the file of an OtherFile choice. The other
// side is the old revision. Null after a box when the other side cannot be read or loaded.
CompareWindow* CompareWithChoice(CChildFrame& frame, const CompareChoice& choice, const std::string& path = {});

// The command: asks which choice (and which file), then compares.
void OnCompareWith(FrameHost& documents, CChildFrame& frame);
