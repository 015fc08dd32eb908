#include "platform/native/kept_files.h"

#include "platform/native/disk_files.h"

namespace quillo::platform::native {
namespace {

platform::KeptText read_from_disk(const std::string& path, std::size_t max_bytes) {
    using Standing = platform::KeptText::Standing;
    KeptFile got = read_kept_file(path, max_bytes);
    switch (got.standing) {
        case KeptFile::Standing::missing: return {Standing::missing, {}};
        case KeptFile::Standing::usable: return {Standing::usable, std::move(got.text)};
        case KeptFile::Standing::refused: break;
    }
    return {Standing::refused, std::move(got.text)};
}

}  // namespace

KeptFiles::KeptFiles() : common::KeptTexts(read_from_disk, write_file_atomically) {}

}  // namespace quillo::platform::native
