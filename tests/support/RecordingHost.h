#pragma once
// A host for tests: it keeps every box, status text, error dialog and document dialog in order
// and answers from a script (the default answer of the box type, or the dialog's preset, when
// the script is empty).

#include "document/DocumentChange.h"
#include "document/DocumentHost.h"

#include <ctime>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct RecordedBox {
    std::string text;
    std::string caption;
    unsigned type = 0;
};

class RecordingHost : public DocumentHost {
public:
    void SetStatusText(const std::string& text) override { statusTexts.push_back(text); }
    const HostSettings& Settings() const override { return settings; }
    int ShowErrorDialog(const CErrorLog& log) override;

    int AskEDSType(EDSTypeChoice& choice) override;
    int AskConnectionManagerN(const Section& port, int& n) override;
    int AskInternationalization(CTARNODoc& doc, std::vector<std::string>& languageSettings) override;
    bool AskSavePath(const std::string& folder, const std::string& proposedName, const NameTest& refused,
                     std::string& chosenPath) override;
    int AskScaling(ScalingQuestion& question) override;
    void AskEnumCollision(EnumCollision& collision) override;
    bool IsDocumentOpen(const std::string& name) const override;
    void AddOpenDocument(CTARNODoc& doc) override;
    void AddRecentFile(const std::string& path) override { recentFiles.push_back(path); }
    int RaiseSaveErrorCount() override { return ++saveErrorCount; }
    void SetEDSTypeIndicator(NetworkType type, bool safety) override { typeIndicators.emplace_back(type, safety); }
    void CommitForm(CTARNODoc& doc) override { ++formCommits; }
    void UpdateAllViews(CTARNODoc& doc, EDSItem* hint) override { viewUpdates.push_back(hint); }
    void SetTitle(CTARNODoc& doc, const std::string& title) override { titles.push_back(title); }
    void OnItemDestroyed(CTARNODoc& doc, EDSItem* item) override { destroyedItems.push_back(item); }
    void OnDocumentDestroyed(CTARNODoc& doc) override;
    void OnDocumentChanged(CTARNODoc& doc, const DocumentChange& change) override { documentChanges.push_back(change); }
    void OnHistoryChanged(CTARNODoc& doc) override { ++historyChanges; }
    std::string LogDirectory() const override { return logDirectory; }
    std::optional<std::tm> LocalNow() const override { return clock; }

    // The texts of the boxes shown, in order.
    std::vector<std::string> BoxTexts() const;

    HostSettings settings;
    // What the history told: every change of the items in order, and how often the history
    // changed.
    std::vector<DocumentChange> documentChanges;
    int historyChanges = 0;
    std::vector<RecordedBox> boxes;
    std::vector<std::string> statusTexts;
    // Answers for the next boxes, front first.
    std::deque<int> answers;
    // The answer of the error dialog, and how often it was shown.
    int errorDialogAnswer = IDCONTINUE_ERRORS;
    int errorDialogCount = 0;
    // The messages of the error dialog shown last, in order.
    std::vector<std::string> errorDialogTexts;

    // The EDS type dialog: every request as it came; the type to choose (the preset when
    // unset), the Safety box to leave and the answer.
    std::vector<EDSTypeChoice> edsTypeRequests;
    std::optional<NetworkType> edsTypeChoice;
    std::optional<bool> edsSafetyChoice;
    int edsTypeAnswer = IDOK;
    // The [Connection ManagerN] dialog: the N to choose (the first PortN when unset).
    std::optional<int> connectionManagerN;
    int connectionManagerAnswer = IDOK;
    int connectionManagerRequests = 0;
    // The [Internationalization] dialog.
    std::vector<std::string> languageSettings;
    int internationalizationAnswer = IDOK;
    // The save dialog: the folders it started in and the names it proposed; the paths to
    // choose, front first (none: cancel).
    std::vector<std::string> saveFolders;
    std::vector<std::string> proposedNames;
    std::deque<std::string> savePaths;
    // The questions of the [Params] reader as they came; each also stands among the boxes in
    // its turn (the scaling question with its message and the delete caption as caption, the
    // collision as "Enumeration for " + keyword, captioned "Enumeration Collision"). The
    // answers to give, front first: the button and the "for all" box of the scaling question
    // (none: the default button, not for all), the choice of the collision (none: the preset).
    std::vector<ScalingQuestion> scalingQuestions;
    std::deque<std::pair<int, bool>> scalingAnswers;
    std::vector<EnumCollision> collisions;
    std::deque<int> collisionChoices;
    // The open-documents list: the documents added, compared by their current names, and the
    // names of documents in other windows. The recent files.
    std::vector<CTARNODoc*> openDocuments;
    std::vector<std::string> otherOpenNames;
    std::vector<std::string> recentFiles;
    int saveErrorCount = 0;
    std::vector<std::pair<NetworkType, bool>> typeIndicators;
    int formCommits = 0;
    std::vector<EDSItem*> viewUpdates;
    std::vector<std::string> titles;
    std::vector<EDSItem*> destroyedItems;
    std::string logDirectory;
    // The host's clock: a fixed moment, 03-04-2026 05:06:07 unless a test sets another.
    std::optional<std::tm> clock = FixedTime(2026, 3, 4, 5, 6, 7);

    static std::tm FixedTime(int year, int month, int day, int hour, int minute, int second)
    {
        std::tm time{};
        time.tm_year = year - 1900;
        time.tm_mon = month - 1;
        time.tm_mday = day;
        time.tm_hour = hour;
        time.tm_min = minute;
        time.tm_sec = second;
        return time;
    }

protected:
    int ShowBox(const std::string& text, const std::string& caption, unsigned type) override;
};
