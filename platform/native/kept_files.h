// The files an app keeps for itself and rewrites (the settings file), on a disk it shares with
// its user: one that stands as something the app may not replace is refused once, and for the
// rest of the run it lives in memory here, so the app goes on with what it stores and the node on
// disk is never touched.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "platform/platform.h"

namespace quillo::platform::native {

class KeptFiles {
public:
    // The file at `path` (a full path); a refused file answers with its in-memory text.
    // `first_refusal` is set when this read is the one that refused it.
    platform::KeptText read(const std::string& path, std::size_t max_bytes, bool* first_refusal = nullptr);
    // Stores on disk atomically, or in memory for a refused file.
    bool write(const std::string& path, const std::string& content);

private:
    std::map<std::string, std::string> in_memory_;
};

}  // namespace quillo::platform::native
