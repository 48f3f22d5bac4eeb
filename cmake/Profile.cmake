# The server profile and the account ids: settings of the build, the same for every installation.
# They reach the code as "profile/Profile.h", through the target quorvo_profile.

set(QUORVO_PROFILE local CACHE STRING "local: the app starts its own service; online: it talks to QUORVO_SERVICE_ROOT")
set_property(CACHE QUORVO_PROFILE PROPERTY STRINGS local online)
if(QUORVO_PROFILE STREQUAL "local")
    set(QUORVO_LOCAL_SERVICE 1)
elseif(QUORVO_PROFILE STREQUAL "online")
    set(QUORVO_LOCAL_SERVICE 0)
else()
    message(FATAL_ERROR "QUORVO_PROFILE is \"${QUORVO_PROFILE}\", but must be local or online")
endif()

# quorvo_setting(<name> <description> <pattern> <local value>)
#
# The cache variable QUORVO_<name>, preset from the environment variable of that name. The online profile requires it;
# the local profile has a value of its own, which opens nothing but the service on the player's own machine.
function(quorvo_setting name description pattern local_value)
    set(QUORVO_${name} "$ENV{QUORVO_${name}}" CACHE STRING "${description}")
    set(value "${QUORVO_${name}}")
    if(value STREQUAL "" AND QUORVO_LOCAL_SERVICE)
        set(value "${local_value}")
    elseif(NOT value MATCHES "^${pattern}$" OR value MATCHES "[\"\\\n]")
        message(SEND_ERROR "Set QUORVO_${name}: ${description}")
    endif()
    set(PROFILE_${name} "${value}" PARENT_SCOPE)
endfunction()

string(REPEAT "[0-9a-f]" 24 token_pattern)
string(REPEAT "[a-z]" 8 letters_pattern)
quorvo_setting(SERVICE_ROOT "the service's web root, ending in /" "https?://.+/" "")
quorvo_setting(DEVELOPER_TOKEN "24 lowercase hexadecimal digits" "${token_pattern}" "0123456789abcdef01234567")
quorvo_setting(SERVICE_PASSWORD "eight lowercase letters and a digit" "${letters_pattern}[0-9]" "sviluppo1")
quorvo_setting(SOCIAL_APP_ID "the social network's application id" "[0-9]+" "000000000000000")
quorvo_setting(AD_UNIT_ID "the ad network's unit id" ".+/[0-9]+" "locale-0000000000000000/0000000000")
quorvo_setting(ANALYTICS_ID "the analytics tracking id" ".+" "locale-00000000-1")
quorvo_setting(MAP_TILE_ADDRESS "the address of a map tile, with {z}, {x} and {y}, and {r} for @2x or @3x"
               "https?://.+" "")
quorvo_setting(MAP_CREDIT "the credit line that the map's tiles require" ".+" "Natural Earth · © GeoNames")
quorvo_setting(STORE_PAGE_ADDRESS "the app's page in the store" "https?://.+" "https://quorvo.example/app")
quorvo_setting(SHARE_PICTURE_ADDRESS "a picture of the app, 300 pixels wide" "https?://.+"
               "https://quorvo.example/app-300.png")

configure_file(${CMAKE_CURRENT_LIST_DIR}/Profile.h.in ${CMAKE_BINARY_DIR}/rooms/profile/profile/Profile.h @ONLY)
add_library(quorvo_profile INTERFACE)
target_include_directories(quorvo_profile INTERFACE ${CMAKE_BINARY_DIR}/rooms/profile)
