/*
 * Both calls look in in_memory_ before the disk, so once read() has put a path there, neither call
 * goes to its file again while this object lives.
 */
#include "platform/native/kept_files.h"

#include "platform/native/disk_files.h"

namespace quillo::platform::native {

platform::KeptText KeptFiles::read(const std::string& path, std::size_t max_bytes, bool* first_refusal) {
    using Standing = platform::KeptText::Standing;
    if (first_refusal) *first_refusal = false;
    if (auto it = in_memory_.find(path); it != in_memory_.end()) return {Standing::refused, it->second};
    KeptFile got = read_kept_file(path, max_bytes);
    switch (got.standing) {
        case KeptFile::Standing::missing: return {Standing::missing, {}};
        case KeptFile::Standing::usable: return {Standing::usable, std::move(got.text)};
        case KeptFile::Standing::refused: break;
    }
    // The text is copied, not moved, because the return below still needs it. An empty text is
    // stored too: the entry itself marks the path as refused.
    in_memory_.emplace(path, got.text);
    if (first_refusal) *first_refusal = true;
    return {Standing::refused, std::move(got.text)};
}

bool KeptFiles::write(const std::string& path, const std::string& content) {
    if (auto it = in_memory_.find(path); it != in_memory_.end()) {
        it->second = content;
        return true;
    }
    return write_file_atomically(path, content);
}

}  // namespace quillo::platform::native
