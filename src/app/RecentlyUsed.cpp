#include "app/RecentlyUsed.h"

// GLib alone, without Qt's headers, whose keywords ("signals") its headers use as names.
#include <glib.h>
#include <glib/gstdio.h>

#include <memory>

namespace RecentlyUsed {

namespace {

struct BookmarkFileFree {
    void operator()(GBookmarkFile* file) const { g_bookmark_file_free(file); }
};
struct CharsFree {
    void operator()(gchar* text) const { g_free(text); }
};

// Takes the message of error, and frees it.
std::string Message(GError* error)
{
    std::string text = error ? error->message : "unknown error";
    g_clear_error(&error);
    return text;
}

}  // namespace

bool AddFile(const std::string& xbel, const std::string& path, const std::string& mimeType,
             const std::string& application, const std::string& exec, std::string& error)
{
    std::unique_ptr<GBookmarkFile, BookmarkFileFree> list(g_bookmark_file_new());
    GError* failure = nullptr;
    if (!g_bookmark_file_load_from_file(list.get(), xbel.c_str(), &failure)) {
        // A list that is not there yet is made; one that cannot be read is another program's
        // to mend, and is not replaced by a list of one file.
        if (!g_error_matches(failure, G_FILE_ERROR, G_FILE_ERROR_NOENT)) {
            error = Message(failure);
            return false;
        }
        g_clear_error(&failure);
    }
    std::unique_ptr<gchar, CharsFree> uri(g_filename_to_uri(path.c_str(), nullptr, &failure));
    if (!uri) {
        error = Message(failure);
        return false;
    }
    g_bookmark_file_set_mime_type(list.get(), uri.get(), mimeType.c_str());
    // Counts the use and stamps it with the time, which orders the desktop's list.
    g_bookmark_file_add_application(list.get(), uri.get(), application.c_str(), exec.c_str());

    std::unique_ptr<gchar, CharsFree> folder(g_path_get_dirname(xbel.c_str()));
    g_mkdir_with_parents(folder.get(), 0700);
    // Written to a new file that then takes the list's place, so that a reader never sees half.
    if (!g_bookmark_file_to_file(list.get(), xbel.c_str(), &failure)) {
        error = Message(failure);
        return false;
    }
    // The files a user worked on are the user's business, as GTK keeps them.
    g_chmod(xbel.c_str(), 0600);
    return true;
}

}  // namespace RecentlyUsed
