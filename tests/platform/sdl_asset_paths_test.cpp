// Which art folder a program reads: its own installed art wherever the prefix went, the source
// tree's only from its build tree, $QUILLO_ART_DIR over both.
#include "platform/sdl/render/asset_paths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quillo::platform::sdl {
namespace {

// The places of an imagined installation, differing only in where the program runs. The art folder
// is given relative to the program: from /opt/q/bin, "../share/quillo/art" leads to
// /opt/q/share/quillo/art.
AssetPlaces places(std::string executable_dir) {
    AssetPlaces p;
    p.executable_dir = std::move(executable_dir);
    p.art_from_executable = "../share/quillo/art";
    p.install_art_dir = "/usr/local/share/quillo/art";
    p.build_dir = "/src/quillo/build";
    p.source_art_dir = "/src/quillo/art";
    return p;
}

// One layout of folders and the art folder that must be chosen for it.
struct ArtCase {
    std::string name;
    AssetPlaces places;
    std::set<std::string> with_art;  // the folders that hold art
    std::string expected;
};

TEST(AssetPaths, ChoosesTheFirstPlaceThatHoldsArt) {
    AssetPlaces env = places("/opt/q/bin/");
    // This folder is not among those that hold art, so the choice has to be made without asking
    // whether it does.
    env.env_art_dir = "/opt/my-art";
    AssetPlaces unknown = places("");
    AssetPlaces no_build = places("/opt/q/bin/");
    // An empty build folder must match no program. Taken as a plain prefix it would match every
    // path and open up the source tree.
    no_build.build_dir = "";
    const std::string everything[] = {"/opt/q/share/quillo/art", "/src/quillo/art", "/usr/local/share/quillo/art"};
    const std::set<std::string> all(std::begin(everything), std::end(everything));
    // The places are tried in turn, and a fallback without art is returned only when the program's
    // folder is known. The build2 case needs whole folder names compared, since
    // "/src/quillo/build2" also begins with the text "/src/quillo/build". Program folders come
    // with and without a closing slash, and both must work.
    const std::vector<ArtCase> cases = {
        {"the environment wins, even over a folder without art", env, all, "/opt/my-art"},
        {"installed: the art beside the program, wherever the prefix is", places("/opt/q/bin/"), all,
         "/opt/q/share/quillo/art"},
        {"installed and the source tree gone: still the art beside the program", places("/opt/q/bin"),
         {"/opt/q/share/quillo/art"}, "/opt/q/share/quillo/art"},
        {"a copied program without art beside it: the configured prefix", places("/home/u/bin/"),
         all, "/usr/local/share/quillo/art"},
        {"a program outside the build tree never reads the source tree", places("/home/u/bin/"),
         {"/src/quillo/art"}, "/home/u/share/quillo/art"},
        {"a folder beside the build tree is not inside it", places("/src/quillo/build2/"),
         {"/src/quillo/art"}, "/src/quillo/share/quillo/art"},
        {"run from the build tree: the source tree's art", places("/src/quillo/build/"),
         {"/src/quillo/art", "/usr/local/share/quillo/art"}, "/src/quillo/art"},
        {"a test program deeper in the build tree too", places("/src/quillo/build/tests"),
         {"/src/quillo/art"}, "/src/quillo/art"},
        {"the build tree without a source tree: the configured prefix", places("/src/quillo/build/"),
         {"/usr/local/share/quillo/art"}, "/usr/local/share/quillo/art"},
        {"no art anywhere: beside the program (placeholders are drawn)", places("/opt/q/bin/"), {},
         "/opt/q/share/quillo/art"},
        {"program folder unknown: the configured prefix, never the source tree", unknown,
         {"/src/quillo/art", "/usr/local/share/quillo/art"}, "/usr/local/share/quillo/art"},
        {"program folder unknown and nothing installed: no folder", unknown, {"/src/quillo/art"}, ""},
        {"no build folder recorded: the source tree is never read", no_build, {"/src/quillo/art"},
         "/opt/q/share/quillo/art"},
    };
    for (const auto& c : cases) {
        // Stands in for the disk, so the outcome depends on the case alone and not on what the
        // machine has installed.
        auto has_art = [&](const std::string& dir) { return c.with_art.count(dir) > 0; };
        EXPECT_EQ(choose_art_dir(c.places, has_art), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace quillo::platform::sdl
