// The app's storage area as a folder on a disk it shares with its user, for every backend that
// has one: files replaced atomically, the settings file kept through KeptFiles (refused once
// and then kept in memory when it is not the app's to replace), and the temporary files a
// killed run left behind removed at start.
#pragma once

#include <functional>
#include <string>

#include "platform/native/kept_files.h"
#include "platform/platform.h"

namespace quillo::platform::native {

class DiskStorage final : public Storage {
public:
    // `data_dir`: an existing folder. With `makes_folders` a write makes the folders its path
    // names (a desktop's own storage area); else a missing folder fails the write. `on_refusal`
    // is told, with the file's full path, when a kept file is first refused.
    explicit DiskStorage(std::string data_dir, bool makes_folders = false,
                         std::function<void(const std::string&)> on_refusal = {});

    // A path the app names, relative to the data folder unless absolute.
    std::string resolve(const std::string& path) const;

    std::string data_dir() const override { return data_dir_; }
    std::string external_storage_path() const override { return data_dir_ + "/storage"; }
    std::optional<std::string> read_file(const std::string& path) const override;
    bool write_file(const std::string& path, const std::string& content) override;
    bool file_exists(const std::string& path) const override;
    bool delete_file(const std::string& path) override;
    KeptText read_kept_file(const std::string& path, std::size_t max_bytes) override;
    StoreOutcome write_kept_file(const std::string& path, const std::string& content) override;

private:
    void make_folders_for(const std::string& full) const;

    std::string data_dir_;
    bool makes_folders_;
    std::function<void(const std::string&)> on_refusal_;
    KeptFiles kept_;
};

}  // namespace quillo::platform::native
