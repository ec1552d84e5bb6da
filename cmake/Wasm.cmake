# The web build (preset `wasm`, emscripten's toolchain): builds the third-party libraries once from Debian's
# sources into the build folder (scripts/build-wasm-deps.sh, skipped when they are there already) and lets
# find_package and pkg-config find them there, never on the host.
set(WRIGGLO_WASM_DEPS ${CMAKE_BINARY_DIR}/deps)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-wasm-deps.sh ${WRIGGLO_WASM_DEPS}
                RESULT_VARIABLE deps_result)
if(NOT deps_result EQUAL 0)
  message(FATAL_ERROR "The web build's libraries did not build (scripts/build-wasm-deps.sh; sources come from "
                      "scripts/install-deps.sh --wasm)")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${WRIGGLO_WASM_DEPS})
list(PREPEND CMAKE_PREFIX_PATH ${WRIGGLO_WASM_DEPS})
# Package descriptions of the header-only libraries and of what the build takes from emscripten itself.
file(COPY ${PROJECT_SOURCE_DIR}/cmake/wasm/ DESTINATION ${WRIGGLO_WASM_DEPS})
set(ENV{PKG_CONFIG_LIBDIR} ${WRIGGLO_WASM_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(ENV{PKG_CONFIG_PATH} "")

# C++ exceptions are caught (the game relies on them); the GL context is WebGL 2 (OpenGL ES 3.0).
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
# The C++ library of this toolchain lacks a few C++20 pieces: platform/base/Compat.h fills them.
add_compile_options(-include ${PROJECT_SOURCE_DIR}/platform/base/Compat.h)
add_compile_options(-Wno-deprecated-experimental-coroutine)  # the <experimental/coroutine> of clang 14
