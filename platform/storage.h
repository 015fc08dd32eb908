// The app's files: its storage area (settings, language files, photos) and a folder the user
// sees in the system's file manager. Paths are relative to the storage area unless absolute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quillo::platform {

// A file the app keeps for itself and rewrites (the settings file), as read for its store.
struct KeptText {
    // missing: nothing there yet, a write creates it. usable: the text is the file's. refused: the
    // file may not be replaced (not a plain file, unreadable, too large: `text` empty; read-only:
    // `text` its content); for the rest of the run the store lives in memory, starting from `text`.
    enum class Standing : std::uint8_t { missing, usable, refused };
    Standing standing = Standing::missing;
    std::string text;
};

// How a store of a kept file ended: stored, or why it was not (the old file then stays whole).
enum class StoreOutcome : std::uint8_t {
    stored,
    storage_full,    // no room left: a full disk, or the page's storage at its quota
    folder_missing,  // the storage area's folder is gone
    not_permitted,   // the system lets the app write nothing there (read-only, denied)
    failed,          // any other failure
};

class Storage {
public:
    virtual ~Storage() = default;
    virtual std::string data_dir() const = 0;
    // Photos go below it.
    virtual std::string external_storage_path() const = 0;
    // A file's whole content; nullopt when it cannot be read.
    virtual std::optional<std::string> read_file(const std::string& path) const = 0;
    // Replaces the file as a whole: readers see the old content or the new, never a mix.
    virtual bool write_file(const std::string& path, const std::string& content) = 0;
    virtual bool file_exists(const std::string& path) const = 0;
    virtual bool delete_file(const std::string& path) = 0;
    // The kept file's text, at most max_bytes of it (a larger file is refused), and its store,
    // which replaces it whole or leaves it as it was. By default a plain read_file()/write_file();
    // the disk and the page's storage refuse what is not theirs to replace.
    virtual KeptText read_kept_file(const std::string& path, std::size_t max_bytes);
    virtual StoreOutcome write_kept_file(const std::string& path, const std::string& content);
};

}  // namespace quillo::platform
