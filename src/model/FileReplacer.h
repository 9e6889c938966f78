#pragma once
// Replaces the content of a file so that the name always holds a whole file, the old one or
// the new one: the new bytes go into a temporary file of a fresh name in the same folder
// (created exclusively, never through a link), are flushed to the disk, and only then renamed
// over the old file; the folder is flushed after the rename. A failure at any step leaves the
// old file as it was and no temporary file behind. The save, its backup and the tools write
// every file they replace through it.
//
// A file with several hard links gets a new file under this one name; its other names keep
// the old content. The new file keeps the owner and group of the old one where the process may
// set them (a refusal is no failure), and its permission bits.

#include <optional>
#include <string>
#include <string_view>

struct FileReplaceOptions {
    // A symbolic link at the path is followed to the file it names, which is replaced and the
    // link kept; otherwise a link at the path is itself replaced by the new file.
    bool followLinks = true;
    // Whether a file that no one may write (no write permission bit at all, whoever runs the
    // program) may be replaced; otherwise it is refused.
    bool replaceReadOnly = false;
    // The permission bits of the new file; by default those of the file it replaces, and for a
    // file that did not exist the usual bits of a new file.
    std::optional<unsigned> permissions;
};

class FileReplacer {
public:
    explicit FileReplacer(std::string path, FileReplaceOptions options = {});
    // A replacement that was not committed leaves no temporary file.
    virtual ~FileReplacer();
    FileReplacer(const FileReplacer&) = delete;
    FileReplacer& operator=(const FileReplacer&) = delete;

    // Writes bytes into a new temporary file beside the file to replace and flushes it to the
    // disk; the file itself is not touched. False, with Reason set, when the file may not be
    // replaced (not a regular file, read-only) or the temporary file could not be written.
    bool Write(std::string_view bytes);
    // Write in steps, for bytes given in pieces: Begin makes the temporary file, Append adds
    // the next piece, Finish flushes the file to the disk and closes it. Each answers as Write
    // does; after a failure the temporary file is gone and the steps that follow answer false.
    bool Begin();
    bool Append(std::string_view bytes);
    bool Finish();
    // Renames the written file over the file to replace (finished first when it is still open)
    // and flushes the folder. False, with Reason set, when the rename failed; the old file is
    // then untouched.
    bool Commit();

    // The file that is replaced: the path, with its links followed when the options say so.
    // Set by Write.
    const std::string& Target() const { return m_target; }
    // Why the last step failed, as the system or this class says it.
    const std::string& Reason() const { return m_reason; }

    // Write and Commit in one. False, with reason set when given, after any failure.
    static bool Replace(const std::string& path, std::string_view bytes, std::string* reason = nullptr,
                        const FileReplaceOptions& options = {});

protected:
    // Flushes an open file or folder to the disk. Tests watch the order of the steps here.
    virtual bool Sync(int descriptor);
    // Gives the open new file the owner and group of the old one; false when the system refuses.
    virtual bool SetOwner(int descriptor, unsigned owner, unsigned group);

private:
    bool Fail(int error);
    bool Fail(std::string reason);
    bool NotOpen();
    void RemoveTemporary();

    std::string m_path;
    FileReplaceOptions m_options;
    std::string m_target;
    std::string m_temporary;
    std::string m_reason;
    // The temporary file while it is written, between Begin and Finish.
    int m_descriptor = -1;
};
