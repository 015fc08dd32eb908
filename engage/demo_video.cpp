/*
 * Joins server, fixed query and index; index 2 ends in "&ind=2".
 */
#include "engage/demo_video.h"

namespace quillo::engage {

std::string demo_video_url(const shell::Config& config, int ind) {
    return config.server + "/php/getlink.php?pr=Quillo_Videos&ind=" + std::to_string(ind);
}

}  // namespace quillo::engage
