#include "platform/native/disk_storage.h"

#include <filesystem>

#include "platform/native/disk_files.h"

namespace quillo::platform::native {

DiskStorage::DiskStorage(std::string data_dir, bool makes_folders, std::function<void(const std::string&)> on_refusal)
    : data_dir_(std::move(data_dir)), makes_folders_(makes_folders), on_refusal_(std::move(on_refusal)) {
    // A run killed while it stored a file left its temporary file behind; nothing else removes it.
    remove_stale_temporaries(data_dir_);
}

std::string DiskStorage::resolve(const std::string& path) const { return in_storage(data_dir_, path); }

std::optional<std::string> DiskStorage::read_file(const std::string& path) const { return read_whole_file(resolve(path)); }

bool DiskStorage::write_file(const std::string& path, const std::string& content) {
    const std::string full = resolve(path);
    make_folders_for(full);
    return write_file_atomically(full, content) == StoreOutcome::stored;
}

bool DiskStorage::file_exists(const std::string& path) const { return native::file_exists(resolve(path)); }

bool DiskStorage::delete_file(const std::string& path) { return native::delete_file(resolve(path)); }

KeptText DiskStorage::read_kept_file(const std::string& path, std::size_t max_bytes) {
    bool first_refusal = false;
    KeptText got = kept_.read(resolve(path), max_bytes, &first_refusal);
    if (first_refusal && on_refusal_) on_refusal_(resolve(path));
    return got;
}

StoreOutcome DiskStorage::write_kept_file(const std::string& path, const std::string& content) {
    const std::string full = resolve(path);
    make_folders_for(full);
    return kept_.write(full, content);
}

void DiskStorage::make_folders_for(const std::string& full) const {
    if (!makes_folders_) return;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path(), ec);
}

}  // namespace quillo::platform::native
