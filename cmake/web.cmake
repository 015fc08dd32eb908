# The browser build: the app compiled to WebAssembly with the page's JavaScript layer, and every
# file the page serves (HTML, app, art, fonts, manifest, service worker) gathered in build-web/web,
# which holds the site and nothing else: the files made under their own names that the site
# carries under their content's hash (the app, the art, the font cuts) are made in
# build-web/web-parts and copied over by the release's stamp.
#   emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release && cmake --build build-web --target quillo-web
set(QUILLO_WEB_DIR ${CMAKE_BINARY_DIR}/web)
set(QUILLO_WEB_PARTS ${CMAKE_BINARY_DIR}/web-parts)
set(QUILLO_WEB_JS ${CMAKE_SOURCE_DIR}/platform/web/js)

file(GLOB WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp)
list(FILTER WEB_PLATFORM_SOURCES EXCLUDE REGEX ".*/web_events\\.cpp$")
add_library(quillo_web_platform STATIC ${WEB_PLATFORM_SOURCES} ${CMAKE_SOURCE_DIR}/platform/native/disk_files.cpp)
target_link_libraries(quillo_web_platform PUBLIC quillo_backend_common)

# The characters the page's own cut of each face holds: one list for the subsetter and for the
# page, which asks the whole face only for a character beyond it.
set(QUILLO_FONT_UNICODES ${CMAKE_SOURCE_DIR}/platform/web/fonts/latin.unicodes)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUILLO_FONT_UNICODES})
file(STRINGS ${QUILLO_FONT_UNICODES} font_ranges REGEX "^U\\+")
list(JOIN font_ranges "," QUILLO_FONT_RANGE)
set(QUILLO_WEB_FONT_RANGE_JS ${CMAKE_BINARY_DIR}/font_range.js)
file(WRITE ${QUILLO_WEB_FONT_RANGE_JS}.in
     "// Made by the build from platform/web/fonts/latin.unicodes.\nvar QW_LATIN_RANGE = '${QUILLO_FONT_RANGE}';\n")
configure_file(${QUILLO_WEB_FONT_RANGE_JS}.in ${QUILLO_WEB_FONT_RANGE_JS} COPYONLY)

# The page's runtime, one concern a script, placed before the compiled app in this order, so the
# page loads the app and its runtime as one script (quillo.js): boot.js first, as it makes the QW
# object the others add to; a11y.js last. Every script in platform/web/js/ is one of them, but the
# library of functions the C++ side calls.
set(QUILLO_WEB_RUNTIME boot heap screen fonts sprites pictures frame draw letterbox input entry motion sound
    clipboard storage http camera webview frame_loop a11y)
