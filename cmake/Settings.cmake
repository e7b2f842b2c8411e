# The settings of an installation; see Classes/Common/Deployment.h. The defaults fit the sandbox.
# Change one with, say, `cmake --preset release -DLARKVANE_LOGIN_HOST_1=login.example.com`.

set(LARKVANE_PASSWORD_SALT sample_password CACHE STRING "15 lowercase letters and underscores")
set(LARKVANE_LOGIN_KEY_SALT sample_login CACHE STRING "12 lowercase letters and underscores")
set(LARKVANE_TABLE_MASK 0x5A CACHE STRING "The byte that tables are scrambled with")

set(channel_sets "")
foreach(number 1 2 3)
  set(LARKVANE_LOGIN_HOST_${number} 127.0.0.1 CACHE STRING "Accounts and the server list")
  set(LARKVANE_DOWNLOAD_HOST_${number} 127.0.0.1 CACHE STRING "Resource downloads")
  set(LARKVANE_DOWNLOAD_FOLDER_${number} channel${number} CACHE STRING "Their folder on that host")
  set(LARKVANE_CHECK_HOST_${number} 127.0.0.1 CACHE STRING "The version check and the notices")
  option(LARKVANE_PLAIN_HTTP_${number} "Reach these hosts without TLS, even when they are not this machine" OFF)
  if(LARKVANE_PLAIN_HTTP_${number})
    set(plain true)
  else()
    set(plain false)
  endif()
  string(APPEND channel_sets
         "{\"${LARKVANE_LOGIN_HOST_${number}}\", \"${LARKVANE_DOWNLOAD_HOST_${number}}\", "
         "\"${LARKVANE_DOWNLOAD_FOLDER_${number}}\", \"${LARKVANE_CHECK_HOST_${number}}\", ${plain}}, ")
endforeach()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/settings/BuildSettings.h CONTENT [[
#pragma once
#define LARKVANE_CHANNEL_SETS @channel_sets@
#define LARKVANE_PASSWORD_SALT "@LARKVANE_PASSWORD_SALT@"
#define LARKVANE_LOGIN_KEY_SALT "@LARKVANE_LOGIN_KEY_SALT@"
#define LARKVANE_TABLE_MASK @LARKVANE_TABLE_MASK@
]])

option(LARKVANE_DEVELOPER "Build the developer tools and their program, larkvane-dev" OFF)
