# Source revision of the build: the git commit at configure time, re-read
# whenever HEAD moves. Without a git checkout a zero revision is used.
find_package(Git QUIET)
set(ZCU_REVISION "0000000000000000000000000000000000000000")
if(GIT_FOUND AND EXISTS ${CMAKE_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse HEAD
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE git_revision
                    OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_result
                    ERROR_QUIET)
    if(git_result EQUAL 0 AND git_revision MATCHES "^[0-9a-f]+$")
        set(ZCU_REVISION ${git_revision})
    endif()
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --git-dir
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    get_filename_component(git_dir ${git_dir} ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/HEAD)
    if(EXISTS ${git_dir}/logs/HEAD)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
    endif()
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/buildinfo.h.in ${CMAKE_BINARY_DIR}/generated/buildinfo.h @ONLY)
