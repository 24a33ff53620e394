# A test or benchmark that starts the real zcu_gui and the controller
# simulator as processes of their own: the support headers that run them,
# where both executables are, and both built first.
function(zcu_use_panel_processes target)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
    target_compile_definitions(${target} PRIVATE
        ZCU_GUI_EXECUTABLE="$<TARGET_FILE:zcu_gui>"
        ZCU_CORE_SIM="$<TARGET_FILE:zcu_core_sim>")
    add_dependencies(${target} zcu_gui zcu_core_sim)
endfunction()
