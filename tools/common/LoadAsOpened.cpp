/*
 * Makes a document from rows the parser has already read, recording its EDS name and path and
 * clearing its modified flag only once the load has succeeded.
 */
#include "LoadAsOpened.h"

#include "document/NewEDSParser.h"

std::unique_ptr<CTARNODoc> LoadAsOpened(NewEDSParser& parser, const std::string& path, DocumentHost& host,
                                        const std::filesystem::path& logFolder)
{
    std::string name = CTARNODoc::GetFileNameOfPath(path);
    // The file's own folder: the current one is never needed here.
    auto doc = std::make_unique<CTARNODoc>(host, CTARNODoc::GetDirectoryOfPath(path));
    doc->OnNewDocument();
    doc->m_strDiskName = name;
    // name must be a bare file name here, since an absolute path on the right of / would replace
    // logFolder.
    if (!doc->LoadFromParser(&parser, (logFolder / name).string()))
        return nullptr;
    doc->m_strEDSName = name;
    doc->m_strEDSPath = path;
    doc->SetModifiedFlag(false);
    return doc;
}
