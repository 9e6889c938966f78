#pragma once
// View Text File without its window: the document is written, as a save would write it, to a
// temporary file in the current folder that the read-only text view then shows; the file is
// removed when the view closes.

#include <cstdio>
#include <string>

class CTARNODoc;
class Host;

class ViewTextFile {
public:
    // The first of "LifeView.tmp" and "LifeView1.tmp" to "LifeView100.tmp" in directory (the
    // current folder when empty) that cannot be opened for reading; empty when all are taken.
    static std::string ChooseFileName(const std::string& directory);

    // Commits the form, chooses the name and writes the document there (with its new
    // EDSFileCRC for a Safety EDS). The path written, or empty after the box that said why.
    static std::string Write(CTARNODoc& doc, const std::string& directory = {});

    // Removes the file after the view closed.
    static void Remove(const std::string& path);

private:
    // Creates the first free name of ChooseFileName's list exclusively; null after the box
    // that said why (every name taken, or the folder refuses the file).
    static std::FILE* CreateFile(const std::string& directory, std::string& path, Host& host);
};
