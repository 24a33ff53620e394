# The menus of the screens library, in a real main window.
zcu_add_test(tst_menus SOURCES tst_menus.cpp ../support/storefixture.h LIBRARIES zcu_screens zcu_resources)
target_include_directories(tst_menus PRIVATE ../support)

# The protection settings screens, offscreen, with screenshots for review.
zcu_add_test(tst_protectionscreens SOURCES tst_protectionscreens.cpp formrows.h ../support/language.h ../support/screenshot.h
             ../support/storefixture.h LIBRARIES zcu_screens zcu_resources)
target_include_directories(tst_protectionscreens PRIVATE ../support)
target_compile_definitions(tst_protectionscreens PRIVATE ZCU_FONTS_DIR="${ZCU_BIN_DIR}/fonts")
add_dependencies(tst_protectionscreens zcu_fonts)
set_tests_properties(tst_protectionscreens PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR})

# Every menu entry from the main menu down, with the forms it reaches.
zcu_add_test(tst_menuwalk SOURCES tst_menuwalk.cpp formrows.h ../support/storefixture.h
             LIBRARIES zcu_screens zcu_resources)
target_include_directories(tst_menuwalk PRIVATE ../support)

# The start-mode and technological-mode screens with their menus, offscreen,
# with screenshots for review.
zcu_add_test(tst_modescreens SOURCES tst_modescreens.cpp formrows.h ../support/language.h ../support/screenshot.h
             ../support/storefixture.h LIBRARIES zcu_screens zcu_resources)
target_include_directories(tst_modescreens PRIVATE ../support)
target_compile_definitions(tst_modescreens PRIVATE ZCU_FONTS_DIR="${ZCU_BIN_DIR}/fonts")
add_dependencies(tst_modescreens zcu_fonts)
set_tests_properties(tst_modescreens PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR})

# The configurations screens and the settings wizard, offscreen in a real
# main window, with screenshots for review.
zcu_add_test(tst_configurations SOURCES tst_configurations.cpp formrows.h ../support/language.h
             ../support/screenshot.h ../support/storefixture.h LIBRARIES zcu_screens zcu_resources)
target_include_directories(tst_configurations PRIVATE ../support)
target_compile_definitions(tst_configurations PRIVATE ZCU_FONTS_DIR="${ZCU_BIN_DIR}/fonts")
add_dependencies(tst_configurations zcu_fonts)
set_tests_properties(tst_configurations PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
