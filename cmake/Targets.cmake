# The few shapes that every target of the project has.

include_directories(${CMAKE_SOURCE_DIR})

# larkvane_precompile(<name> <header>...): a precompiled header for other targets to reuse.
# It holds installed headers only, so no edit to the project rebuilds it.
function(larkvane_precompile name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
  # The header itself names this checkout's paths and must not come from another one.
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum
       CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${ARGN}")
endfunction()

set(LARKVANE_STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <concepts> <cstdint> <cstring> <deque> <filesystem>
    <functional> <limits> <map> <memory> <mutex> <numeric> <optional> <ranges> <set> <source_location>
    <span> <string> <string_view> <thread> <tuple> <unordered_map> <unordered_set> <utility> <variant>
    <vector> <fmt/core.h>)
add_compile_definitions(FMT_SHARED)
larkvane_precompile(standard_headers ${LARKVANE_STANDARD_HEADERS})

# larkvane_sources(<variable> <folder>...): every source file below the folders.
function(larkvane_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# larkvane_library(<name> <source>...): a static library on the standard precompiled header.
function(larkvane_library name)
  add_library(${name} STATIC ${ARGN})
  target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()
