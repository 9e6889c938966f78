#pragma once
// A host that shows nothing and answers every box with its default button and every document
// dialog with its preset: the host of the command-line tools and the fuzz target, which run the
// editor's document code without a user, and of the benchmarks, which measure that code. A
// question whose default keeps the user's data (No) is answered No, as Enter would answer it,
// so a tool never takes the step the box guards against. A verification writes its log file
// into logDirectory (the current directory when it is empty).

#include "document/DocumentHost.h"
#include "model/QuestionDefault.h"

#include <string>

// Also a document's host: every dialog of a document takes its preset answer.
class SilentHost : public DocumentHost {
public:
    void SetStatusText(const std::string&) override {}
    const HostSettings& Settings() const override { return m_settings; }
    int ShowErrorDialog(const CErrorLog&) override { return IDCONTINUE_ERRORS; }
    std::string LogDirectory() const override { return logDirectory; }

    std::string logDirectory;

protected:
    // The button the box makes its default (MB_DEFBUTTON*), the first when it names none.
    int ShowBox(const std::string&, const std::string&, unsigned type) override { return DefaultAnswerOf(type); }

private:
    HostSettings m_settings;
};
