find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# Each becomes the target PkgConfig::<name>.
set(libraries libxml-2.0 tinyxml2 jsoncpp egl glesv2 freetype2 libpng libcurl libmd sdl2 SDL2_mixer
              cpp-httplib)
if(NOT LARKVANE_PLAY_ONLY)
  list(APPEND libraries gtest gmock benchmark libcrypto)
endif()
foreach(name ${libraries})
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${name})
  # -pthread and feature macros change nothing here, but would not match the precompiled header.
  list(FILTER ${name}_CFLAGS_OTHER EXCLUDE REGEX "^-pthread$|^-D_")
  set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS ${${name}_CFLAGS_OTHER})
endforeach()
