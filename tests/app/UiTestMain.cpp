// The user-interface tests run in one QApplication, without a screen unless one is asked for,
// and with settings and other user files in Qt's test locations, never the user's own.
#include "document/CTARNODoc.h"
#include "document/EditStep.h"
#include "model/Entry.h"
#include "model/Section.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// The screenless platform says on every dialog that it cannot size windows: not news.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QStringLiteral("propagateSizeHints")))
        return;
    g_defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_defaultHandler = qInstallMessageHandler(QuietHandler);
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Every act of every test is checked: an item an act changes without telling its step would
    // keep the change through its undo.
    EditStep::SetUntouchedCheck([](const EditStep& step, const EDSItem* item) {
        std::string name = "the document-wide values";
        if (const auto* entry = dynamic_cast<const Entry*>(item)) {
            name = entry->GetKeyword();
            // The section says which of the document's entries of that keyword it is.
            for (const auto& section : step.Document().m_sections)
                if (section && section->IndexOfEntry(entry) >= 0)
                    name += " of [" + section->m_strSectionKeyword + "]";
        }
        else if (const auto* section = dynamic_cast<const Section*>(item))
            name = "[" + section->m_strKeywordStem + "]";
        ADD_FAILURE() << "the step \"" << step.Label() << "\" changed " << name << " without touching it first";
    });
    return RUN_ALL_TESTS();
}
