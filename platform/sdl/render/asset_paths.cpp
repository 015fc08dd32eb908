#include "platform/sdl/render/asset_paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

// The build defines these (cmake/install.cmake); the fallbacks keep a bare compile working.
#ifndef QUILLO_ART_DIR
#define QUILLO_ART_DIR ""
#endif
#ifndef QUILLO_BUILD_DIR
#define QUILLO_BUILD_DIR ""
#endif
#ifndef QUILLO_INSTALL_ART_DIR
#define QUILLO_INSTALL_ART_DIR ""
#endif
#ifndef QUILLO_ART_FROM_BIN
#define QUILLO_ART_FROM_BIN "../share/quillo/art"
#endif

namespace quillo::platform::sdl {
namespace {

namespace fs = std::filesystem;

// A path without "." or ".." elements and without a trailing slash ("/" stays "/").
std::string plain(const std::string& path) {
    std::string s = fs::path(path).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// Whether `dir` is `root` or inside it, by whole path elements (/a/build2 is not in /a/build).
bool inside(const std::string& dir, const std::string& root) {
    if (dir.empty() || root.empty()) return false;
    const std::string d = plain(dir), r = plain(root);
    return d == r || d.starts_with(r == "/" ? r : r + "/");
}

}  // namespace

std::string choose_art_dir(const AssetPlaces& p, const std::function<bool(const std::string&)>& has_art) {
    if (!p.env_art_dir.empty()) return p.env_art_dir;
    std::string beside;
    if (!p.executable_dir.empty() && !p.art_from_executable.empty())
        beside = plain((fs::path(p.executable_dir) / p.art_from_executable).string());
    if (!beside.empty() && has_art(beside)) return beside;
    if (!p.source_art_dir.empty() && inside(p.executable_dir, p.build_dir) && has_art(p.source_art_dir))
        return p.source_art_dir;
    if (!p.install_art_dir.empty() && has_art(p.install_art_dir)) return p.install_art_dir;
    return beside;
}

AssetPlaces asset_places() {
    AssetPlaces p;
    if (const char* env = std::getenv("QUILLO_ART_DIR")) p.env_art_dir = env;
    if (char* base = SDL_GetBasePath()) {  // the program's real folder (symbolic links resolved)
        p.executable_dir = base;
        SDL_free(base);
    }
    p.art_from_executable = QUILLO_ART_FROM_BIN;
    p.install_art_dir = QUILLO_INSTALL_ART_DIR;
    p.source_art_dir = QUILLO_ART_DIR;
    p.build_dir = QUILLO_BUILD_DIR;
    std::error_code ec;
    // The build folder may be named through a symbolic link; the program's folder never is.
    if (!p.build_dir.empty())
        if (fs::path real = fs::weakly_canonical(p.build_dir, ec); !ec) p.build_dir = real.string();
    return p;
}

std::string find_art_dir() {
    return choose_art_dir(asset_places(), [](const std::string& dir) {
        std::error_code ec;
        return fs::is_directory(fs::path(dir) / "svg", ec);
    });
}

}  // namespace quillo::platform::sdl
