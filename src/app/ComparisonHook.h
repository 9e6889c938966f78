#pragma once
// The one way from the recovery dialog's Show Differences and the changed-file bar's Compare to
// the program's comparison of two EDS texts. Empty while the program has none: those buttons
// are then not shown. The comparison installs itself here.

#include <functional>
#include <string>

class CChildFrame;

// Shows what differs between the document of frame (the newer side) and otherText, the bytes
// of an EDS file, named otherName in the comparison ("Valve.eds on disk").
using CompareWithText =
    std::function<void(CChildFrame& frame, const std::string& otherText, const std::string& otherName)>;

CompareWithText& ComparisonHook();
