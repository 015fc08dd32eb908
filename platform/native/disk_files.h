// Files on the local disk, as both backends store them: whole-file reads, and writes that
// replace a file atomically so a reader (or the next run after a crash) sees the old content or
// the new, never a mix.
#pragma once

#include <optional>
#include <string>

namespace quillo::platform::native {

// The whole content of a regular file, or nullopt when it is missing or cannot be read.
std::optional<std::string> read_whole_file(const std::string& path);
// Writes a temporary file beside `path`, syncs it and renames it over `path`. On any failure
// the temporary file is removed, the old file stays as it was, and the answer is false. The file
// keeps its permission bits (a new one gets the process's usual ones), and a symbolic link is
// written through: its target is replaced, the link stays.
bool write_file_atomically(const std::string& path, const std::string& content);
// Removes the temporary files that writes in `folder` left when their process was killed
// before the rename; a write still under way in another running process keeps its own.
void remove_stale_temporaries(const std::string& folder);
// True when `path` names a regular file.
bool file_exists(const std::string& path);
// Where the app's path lies on this disk: a relative path is inside the storage folder, and so is
// an absolute device path (the camera folder), which the desktop keeps inside it too.
std::string in_storage(const std::string& storage_dir, const std::string& path);
// Removes a file (never a folder); false when nothing was removed.
bool delete_file(const std::string& path);

}  // namespace quillo::platform::native
