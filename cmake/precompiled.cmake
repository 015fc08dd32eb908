# Precompiled headers: the standard library, the JSON library and the test framework are parsed
# once per library instead of once per file, which is most of a clean build's time.
set(QUILLO_PCH_STD <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
    <string_view> <utility> <vector>)

function(quillo_precompile target)
  target_precompile_headers(${target} PRIVATE ${QUILLO_PCH_STD} ${ARGN})
endfunction()
