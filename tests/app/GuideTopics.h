#pragma once
// What F1 may open: a topic "page.md#heading" names a page of the user's guide and the anchor of
// a heading on it, as the help window makes them.

#include "app/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

#include <map>
#include <string>

// The anchors of the headings of each page of the guide.
inline std::map<QString, QStringList> GuideHeadings()
{
    std::map<QString, QStringList> headings;
    const QDir guide(HelpWindow::GuideFolder());
    for (const QString& page : guide.entryList({QStringLiteral("*.md")}, QDir::Files)) {
        QFile file(guide.filePath(page));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QTextDocument document;
        document.setMarkdown(QString::fromUtf8(file.readAll()));
        headings[page] = HelpWindow::HeadingAnchors(document);
    }
    return headings;
}

// Empty when the guide has the page and the heading that topic names; else what it lacks.
inline std::string MissingGuideTopic(const std::map<QString, QStringList>& headings, const QString& topic)
{
    const QString page = topic.section(QLatin1Char('#'), 0, 0);
    const QString anchor = topic.section(QLatin1Char('#'), 1);
    auto found = headings.find(page);
    if (found == headings.end())
        return "no page " + page.toStdString();
    if (anchor.isEmpty())
        return "no heading named in " + topic.toStdString();
    if (!found->second.contains(anchor))
        return page.toStdString() + " has no heading " + anchor.toStdString() + " (it has "
               + found->second.join(QStringLiteral(", ")).toStdString() + ")";
    return {};
}
