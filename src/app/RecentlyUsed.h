#pragma once
// The desktop's list of recently used files: recently-used.xbel in the user's data folder, the
// list that the desktops' file choosers and file managers show under "Recent". It is written as
// GTK writes it, with GLib's bookmark file, which reads and keeps whatever other programs put in
// it; the library comes with Qt on the desktops that use the list.

#include <string>

namespace RecentlyUsed {

// Adds path (absolute) to the list in the file xbel, or brings it up to date there: its MIME
// type, and the program that used it now (the desktop reopens it with exec, in which "%f" stands
// for the file). A list that exists but cannot be read is left as it is: false, with the reason
// in error, as when the list cannot be written.
bool AddFile(const std::string& xbel, const std::string& path, const std::string& mimeType,
             const std::string& application, const std::string& exec, std::string& error);

}  // namespace RecentlyUsed
