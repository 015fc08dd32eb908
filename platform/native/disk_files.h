// Files on the local disk, as both backends store them: whole-file reads, and writes that
// replace a file atomically so a reader (or the next run after a crash) sees the old content or
// the new, never a mix.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/storage.h"

namespace quillo::platform::native {

// The whole content of a regular file, or nullopt when it is missing, cannot be read or holds
// more than max_bytes. Never blocks on what is not a regular file (a named pipe, a device).
std::optional<std::string> read_whole_file(const std::string& path, std::size_t max_bytes = SIZE_MAX);

// A file the app keeps for itself and rewrites (the settings file), as it stands on disk.
struct KeptFile {
    enum class Standing { missing, usable, refused };
    // missing: nothing there (a dangling link included), so a write may create it; usable: a
    // regular file the app may read and replace, whose text is `text`; refused: something the app
    // must not replace: not a regular file (also at the end of a link), unreadable, or larger than
    // the bound (`text` empty), or a read-only file (`text` its content).
    Standing standing = Standing::missing;
    std::string text;
};
KeptFile read_kept_file(const std::string& path, std::size_t max_bytes);
// Writes a temporary file beside `path`, syncs it and renames it over `path`. On any failure
// the temporary file is removed, the old file stays as it was, and the answer says why. The file
// keeps its permission bits (a new one gets the process's usual ones), and a symbolic link is
// written through: its target is replaced, the link stays. A target that exists and is not a
// regular file (a socket, a pipe, a device, a folder) is never replaced.
platform::StoreOutcome write_file_atomically(const std::string& path, const std::string& content);
// Removes the temporary files that writes in `folder` left when their process was killed
// before the rename; a write still under way in another running process keeps its own. A link
// in `folder` was written through, so its target's folder is cleaned of that target's ones too.
void remove_stale_temporaries(const std::string& folder);
// True when `path` names a regular file.
bool file_exists(const std::string& path);
// Where the app's path lies on this disk: a relative path is inside the storage folder, and so is
// an absolute device path (the camera folder), which the desktop keeps inside it too.
std::string in_storage(const std::string& storage_dir, const std::string& path);
// Removes a file (never a folder); false when nothing was removed.
bool delete_file(const std::string& path);

}  // namespace quillo::platform::native
