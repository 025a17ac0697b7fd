# The web build (emscripten): what differs from a native build before any target is made.
# scripts/web.sh configures it with the library prefix scripts/web-deps.sh prints.

# Debian's emscripten 3.1.6: its libc++ has coroutines only as <experimental/coroutine> (see
# engine/Coro.h), which clang marks deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The painter's loops over pixels are written for vector code: wasm SIMD (every browser since
# 2021-2023) makes them several times faster than scalar wasm.
add_compile_options(-msimd128)
# No Google Benchmark for wasm, and no fuzzing: those run natively.
set(QF_BUILD_BENCH OFF CACHE BOOL "" FORCE)
set(QF_FUZZ OFF CACHE BOOL "" FORCE)
# Node runs the test programs (the emulator CMake uses for a cross build). Its loader in 3.1.6
# predates node's own fetch.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node --no-experimental-fetch CACHE STRING "" FORCE)
# The libraries' pkg-config files are those of the wasm prefix only, never the machine's own.
if(CMAKE_PREFIX_PATH)
  list(GET CMAKE_PREFIX_PATH 0 qf_web_prefix)
  set(ENV{PKG_CONFIG_LIBDIR} ${qf_web_prefix}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
endif()
