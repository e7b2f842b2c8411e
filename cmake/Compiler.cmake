set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# -fPIC for programs too, so that every target can share one precompiled header.
add_compile_options(-fPIC -Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor
                    -Wimplicit-fallthrough -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
                    -fdebug-compilation-dir=. "SHELL:-Xclang -fno-pch-timestamp")
# The standard library of Debian 12 trips this warning itself, inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold LINKER:--as-needed)
# Compressed line tables make every program smaller.
add_link_options(LINKER:--compress-debug-sections=zlib)

set(LARKVANE_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(LARKVANE_SANITIZERS)
  add_compile_options(-fsanitize=${LARKVANE_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${LARKVANE_SANITIZERS})
  # Without position independence the sanitized programs need no relocation of their globals'
  # metadata at start, and are a third smaller. The thread sanitizer wants its programs independent.
  if(NOT LARKVANE_SANITIZERS MATCHES thread)
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
  endif()
endif()

# Paths are hashed relative to the checkout, and a precompiled header by the ".sum" file that
# larkvane_precompile writes beside it, so the cache hits across work trees.
find_program(CCACHE ccache)
if(CCACHE)
  # CMake would also name the header's source, by an absolute path that ccache does not rewrite.
  # The cache keeps its check of headers changed during a compile: with several work trees sharing it,
  # a header edited or rebased while another tree compiled once left an object of the old header under
  # the new one's hash, and every later build took it.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
