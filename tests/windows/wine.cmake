# Included by tests/CMakeLists.txt in a Windows build, after the offscreen tests are added.
# Under wine: every offscreen test program runs through tools/windows/wine-run.sh (the build's
# emulator) in one wine prefix, with the Qt and MinGW libraries on its path.
get_property(offscreen_tests DIRECTORY PROPERTY TESTS)
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
set(wine_path ${qt_bin})
foreach(library ${GRIM_MINGW_RUNTIME})
    get_filename_component(folder ${library} DIRECTORY)
    list(APPEND wine_path ${folder})
endforeach()
list(REMOVE_DUPLICATES wine_path)
string(REPLACE ";" ":" wine_path "${wine_path}")
set_property(TEST ${offscreen_tests} APPEND PROPERTY ENVIRONMENT
    GRIM_WINE_PREFIX=${CMAKE_BINARY_DIR}/wine-prefix GRIM_WINE_PATH=${wine_path})

# The captions as GDI draws them with Windows' fonts, on the windows platform, which needs a display.
add_test(NAME wine_captions_whole
    COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${CMAKE_SOURCE_DIR}/tools/windows/wine-run.sh
            $<TARGET_FILE:tst_captions_whole>)
set_tests_properties(wine_captions_whole PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=windows;GRIM_WINE_PREFIX=${CMAKE_BINARY_DIR}/wine-prefix-windows;GRIM_WINE_PATH=${wine_path}"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    TIMEOUT 300)

# The release zip as a player gets it, on Xvfb with real clicks (xdotool).
add_test(NAME wine_release_smoke
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/wine_smoke.sh ${GRIM_RELEASE_ZIP}
            ${CMAKE_BINARY_DIR}/wine-prefix-release ${CMAKE_BINARY_DIR}/screenshots)
# The longest test under wine: started first when the tests run side by side.
set_tests_properties(wine_release_smoke PROPERTIES TIMEOUT 300 COST 50)
