// The picture files of the decoder's fuzz corpus, which hold the hostile pictures its tests
// replay (made by make_hostile_pictures.py).
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace quillo::platform::test {

inline std::string corpus_picture(const std::string& name) {
    std::ifstream in(std::string(QUILLO_SOURCE_DIR) + "/fuzz/corpus/picture_decoder/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace quillo::platform::test
