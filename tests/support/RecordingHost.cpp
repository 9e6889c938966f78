#include "support/RecordingHost.h"

int RecordingHost::ShowErrorDialog(const CErrorLog& /*log*/)
{
    ++errorDialogCount;
    return errorDialogAnswer;
}

std::vector<std::string> RecordingHost::BoxTexts() const
{
    std::vector<std::string> texts;
    for (const auto& box : boxes)
        texts.push_back(box.text);
    return texts;
}

int RecordingHost::ShowBox(const std::string& text, const std::string& caption, unsigned type)
{
    boxes.push_back({text, caption, type});
    if (!answers.empty()) {
        int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    switch (type & kMessageBoxButtonsMask) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDYES;
    default:
        return IDOK;
    }
}
