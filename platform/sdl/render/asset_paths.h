// Where the window backend finds the art it draws (the folder holding svg/<name>.svg): beside an
// installed program, or, for a program run from its build tree, in the source tree.
//
// An installed program keeps its art in <prefix>/share/quillo/art and itself in <prefix>/bin,
// so the art is found from the program's own folder wherever the prefix was moved; the prefix
// the build was configured with is the second place. Only a program that lives in the build tree
// it was compiled in reads the source tree's art, so an installed copy never depends on it.
#pragma once

#include <functional>
#include <string>

namespace quillo::platform::sdl {

struct AssetPlaces {
    std::string env_art_dir;             // $QUILLO_ART_DIR: wins whenever set, even if empty of art
    std::string executable_dir;          // the running program's folder ("" when unknown)
    std::string art_from_executable;     // the installed art seen from the program's folder
    std::string install_art_dir;         // the installed art under the configured prefix
    std::string build_dir;               // the build tree the program was compiled in
    std::string source_art_dir;          // the source tree's art folder
};

// The art folder to read: the first of the places above that holds art (has_art says), in the
// order env, beside the program, build tree (source art), configured prefix. With none, the
// folder beside the program ("" when that is unknown too): the sprites then draw as placeholders.
std::string choose_art_dir(const AssetPlaces& places, const std::function<bool(const std::string&)>& has_art);

// The places of this process (environment, program folder, the build's configuration) and the
// folder chosen from them; a folder has art when its svg/ subfolder exists.
AssetPlaces asset_places();
std::string find_art_dir();

}  // namespace quillo::platform::sdl
