# The Windows release: a GUI program (no console window) with its icon, and the folder a player
# unzips, made by the target windows_release: the program, the Qt and MinGW runtime libraries it
# loads, the platform and style plugins, the sprites and a README.
set_target_properties(grimhollow PROPERTIES WIN32_EXECUTABLE ON)

# The icon Explorer and the taskbar show, packed from the committed pictures; the 256-pixel one
# stays a PNG, as Windows reads it since Vista, where a bitmap would take 270 KB.
set(GRIM_ICON_SIZES 16 32 48)
list(TRANSFORM GRIM_ICON_SIZES REPLACE "(.+)" "${CMAKE_SOURCE_DIR}/data/icons/hicolor/\\1x\\1/apps/grimhollow.png"
     OUTPUT_VARIABLE GRIM_ICON_PICTURES)
set(GRIM_ICON_LARGE ${CMAKE_SOURCE_DIR}/data/icons/hicolor/256x256/apps/grimhollow.png)
set(GRIM_ICON ${CMAKE_BINARY_DIR}/grimhollow.ico)
add_custom_command(OUTPUT ${GRIM_ICON}
    COMMAND icotool --create --output=${GRIM_ICON} ${GRIM_ICON_PICTURES} --raw=${GRIM_ICON_LARGE}
    DEPENDS ${GRIM_ICON_PICTURES} ${GRIM_ICON_LARGE})

# The version resource and the manifest beside the icon.
string(REPLACE "." "," GRIM_VERSION_COMMAS "${PROJECT_VERSION},0")
set(GRIM_FILE_VERSION "${PROJECT_VERSION}.0")
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/copyright GRIM_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
set(GRIM_MANIFEST ${CMAKE_BINARY_DIR}/grimhollow.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/grimhollow.manifest ${GRIM_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/grimhollow.rc ${CMAKE_BINARY_DIR}/grimhollow.rc @ONLY)
target_sources(grimhollow PRIVATE ${CMAKE_BINARY_DIR}/grimhollow.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/grimhollow.rc PROPERTIES
    OBJECT_DEPENDS "${GRIM_ICON};${GRIM_MANIFEST}")

# The README as Notepad reads it on every Windows: UTF-8 with a byte-order mark, CRLF line ends.
string(ASCII 239 187 191 GRIM_BOM)
file(READ ${CMAKE_CURRENT_LIST_DIR}/windows/README.txt GRIM_README)
set(GRIM_WINDOWS_README ${CMAKE_BINARY_DIR}/README.txt)
file(CONFIGURE OUTPUT ${GRIM_WINDOWS_README} CONTENT "${GRIM_BOM}${GRIM_README}" @ONLY
     NEWLINE_STYLE CRLF)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/windows/README.txt)

# The Qt built for the release has no zstd: rcc must not compress the pictures with it.
set_property(TARGET grimhollow_game APPEND PROPERTY AUTORCC_OPTIONS --no-zstd)

# The hardening MinGW's linker offers: addresses randomised over the whole 64-bit space, data
# never executed.
foreach(library grimhollow_vcl grimhollow_game)
    target_compile_definitions(${library} PRIVATE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endforeach()
target_link_options(grimhollow PRIVATE -Wl,--dynamicbase,--high-entropy-va,--nxcompat)

# The MinGW runtime the program and Qt are linked against.
set(GRIM_MINGW_RUNTIME)
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(path ${path} REALPATH)
    list(APPEND GRIM_MINGW_RUNTIME ${path})
endforeach()

set(GRIM_RELEASE Grimhollow-${PROJECT_VERSION}-windows-x86_64)
set(GRIM_RELEASE_DIR ${CMAKE_BINARY_DIR}/${GRIM_RELEASE})
set(GRIM_RELEASE_ZIP ${CMAKE_BINARY_DIR}/${GRIM_RELEASE}.zip)
set(release_libraries grimhollow Qt6::Core Qt6::Gui Qt6::Widgets)
set(release_files ${GRIM_MINGW_RUNTIME})
set(release_names)
foreach(target ${release_libraries})
    list(APPEND release_files $<TARGET_FILE:${target}>)
    list(APPEND release_names $<TARGET_FILE_NAME:${target}>)
endforeach()
foreach(path ${GRIM_MINGW_RUNTIME})
    get_filename_component(name ${path} NAME)
    list(APPEND release_names ${name})
endforeach()
list(APPEND release_names platforms/$<TARGET_FILE_NAME:Qt6::QWindowsIntegrationPlugin>
     styles/$<TARGET_FILE_NAME:Qt6::QWindowsVistaStylePlugin>)
add_custom_command(OUTPUT ${GRIM_RELEASE_ZIP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${GRIM_RELEASE_DIR} ${GRIM_RELEASE_ZIP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GRIM_RELEASE_DIR}/platforms ${GRIM_RELEASE_DIR}/styles
    COMMAND ${CMAKE_COMMAND} -E copy ${release_files} ${GRIM_RELEASE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> ${GRIM_RELEASE_DIR}/platforms
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> ${GRIM_RELEASE_DIR}/styles
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/player ${GRIM_RELEASE_DIR}/data/player
    COMMAND ${CMAKE_COMMAND} -E copy ${GRIM_WINDOWS_README} ${GRIM_RELEASE_DIR}
    COMMAND ${CMAKE_COMMAND} -E chdir ${GRIM_RELEASE_DIR} ${CMAKE_STRIP} --strip-unneeded ${release_names}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${GRIM_RELEASE_ZIP} --format=zip ${GRIM_RELEASE}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS grimhollow ${PLAYER_SPRITES} ${GRIM_WINDOWS_README}
    VERBATIM)
add_custom_target(windows_release ALL DEPENDS ${GRIM_RELEASE_ZIP})
