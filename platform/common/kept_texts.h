// The files an app keeps for itself and rewrites (the settings file), over the place a backend
// keeps them (a disk, the page's storage): one that stands as something the app may not replace
// (or is larger than it reads) is refused once, and for the rest of the run it lives in memory
// here, so the app goes on with what it stores and the backend's copy is never touched.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "platform/storage.h"

namespace quillo::platform::common {

class KeptTexts {
public:
    // How the backend reads a kept file where it keeps it, and replaces it whole.
    using ReadKept = std::function<KeptText(const std::string& path, std::size_t max_bytes)>;
    using WriteKept = std::function<StoreOutcome(const std::string& path, const std::string& content)>;
    KeptTexts(ReadKept read, WriteKept write) : read_(std::move(read)), write_(std::move(write)) {}

    // The file at `path`; a refused file answers with its in-memory text. `first_refusal` is
    // set when this read is the one that refused it.
    KeptText read(const std::string& path, std::size_t max_bytes, bool* first_refusal = nullptr);
    // Stores it through the backend, or in memory for a refused file.
    StoreOutcome write(const std::string& path, const std::string& content);

private:
    ReadKept read_;
    WriteKept write_;
    std::map<std::string, std::string> in_memory_;
};

}  // namespace quillo::platform::common
