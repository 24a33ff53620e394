# The menus of the screens library, in a real main window.
zcu_add_test(tst_menus SOURCES tst_menus.cpp ../support/storefixture.h LIBRARIES zcu_screens zcu_resources)
target_include_directories(tst_menus PRIVATE ../support)
