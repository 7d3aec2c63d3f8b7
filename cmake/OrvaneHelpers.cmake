# Helpers shared by the folder builds.

# orvane_library(<target> LINKS <libs...>)
# A static library of the folder's sources: every .cpp and .h directly in the folder (main.cpp
# excluded: it belongs to an executable). Each library has a folder of its own, which is also
# its include directory; globbing keeps each library's file list in one place: its folder.
function(orvane_library target)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
    if(NOT _src)
        # A folder whose subsystem has no sources yet still offers its library.
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp "// no sources yet\n")
        set(_src ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    endif()
    add_library(${target} STATIC ${_src})
    # Re-run moc when the file list changes: an incremental build would otherwise miss a header
    # added to the folder (the autogen step tracks only the files it saw before).
    string(JOIN "\n" _list ${_src})
    set(_listFile ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    set(_old "")
    if(EXISTS ${_listFile})
        file(READ ${_listFile} _old)
    endif()
    if(NOT _old STREQUAL _list)
        file(WRITE ${_listFile} "${_list}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    # A library offers its own folder's headers only: a library sees the headers of the
    # libraries it links and no others (the layer check verifies what it includes).
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# orvane_tests(LINKS <libs...> [WINDOW_LINKS <libs...>])
# Every tests/tst_<unit>.cpp of the folder becomes one QtTest executable registered with
# ctest under the offscreen platform. Tests find the build's program folder and the source
# tree through the environment; each test makes its own temporary program folder from them.
# A test that starts the HTML editor's main window (it includes tmainform.h) also links the
# WINDOW_LINKS: a subsystem's tests of how its tools sit in the window, while the library
# itself never links the window.
function(orvane_tests)
    cmake_parse_arguments(ARG "" "" "LINKS;WINDOW_LINKS" ${ARGN})
    file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_*.cpp)
    file(GLOB _helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
    foreach(_t ${_tests})
        get_filename_component(_name ${_t} NAME_WE)
        add_executable(${_name} ${_t} ${_helpers})
        target_link_libraries(${_name} PRIVATE ${ARG_LINKS} orvane_testsupport orvane_rowwatchdog Qt6::Test)
        # Tests may reach the shared test helpers of other folders by path (core/tests/...).
        target_include_directories(${_name} PRIVATE ${CMAKE_SOURCE_DIR})
        if(ARG_WINDOW_LINKS)
            file(STRINGS ${_t} _window REGEX "^#include \"tmainform\\.h\"")
            if(_window)
                target_link_libraries(${_name} PRIVATE ${ARG_WINDOW_LINKS})
            endif()
        endif()
        target_compile_definitions(${_name} PRIVATE
            ORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
            ORVANE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
            ORVANE_BUILD_APP_DIR="${ORVANE_APP_DIR}")
        # A test function, and each row of a data-driven one, has tens of seconds, not
        # QtTest's own five minutes: one that waits for something that never comes fails
        # soon, and names itself (platform/testsupport/rowwatchdog.cpp; QtTest's own limit
        # measures rows together and stays only as a backstop below ctest's). A test file
        # whose functions need longer says so, with the reason, in a line of its own:
        #   // Function timeout: <seconds> s: <why>
        # (Read when the build is configured: a change of the test file configures again.)
        set(_seconds 60)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_t})
        file(STRINGS ${_t} _longer REGEX "^// Function timeout: [0-9]+ s: ")
        if(_longer)
            string(REGEX REPLACE "^// Function timeout: ([0-9]+) s: .*" "\\1" _seconds "${_longer}")
        endif()
        math(EXPR _ms "${_seconds} * 1000")
        add_test(NAME ${_name} COMMAND ${_name})
        set_tests_properties(${_name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;ORVANE_TEST_ROW_TIMEOUT=${_ms};QTEST_FUNCTION_TIMEOUT=570000"
            TIMEOUT 600)
    endforeach()
endfunction()

# orvane_executable(<target> <main source> LINKS <libs...> INTERNAL_NAME <name> DESCRIPTION <text>)
# A program placed in the program folder, carrying its version block.
function(orvane_executable target main)
    cmake_parse_arguments(ARG "" "INTERNAL_NAME;DESCRIPTION" "LINKS" ${ARGN})
    set(ORVANE_INTERNAL_NAME ${ARG_INTERNAL_NAME})
    set(ORVANE_FILE_DESCRIPTION ${ARG_DESCRIPTION})
    # The version record's file date: the day the build was configured (SOURCE_DATE_EPOCH
    # wins), as 100-ns intervals since 1601, split into its high and low 32 bits.
    string(TIMESTAMP _epoch "%s" UTC)
    math(EXPR _filetime "(${_epoch} / 86400 * 86400 + 11644473600) * 10000000")
    math(EXPR ORVANE_FILE_DATE_MS "${_filetime} >> 32")
    math(EXPR ORVANE_FILE_DATE_LS "${_filetime} & 4294967295")
    configure_file(${CMAKE_SOURCE_DIR}/platform/versionblock.cpp.in
                   ${CMAKE_CURRENT_BINARY_DIR}/${target}_versionblock.cpp @ONLY)
    add_executable(${target} ${main} ${CMAKE_CURRENT_BINARY_DIR}/${target}_versionblock.cpp)
    target_link_libraries(${target} PRIVATE ${ARG_LINKS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORVANE_APP_DIR})
endfunction()

# orvane_module(<target> <sources...> LINKS <libs...>)
# A module the programs load with dlopen from the program folder: named <target>.so, placed
# there, with every symbol hidden except the entry points the module exports itself (the
# symbols of the static libraries it links stay local too).
function(orvane_module target)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    add_library(${target} MODULE ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
    if(NOT ORVANE_FUZZ)
        # A fuzzing build leaves the sanitizers' symbols to the executable that loads the module.
        target_link_options(${target} PRIVATE -Wl,--no-undefined)
    endif()
    set_target_properties(${target} PROPERTIES
        PREFIX ""
        OUTPUT_NAME ${target}
        LIBRARY_OUTPUT_DIRECTORY ${ORVANE_APP_DIR}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        AUTOMOC OFF)
endfunction()
