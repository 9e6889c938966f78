/*
 * Every box ends in the derived host's ShowBox, which MessageBox alone can skip; the rest are
 * default answers a host may override.
 */
#include "model/Host.h"

#include <fmt/chrono.h>
#include <fmt/printf.h>

int Host::MessageBox(const std::string& text, const std::string& caption, unsigned type, int defaultAnswer)
{
    if (Settings().expertMode != 0)
        return defaultAnswer;
    return ShowBox(text, caption, type);
}

int Host::ShowMessage(const std::string& text, unsigned type, const std::string& caption)
{
    return ShowBox(text, caption, type);
}

void Host::ShowError(const std::string& text, int code)
{
    // Text "Failed" with code 5 shows "Failed - 5".
    std::string shown = code != 0 ? fmt::sprintf("%s - %d", text, code) : text;
    ShowBox(shown, kAppTitle, MB_OK | MB_ICONEXCLAMATION);
}

int Host::AskScaling(ScalingQuestion& question)
{
    question.forAll = false;
    return IDSETDESCRIPTORBIT;
}

std::optional<std::tm> Host::LocalNow() const
{
    try {
        // fmt::localtime throws when the time cannot be converted, which becomes an empty result.
        return fmt::localtime(std::time(nullptr));
    } catch (...) {
        return std::nullopt;
    }
}
