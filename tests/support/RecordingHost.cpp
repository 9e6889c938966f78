#include "support/RecordingHost.h"

#include "document/CTARNODoc.h"
#include "model/CErrorLog.h"

#include <algorithm>

int RecordingHost::ShowErrorDialog(const CErrorLog& log)
{
    ++errorDialogCount;
    errorDialogTexts.clear();
    for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i)
        errorDialogTexts.push_back(message->m_strText);
    return errorDialogAnswer;
}

int RecordingHost::AskEDSType(EDSTypeChoice& choice)
{
    edsTypeRequests.push_back(choice);
    choice.type = choice.initialType;
    if (edsTypeAnswer != IDOK)
        return edsTypeAnswer;
    if (edsTypeChoice)
        choice.type = *edsTypeChoice;
    if (edsSafetyChoice && !choice.selectFormat)
        choice.safety = *edsSafetyChoice;
    return IDOK;
}

int RecordingHost::AskConnectionManagerN(const Section& port, int& n)
{
    ++connectionManagerRequests;
    if (connectionManagerAnswer != IDOK)
        return connectionManagerAnswer;
    if (connectionManagerN) {
        n = *connectionManagerN;
        return IDOK;
    }
    return DocumentHost::AskConnectionManagerN(port, n);
}

int RecordingHost::AskInternationalization(CTARNODoc& /*doc*/, std::vector<std::string>& settingsChosen)
{
    settingsChosen = internationalizationAnswer == IDOK ? languageSettings : std::vector<std::string>();
    return internationalizationAnswer;
}

bool RecordingHost::AskSavePath(const std::string& folder, const std::string& proposedName,
                                const NameTest& /*refused*/, std::string& chosenPath)
{
    saveFolders.push_back(folder);
    proposedNames.push_back(proposedName);
    if (savePaths.empty())
        return false;
    chosenPath = savePaths.front();
    savePaths.pop_front();
    return true;
}

int RecordingHost::AskScaling(ScalingQuestion& question)
{
    boxes.push_back({question.message, question.deleteCaption, MB_OK});
    int answer = DocumentHost::AskScaling(question);
    if (!scalingAnswers.empty()) {
        answer = scalingAnswers.front().first;
        question.forAll = scalingAnswers.front().second;
        scalingAnswers.pop_front();
    }
    scalingQuestions.push_back(question);
    return answer;
}

void RecordingHost::AskEnumCollision(EnumCollision& collision)
{
    boxes.push_back({"Enumeration for " + collision.keyword, "Enumeration Collision", MB_OK});
    if (!collisionChoices.empty()) {
        collision.choice = collisionChoices.front();
        collisionChoices.pop_front();
    }
    collisions.push_back(collision);
}

bool RecordingHost::IsDocumentOpen(const std::string& name) const
{
    for (const CTARNODoc* doc : openDocuments)
        if (doc->m_strEDSName == name)
            return true;
    return std::find(otherOpenNames.begin(), otherOpenNames.end(), name) != otherOpenNames.end();
}

void RecordingHost::AddOpenDocument(CTARNODoc& doc)
{
    if (!IsDocumentOpen(doc.m_strEDSName))
        openDocuments.push_back(&doc);
}

void RecordingHost::OnDocumentDestroyed(CTARNODoc& doc)
{
    openDocuments.erase(std::remove(openDocuments.begin(), openDocuments.end(), &doc), openDocuments.end());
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
