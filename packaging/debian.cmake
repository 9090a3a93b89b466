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

# The hardening that Debian's own builds add.
target_compile_definitions(grimhollow_lib PRIVATE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
target_link_options(grimhollow PRIVATE -Wl,-z,relro,-z,now)

# Debian wants its documentation compressed, without time stamps.
set(GRIM_DOC_DIR ${CMAKE_BINARY_DIR}/packaging)
add_custom_command(
    OUTPUT ${GRIM_DOC_DIR}/changelog.gz ${GRIM_DOC_DIR}/grimhollow.6.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GRIM_DOC_DIR}
    COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > ${GRIM_DOC_DIR}/changelog.gz
    COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/grimhollow.6 > ${GRIM_DOC_DIR}/grimhollow.6.gz
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog ${CMAKE_CURRENT_LIST_DIR}/grimhollow.6)
add_custom_target(package_docs ALL DEPENDS ${GRIM_DOC_DIR}/changelog.gz ${GRIM_DOC_DIR}/grimhollow.6.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${GRIM_DOC_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/grimhollow)
install(FILES ${GRIM_DOC_DIR}/grimhollow.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

include(CPack)
