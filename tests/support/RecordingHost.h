#pragma once
// A host for tests: it keeps every box, status text and error dialog in order and answers
// boxes from a script (the default answer of the box type when the script is empty).

#include "model/Host.h"

#include <deque>
#include <string>
#include <vector>

struct RecordedBox {
    std::string text;
    std::string caption;
    unsigned type = 0;
};

class RecordingHost : public Host {
public:
    void SetStatusText(const std::string& text) override { statusTexts.push_back(text); }
    const HostSettings& Settings() const override { return settings; }
    int ShowErrorDialog(const CErrorLog& log) override;

    // The texts of the boxes shown, in order.
    std::vector<std::string> BoxTexts() const;

    HostSettings settings;
    std::vector<RecordedBox> boxes;
    std::vector<std::string> statusTexts;
    // Answers for the next boxes, front first.
    std::deque<int> answers;
    // The answer of the error dialog, and how often it was shown.
    int errorDialogAnswer = IDCONTINUE_ERRORS;
    int errorDialogCount = 0;

protected:
    int ShowBox(const std::string& text, const std::string& caption, unsigned type) override;
};
