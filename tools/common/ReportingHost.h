#pragma once
// A host for the command-line tools: it answers like SilentHost (every box with its default
// button, every dialog with its preset) and hands each box the user would have been shown to
// Report, in order, with its icon. The two questions of the [Params] reader are boxes too, with
// the question icon: the scaling question with its message, the enumeration collision as
// "Enumeration for " + keyword + ": EnumN " + its pairs + " / ParamN " + the others.

#include "SilentHost.h"

#include <string>
#include <string_view>

class ReportingHost : public SilentHost {
public:
    int AskScaling(ScalingQuestion& question) override;
    void AskEnumCollision(EnumCollision& collision) override;

    // A text on one line: line ends become "\n" (and a lone carriage return "\r").
    static std::string OneLine(std::string_view text);

protected:
    int ShowBox(const std::string& text, const std::string& caption, unsigned type) override;

    // One box: icon is the box type's icon bits (0 for a plain box).
    virtual void Report(unsigned icon, const std::string& text) = 0;
};
