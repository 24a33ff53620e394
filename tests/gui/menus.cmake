# The menus of the screens library, in a real main window.
zcu_add_test(tst_menus SOURCES tst_menus.cpp ../support/storefixture.h LIBRARIES zcu_screens zcu_resources)
target_include_directories(tst_menus PRIVATE ../support)

# Every menu entry from the main menu down, with the forms it reaches.
zcu_add_test(tst_menuwalk SOURCES tst_menuwalk.cpp ../support/formrows.h ../support/language.h ../support/screentest.h
             ../support/storefixture.h LIBRARIES zcu_screens zcu_eventlog zcu_resources)
target_include_directories(tst_menuwalk PRIVATE ../support)
target_compile_definitions(tst_menuwalk PRIVATE ZCU_FONTS_DIR="${ZCU_BIN_DIR}/fonts")
add_dependencies(tst_menuwalk zcu_fonts)

# The settings screens in a real main window, offscreen, with screenshots for
# review: the protections, the start and technological modes with their
# menus, the configurations and the settings wizard, the drive's screens.
foreach(settings_test tst_protectionscreens tst_modescreens tst_configurations tst_dhsscreens tst_vsdscreens)
    zcu_add_test(${settings_test} SOURCES ${settings_test}.cpp ../support/dialogwatch.h ../support/formrows.h
                 ../support/rebuildrunner.h ../support/language.h ../support/screenshot.h ../support/screentest.h ../support/storefixture.h
                 LIBRARIES zcu_screens zcu_resources)
    target_include_directories(${settings_test} PRIVATE ../support)
    target_compile_definitions(${settings_test} PRIVATE ZCU_FONTS_DIR="${ZCU_BIN_DIR}/fonts")
    add_dependencies(${settings_test} zcu_fonts)
    set_tests_properties(${settings_test} PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endforeach()
