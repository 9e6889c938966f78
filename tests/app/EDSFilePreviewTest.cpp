/*
 * Checks ReadEDSFilePreview against real files: which description and size text it returns, and
 * when both stay empty. Each test owns a QTemporaryDir, fills it through Write or with a pipe and
 * a folder, and passes the path on. The directory must outlive those calls, since its destructor
 * deletes the contents.
 */
#include "app/EDSFilePreview.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

std::string Write(const QTemporaryDir& dir, const char* name, const std::string& content)
{
    std::string path = QDir(dir.path()).filePath(QString::fromLatin1(name)).toStdString();
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the path is returned. Binary mode keeps byte counts exact.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

}  // namespace

TEST(EDSFilePreviewTest, DescriptionAndSizeOfAnEDS)
{
    QTemporaryDir dir;
    std::string text = "[File]\r\n        DescText = \"My Device\";\r\n";
    EDSFilePreview preview = ReadEDSFilePreview(Write(dir, "device.eds", text));
    EXPECT_EQ(preview.description, "My Device");
    EXPECT_EQ(preview.sizeText, std::to_string(text.size()) + " bytes");

    EXPECT_EQ(ReadEDSFilePreview(Write(dir, "empty.eds", "DescText = \"\";")).description, "");
    // Only the first 5000 bytes are looked at.
    std::string late = std::string(5000, ' ') + "DescText = \"Late\";";
    // The size covers the whole file, 5000 spaces plus 18 bytes of text, though the description
    // lies past the limit.
    EDSFilePreview far = ReadEDSFilePreview(Write(dir, "late.eds", late));
    EXPECT_EQ(far.description, "");
    EXPECT_EQ(far.sizeText, "5018 bytes");
    // The opening quote is byte 4992, so only 8 characters of the value fit and its closing quote
    // is out of reach: an unterminated value gives no description.
    std::string cut = std::string(4980, ' ') + "DescText = \"Cut off by the limit\";";
    EXPECT_EQ(ReadEDSFilePreview(Write(dir, "cut.eds", cut)).description, "");
}

TEST(EDSFilePreviewTest, NothingForOtherFiles)
{
    QTemporaryDir dir;
    // The content would be valid in an .eds file, so only the name can rule it out.
    EDSFilePreview other = ReadEDSFilePreview(Write(dir, "device.txt", "DescText = \"X\";"));
    EXPECT_EQ(other.description, "");
    EXPECT_EQ(other.sizeText, "");
    EXPECT_EQ(ReadEDSFilePreview("/nonexistent/x.eds").sizeText, "");
}

TEST(EDSFilePreviewTest, NothingForAPipeOrADevice)
{
    // The open dialog asks for a preview of whatever is selected: a pipe must not stop it.
    QTemporaryDir dir;
    std::string pipe = QDir(dir.path()).filePath(QStringLiteral("pipe.eds")).toStdString();
    // No writer ever opens this pipe, so a plain blocking open for reading would hang the test
    // rather than fail it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    std::string folder = QDir(dir.path()).filePath(QStringLiteral("folder.eds")).toStdString();
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    for (const std::string& path : {pipe, folder}) {
        EDSFilePreview preview = ReadEDSFilePreview(path);
        EXPECT_EQ(preview.description, "") << path;
        EXPECT_EQ(preview.sizeText, "") << path;
    }
}
