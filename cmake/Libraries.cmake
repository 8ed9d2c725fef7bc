find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenAL REQUIRED)
find_package(SDL2 REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET egl glesv2)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)

add_library(Navigation INTERFACE IMPORTED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(Navigation INTERFACE ${RECAST_INCLUDE_DIR})
foreach(part Recast Detour DetourCrowd)
    find_library(${part}_LIBRARY ${part} REQUIRED)
    target_link_libraries(Navigation INTERFACE ${${part}_LIBRARY})
endforeach()

set(FONT_FOLDERS /usr/share/fonts /usr/local/share/fonts)
find_file(WANDISLE_FONT Comfortaa-Bold.ttf PATHS ${FONT_FOLDERS} PATH_SUFFIXES truetype/comfortaa TTF REQUIRED)
find_file(WANDISLE_FALLBACK_FONT DejaVuSans-Bold.ttf PATHS ${FONT_FOLDERS} PATH_SUFFIXES truetype/dejavu TTF REQUIRED)

# Only the engine's .cpp files see these.
set(ENGINE_LIBRARIES
    CURL::libcurl Freetype::Freetype Navigation nlohmann_json::nlohmann_json OpenAL::OpenAL PkgConfig::Bullet
    PkgConfig::Gles PkgConfig::Stb SDL2::SDL2 spdlog::spdlog Threads::Threads yaml-cpp)