list(TRANSFORM QUILLO_WEB_RUNTIME PREPEND ${QUILLO_WEB_JS}/)
list(TRANSFORM QUILLO_WEB_RUNTIME APPEND .js)
file(GLOB web_js_files CONFIGURE_DEPENDS ${QUILLO_WEB_JS}/*.js)
list(REMOVE_ITEM web_js_files ${QUILLO_WEB_JS}/library_quillo.js ${QUILLO_WEB_RUNTIME})
if(web_js_files)
  message(FATAL_ERROR "Not in the page's runtime (QUILLO_WEB_RUNTIME in cmake/web.cmake): ${web_js_files}")
endif()
set(QUILLO_WEB_PRE_JS "SHELL:--pre-js ${QUILLO_WEB_FONT_RANGE_JS}")
foreach(script ${QUILLO_WEB_RUNTIME})
  list(APPEND QUILLO_WEB_PRE_JS "SHELL:--pre-js ${script}")
endforeach()

# The page's entry points are only called from JavaScript: they belong to the executable itself.
add_executable(quillo-web ${CMAKE_SOURCE_DIR}/apps/quillo-web/main.cpp ${CMAKE_SOURCE_DIR}/platform/web/web_events.cpp)
target_link_libraries(quillo-web PRIVATE quillo_web_platform quillo_assembly)
# After each link the release is stamped (stamp_release.js): its page and service worker are
# written from their sources in web/, so a change to them, to the art, to the fonts or to the
# app's icon (the page's own, inlined) links again.
set(QUILLO_WEB_ICON ${CMAKE_SOURCE_DIR}/art/icon/quillo.svg)
set(WEB_RELEASE_INPUTS ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/sw.js
    ${CMAKE_SOURCE_DIR}/platform/web/stamp_release.js ${QUILLO_WEB_PARTS}/art-boot.json ${QUILLO_WEB_PARTS}/art.json
    ${QUILLO_WEB_PARTS}/fonts/DejaVuSans-latin.woff2 ${QUILLO_WEB_PARTS}/fonts/DejaVuSans-Bold-latin.woff2
    ${QUILLO_WEB_DIR}/fonts/DejaVuSans.ttf ${QUILLO_WEB_DIR}/fonts/DejaVuSans-Bold.ttf
    ${QUILLO_WEB_DIR}/manifest.webmanifest ${QUILLO_WEB_DIR}/icon-192.png ${QUILLO_WEB_DIR}/icon-512.png
    ${QUILLO_WEB_ICON})
set_target_properties(quillo-web PROPERTIES OUTPUT_NAME quillo SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${QUILLO_WEB_PARTS}
                      LINK_DEPENDS "${QUILLO_WEB_FONT_RANGE_JS};${QUILLO_WEB_RUNTIME};${QUILLO_WEB_JS}/library_quillo.js;${WEB_RELEASE_INPUTS}")
target_link_options(quillo-web PRIVATE ${QUILLO_WEB_PRE_JS}
  "SHELL:--js-library ${QUILLO_WEB_JS}/library_quillo.js"
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free")
# The code is compiled for size (-Os, CMakeLists.txt), and the linked module and its script are
# then shrunk by wasm-opt and the minifier (-Oz at the link).
set(QUILLO_WEB_LINK_OPT -Oz CACHE STRING "The optimisation the browser build's link applies (empty: the build type's)")
if(QUILLO_WEB_LINK_OPT AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  target_link_options(quillo-web PRIVATE ${QUILLO_WEB_LINK_OPT})
endif()

# The page's other files: copied as they are, the art packed into two files, the fonts the other
# backends draw with, the home-screen icons.
find_program(QUILLO_NODE NAMES node nodejs REQUIRED)
set(QUILLO_FONT_SOURCE_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVuSans.ttf is")
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
list(FILTER WEB_PAGE_FILES EXCLUDE REGEX ".*/(index\\.html|sw\\.js)$")  # stamped with the release
file(GLOB ART_SVGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/svg/*.svg)
set(WEB_OUTPUTS ${QUILLO_WEB_PARTS}/art-boot.json ${QUILLO_WEB_PARTS}/art.json ${QUILLO_WEB_DIR}/fonts/DejaVuSans.ttf ${QUILLO_WEB_DIR}/fonts/DejaVuSans-Bold.ttf)
foreach(f ${WEB_PAGE_FILES})
  get_filename_component(name ${f} NAME)
  add_custom_command(OUTPUT ${QUILLO_WEB_DIR}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${f} ${QUILLO_WEB_DIR}/${name}
                     DEPENDS ${f})
  list(APPEND WEB_OUTPUTS ${QUILLO_WEB_DIR}/${name})
endforeach()
# The art in two files: what the boot screen draws (the first frame, which waits for it) and the
# rest, which the page loads after that frame (a screen that needs it before then waits for it).
set(QUILLO_BOOT_ART spr_loadanim)
add_custom_command(OUTPUT ${QUILLO_WEB_PARTS}/art-boot.json ${QUILLO_WEB_PARTS}/art.json
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLO_WEB_PARTS}
                   COMMAND ${QUILLO_NODE} ${CMAKE_SOURCE_DIR}/platform/web/pack_art.js ${CMAKE_SOURCE_DIR}/art/svg
                           ${QUILLO_WEB_PARTS}/art-boot.json ${QUILLO_WEB_PARTS}/art.json ${QUILLO_BOOT_ART}
                   DEPENDS ${ART_SVGS} ${CMAKE_SOURCE_DIR}/platform/web/pack_art.js)
# Each face twice: cut to the Latin characters as WOFF2 (what a visit downloads), and whole, which
# the page fetches only when a text holds a character beyond the cut. The cuts carry no hinting
# instructions (half of their size): phones' browsers draw text unhinted, and the widths do not
# depend on them.
find_program(QUILLO_FONT_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(QUILLO_WOFF2_COMPRESS NAMES woff2_compress REQUIRED)
execute_process(COMMAND ${QUILLO_FONT_PYTHON} -c "import fontTools.subset" RESULT_VARIABLE no_fonttools
                OUTPUT_QUIET ERROR_QUIET)
if(no_fonttools)
  message(FATAL_ERROR "The browser build cuts its fonts with fontTools: install python3-fonttools")
endif()
set(font_cut_dir ${CMAKE_BINARY_DIR}/font-cut)
foreach(face DejaVuSans DejaVuSans-Bold)
  add_custom_command(OUTPUT ${QUILLO_WEB_DIR}/fonts/${face}.ttf
                     COMMAND ${CMAKE_COMMAND} -E copy ${QUILLO_FONT_SOURCE_DIR}/${face}.ttf ${QUILLO_WEB_DIR}/fonts/${face}.ttf
                     DEPENDS ${QUILLO_FONT_SOURCE_DIR}/${face}.ttf)
  add_custom_command(OUTPUT ${QUILLO_WEB_PARTS}/fonts/${face}-latin.woff2
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${font_cut_dir} ${QUILLO_WEB_PARTS}/fonts
                     COMMAND ${QUILLO_FONT_PYTHON} -m fontTools.subset ${QUILLO_FONT_SOURCE_DIR}/${face}.ttf
                             --unicodes=${QUILLO_FONT_RANGE} --drop-tables+=FFTM --no-hinting
                             --output-file=${font_cut_dir}/${face}-latin.ttf
                     COMMAND ${QUILLO_WOFF2_COMPRESS} ${font_cut_dir}/${face}-latin.ttf
                     COMMAND ${CMAKE_COMMAND} -E copy ${font_cut_dir}/${face}-latin.woff2 ${QUILLO_WEB_PARTS}/fonts/${face}-latin.woff2
                     DEPENDS ${QUILLO_FONT_SOURCE_DIR}/${face}.ttf ${QUILLO_FONT_UNICODES}
                     VERBATIM)
  list(APPEND WEB_OUTPUTS ${QUILLO_WEB_PARTS}/fonts/${face}-latin.woff2)
endforeach()
add_custom_command(OUTPUT ${QUILLO_WEB_DIR}/icon-192.png ${QUILLO_WEB_DIR}/icon-512.png
                   COMMAND ${QUILLO_NODE} ${CMAKE_SOURCE_DIR}/platform/web/make_icons.js ${QUILLO_WEB_DIR} 192 512
                   DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/make_icons.js)
list(APPEND WEB_OUTPUTS ${QUILLO_WEB_DIR}/icon-192.png ${QUILLO_WEB_DIR}/icon-512.png)
add_custom_target(quillo-web-page ALL DEPENDS ${WEB_OUTPUTS})
add_dependencies(quillo-web quillo-web-page)
add_custom_command(TARGET quillo-web POST_BUILD
                   COMMAND ${QUILLO_NODE} ${CMAKE_SOURCE_DIR}/platform/web/stamp_release.js ${QUILLO_WEB_DIR} ${CMAKE_SOURCE_DIR}/web
                           ${QUILLO_WEB_PARTS} ${QUILLO_WEB_ICON}
                   VERBATIM)

# Every file that compresses is also served pre-compressed (name.br, name.gz beside it), made
# after the page's files and again after the app is linked and its release stamped; unchanged files are not made again.
set(QUILLO_PRECOMPRESS ${QUILLO_NODE} ${CMAKE_SOURCE_DIR}/platform/web/precompress.js ${QUILLO_WEB_DIR})
add_custom_command(TARGET quillo-web-page POST_BUILD COMMAND ${QUILLO_PRECOMPRESS} VERBATIM)
add_custom_command(TARGET quillo-web POST_BUILD COMMAND ${QUILLO_PRECOMPRESS} VERBATIM)
