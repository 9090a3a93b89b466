# The Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grimhollow)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Grimhollow team <grimhollow@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small role-playing game: a hero against a zombie")
set(CPACK_PACKAGE_DESCRIPTION
    "Create a hero from one of four classes, walk the map, earn copper in the
town, buy healing potions and fight a zombie whose strength is rolled from
your own. The interface is in Russian.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from dpkg-shlibdeps; Qt's window-system plugins and the fonts that the
# windows' faces are replaced with are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation, fonts-urw-base35, fonts-dejavu-core")
# Qt's Wayland plugin, for a Wayland session without XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# Every install rule is of the default component; installing it by name makes CPack's install
# write its list of files as install_manifest_Unspecified.txt, and leaves the install_manifest.txt
# of a cmake --install, which uninstalling reads.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")

# The hardening that Debian's own builds add.
foreach(library grimhollow_vcl grimhollow_game)
    target_compile_definitions(${library} PRIVATE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endforeach()
target_link_options(grimhollow PRIVATE -Wl,-z,relro,-z,now)

# Debian wants its documentation compressed, without time stamps.
set(GRIM_DOC_DIR ${CMAKE_BINARY_DIR}/packaging)
add_custom_command(
    OUTPUT ${GRIM_DOC_DIR}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GRIM_DOC_DIR}
    COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > ${GRIM_DOC_DIR}/changelog.gz
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog)
add_custom_target(package_docs ALL DEPENDS ${GRIM_DOC_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${GRIM_DOC_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/grimhollow)
# The manual is written at install time, when the prefix is known.
install(CODE "set(GRIM_MANUAL \"${CMAKE_CURRENT_LIST_DIR}/grimhollow.6.in\")
              set(GRIM_DOC_DIR \"${GRIM_DOC_DIR}\")
              set(GRIM_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
              set(GRIM_MANDIR \"${CMAKE_INSTALL_MANDIR}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_manual.cmake)

include(CPack)
