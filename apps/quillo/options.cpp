#include "apps/quillo/options.h"

#include <cstdlib>

namespace quillo::app {

const char* const kUsage =
    "Usage: quillo [OPTION]...\n"
    "Quillo Digital Scales: a tilt scale, a balance-beam scale, a fake scale and a weight converter.\n"
    "\n"
    "  --os android|ios|windows|winphone  the system the app behaves as (default windows)\n"
    "  --server URL                       the maker's server (ads configuration, links);\n"
    "                                     without it, the environment variable QUILLO_SERVER\n"
    "  --site URL                         the maker's web site\n"
    "  --data-dir DIR                     settings and language files\n"
    "                                     (default ~/.local/share/Quillo/DigitalScales)\n"
    "  --push TEXT                        a push notification's payload (a link, or caption|link);\n"
    "                                     repeatable: delivered 4 s apart, the first 4 s after start\n"
    "  --frames N                         run N frames, then end\n"
    "  --screenshot FILE                  with --frames: write the last frame as a PNG (N defaults to 1)\n"
    "  --camera-image FILE                a picture the camera copies to the photo path when started\n"
    "                                     (try photo mode with --os android)\n"
    "  --camera-permission yes|no         whether the camera permission is granted (default yes)\n"
    "  --reduced-motion                   less motion: the house ads and the pop-ups stand still\n"
    "  -h, --help                         show this help and exit\n"
    "  --version                          show the version and exit\n"
    "\n"
    "Keys: Up/Down (Shift: x10) and the mouse wheel tilt the simulated sensor; Escape; Backspace is back.\n"
    "Environment: QUILLO_SERVER (the server), QUILLO_ART_DIR (a folder with svg/ to draw from),\n"
    "QUILLO_FONT_DIR (a folder with DejaVuSans.ttf and DejaVuSans-Bold.ttf).\n";

// Starts from a std::string so that the + joins text instead of adding to a pointer. The line
// break is included, so callers print it as it is.
std::string version_text() { return std::string("quillo (Quillo Digital Scales) ") + QUILLO_VERSION + "\n"; }

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--os") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            auto os = platform::os_from_name(*v);
            if (!os) {
                error = "unknown system " + *v + " (android, ios, windows or winphone)";
                return std::nullopt;
            }
            o.os = *os;
        } else if (a == "--server" || a == "--site" || a == "--data-dir" || a == "--screenshot") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (a == "--server") o.server = *v;
            else if (a == "--site") o.site = *v;
            else if (a == "--data-dir") o.data_dir = *v;
            else o.screenshot = *v;
        } else if (a == "--push") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.push.push_back(*v);
        } else if (a == "--camera-image") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.camera_image = *v;
        } else if (a == "--camera-permission") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (*v != "yes" && *v != "no") {
                error = "--camera-permission takes yes or no, not " + *v;
                return std::nullopt;
            }
            o.camera_permission = *v == "yes";
        } else if (a == "--reduced-motion") {
            o.reduced_motion = true;
        } else if (a == "--frames") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            char* end = nullptr;
            const long n = std::strtol(v->c_str(), &end, 10);
            if (v->empty() || *end != '\0' || n <= 0 || n > 100'000'000) {
                error = "--frames needs a positive whole number, not " + *v;
                return std::nullopt;
            }
            o.frames = static_cast<int>(n);
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    if (!o.server) {
        // The command line wins; an empty variable counts as unset.
        const char* env = std::getenv("QUILLO_SERVER");
        if (env && *env) o.server = env;
    }
    if (!o.screenshot.empty() && o.frames == 0) o.frames = 1;
    return o;
}

}  // namespace quillo::app
