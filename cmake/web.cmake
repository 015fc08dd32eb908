# The browser build: the app compiled to WebAssembly with the page's JavaScript layer, and every
# file the page serves (HTML, app, art, fonts, manifest, service worker) gathered in build-web/web.
#   emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release && cmake --build build-web --target quillo-web
set(QUILLO_WEB_DIR ${CMAKE_BINARY_DIR}/web)
set(QUILLO_WEB_JS ${CMAKE_SOURCE_DIR}/platform/web/js)

file(GLOB WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp)
list(FILTER WEB_PLATFORM_SOURCES EXCLUDE REGEX ".*/web_events\\.cpp$")
# The window's dialogs and frame clock hold no SDL: the page shares them.
add_library(quillo_web_platform STATIC ${WEB_PLATFORM_SOURCES}
            ${CMAKE_SOURCE_DIR}/platform/sdl/dialog_overlay.cpp
            ${CMAKE_SOURCE_DIR}/platform/sdl/frame_clock.cpp
            ${CMAKE_SOURCE_DIR}/platform/native/disk_files.cpp)
target_link_libraries(quillo_web_platform PUBLIC quillo_platform)

# The page's entry points are only called from JavaScript: they belong to the executable itself.
add_executable(quillo-web ${CMAKE_SOURCE_DIR}/apps/quillo-web/main.cpp ${CMAKE_SOURCE_DIR}/platform/web/web_events.cpp)
target_link_libraries(quillo-web PRIVATE quillo_web_platform quillo_assembly)
set_target_properties(quillo-web PROPERTIES OUTPUT_NAME quillo SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${QUILLO_WEB_DIR}
                      LINK_DEPENDS "${QUILLO_WEB_JS}/runtime.js;${QUILLO_WEB_JS}/a11y.js;${QUILLO_WEB_JS}/library_quillo.js")
target_link_options(quillo-web PRIVATE
  "SHELL:--pre-js ${QUILLO_WEB_JS}/runtime.js"
  "SHELL:--pre-js ${QUILLO_WEB_JS}/a11y.js"
  "SHELL:--js-library ${QUILLO_WEB_JS}/library_quillo.js"
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free")

# The page's other files: copied as they are, the art packed into one file, the fonts the other
# backends draw with, the home-screen icons.
find_program(QUILLO_NODE NAMES node nodejs REQUIRED)
set(QUILLO_FONT_SOURCE_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVuSans.ttf is")
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
file(GLOB ART_SVGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/svg/*.svg)
set(WEB_OUTPUTS ${QUILLO_WEB_DIR}/art.json ${QUILLO_WEB_DIR}/fonts/DejaVuSans.ttf ${QUILLO_WEB_DIR}/fonts/DejaVuSans-Bold.ttf)
foreach(f ${WEB_PAGE_FILES})
  get_filename_component(name ${f} NAME)
  add_custom_command(OUTPUT ${QUILLO_WEB_DIR}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${f} ${QUILLO_WEB_DIR}/${name}
                     DEPENDS ${f})
  list(APPEND WEB_OUTPUTS ${QUILLO_WEB_DIR}/${name})
endforeach()
add_custom_command(OUTPUT ${QUILLO_WEB_DIR}/art.json
                   COMMAND ${QUILLO_NODE} ${CMAKE_SOURCE_DIR}/platform/web/pack_art.js ${CMAKE_SOURCE_DIR}/art/svg ${QUILLO_WEB_DIR}/art.json
                   DEPENDS ${ART_SVGS} ${CMAKE_SOURCE_DIR}/platform/web/pack_art.js)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  add_custom_command(OUTPUT ${QUILLO_WEB_DIR}/fonts/${font}
                     COMMAND ${CMAKE_COMMAND} -E copy ${QUILLO_FONT_SOURCE_DIR}/${font} ${QUILLO_WEB_DIR}/fonts/${font}
                     DEPENDS ${QUILLO_FONT_SOURCE_DIR}/${font})
endforeach()
add_custom_command(OUTPUT ${QUILLO_WEB_DIR}/icon-192.png ${QUILLO_WEB_DIR}/icon-512.png
                   COMMAND ${QUILLO_NODE} ${CMAKE_SOURCE_DIR}/platform/web/make_icons.js ${QUILLO_WEB_DIR} 192 512
                   DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/make_icons.js)
list(APPEND WEB_OUTPUTS ${QUILLO_WEB_DIR}/icon-192.png ${QUILLO_WEB_DIR}/icon-512.png)
add_custom_target(quillo-web-page ALL DEPENDS ${WEB_OUTPUTS})
add_dependencies(quillo-web quillo-web-page)
