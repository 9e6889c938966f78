// The icon file encoder: standard Base64 of the whole file, refused above the size limit.

#include "sections/identity/EncodeIconFile.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

// A file of the test's own in the temporary folder, removed at the end.
class TempFile {
public:
    // The name is fixed, so each test picks its own, and whatever an earlier run left under it is
    // overwritten.
    TempFile(const char* name, const std::string& bytes)
        : m_path((std::filesystem::temp_directory_path() / name).string())
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the encoder opens the path. Binary mode keeps them unchanged.
        std::ofstream(m_path, std::ios::binary) << bytes;
    }
    ~TempFile() { std::remove(m_path.c_str()); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace

TEST(EncodeIconFileTest, PadsAsTheStandardSays)
{
    // The test vectors of RFC 4648, and bytes above 0x7F.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFF\xFE\x00", 3), "//4A"},
        {std::string("\xFB\xEF", 2), "++8="},
    };
    // The last two cases reach the two symbols outside letters and digits: FB EF splits into 62,
    // 62, 60 and gives "++8=", FF FE 00 splits into 63, 63, 56, 0 and gives "//4A". Their strings
    // carry an explicit length, as a plain literal would end at the zero byte.
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(EncodeBase64(bytes), text) << bytes;
}

TEST(EncodeIconFileTest, EncodesTheWholeFileUpToTheLimit)
{
    RecordingHost host;
    TempFile limit("tarno_icon_limit.ico", std::string(kIconFileLimit, 'A'));
    std::string text = EncodeIconFile(limit.Path(), host);
    // A file of exactly the limit is still accepted: 300000 bytes are 100000 groups of three, each
    // giving four characters, with no padding.
    EXPECT_EQ(text.size(), 400000u);
    EXPECT_EQ(text.substr(0, 4), "QUFB");
    EXPECT_TRUE(host.boxes.empty());

    TempFile larger("tarno_icon_larger.ico", std::string(kIconFileLimit + 1, 'A'));
    EXPECT_EQ(EncodeIconFile(larger.Path(), host), "");
    EXPECT_EQ(host.BoxTexts(), (std::vector<std::string>{"Error opening icon file. File size too large (> 300000 bytes)."}));

    // An empty file is no icon, but the encoder has nothing to say about it.
    host.boxes.clear();
    TempFile empty("tarno_icon_empty.ico", "");
    EXPECT_EQ(EncodeIconFile(empty.Path(), host), "");
    EXPECT_TRUE(host.boxes.empty());
}

TEST(EncodeIconFileTest, AMissingFileIsReported)
{
    RecordingHost host;
    EXPECT_EQ(EncodeIconFile((std::filesystem::temp_directory_path() / "tarno_no_such_icon.ico").string(), host), "");
    EXPECT_EQ(host.BoxTexts(), (std::vector<std::string>{"Error opening icon file. Icon could not be imported."}));
}

TEST(EncodeIconFileTest, APipeOrDeviceIsReportedWithoutWaiting)
{
    TempFile holder("tarno_icon_pipe_holder", "");
    // The pipe needs a path that does not exist yet, since mkfifo fails on an existing one; a
    // leftover of an aborted run is therefore removed first.
    const std::string pipe = holder.Path() + ".ico";
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // Opening a pipe for reading normally blocks until a writer comes, and /dev/zero never ends,
    // so an encoder that simply read them would hang this test. The folder is the third path that
    // is not a regular file.
    for (const std::string& path : {pipe, std::string("/dev/zero"), std::filesystem::temp_directory_path().string()}) {
        RecordingHost host;
        EXPECT_EQ(EncodeIconFile(path, host), "") << path;
        EXPECT_EQ(host.BoxTexts(), (std::vector<std::string>{"Error opening icon file. Icon could not be imported."})) << path;
    }
    // The holder removes only its own path, not the pipe beside it.
    std::filesystem::remove(pipe);
}
