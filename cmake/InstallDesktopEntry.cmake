# Run by `cmake --install`: writes the desktop entry into the prefix with the game's full path, which is known only
# now, so that a prefix off the PATH starts the game too.
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${dataFolder}/applications/wandisle.desktop")
message(STATUS "Installing: ${entry}")
file(READ "${desktopEntry}" text)
string(REPLACE "Exec=wandisle" "Exec=\"${CMAKE_INSTALL_PREFIX}/${binFolder}/wandisle\"" text "${text}")
file(WRITE "${entry}" "${text}")
