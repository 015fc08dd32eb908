// The files an app keeps for itself and rewrites (the settings file), on a disk it shares with
// its user: one that stands as something the app may not replace is refused once, and for the
// rest of the run it lives in memory (common::KeptTexts), so the app goes on with what it stores
// and the node on disk is never touched.
#pragma once

#include "platform/common/kept_texts.h"

namespace quillo::platform::native {

// Paths are full paths; stores on disk are atomic.
class KeptFiles : public common::KeptTexts {
public:
    KeptFiles();
};

}  // namespace quillo::platform::native
