# The layer check's own rows: it runs cmake/LayerCheck.cmake over a small tree per row and
# checks that a clean tree passes and that each kind of breach fails with its message.
#
# The tree: plat (bottom), sub on plat, web (the web engine library) on plat, two sibling
# windows win1 (on sub and web) and win2 (on sub), an undeclared program bench linking sub,
# and an INTERFACE library iface passing on plat.
#
# Usage: cmake -DCHECK=<LayerCheck.cmake> -DWORK=<scratch folder> -P LayerCheckRows.cmake

cmake_policy(VERSION 3.25)
set(_failures "")

# _row(<name> <expected text or "">  [ADD <file> <line>]... [SET <manifest line>]...)
# A manifest line writes its lists with "," (a ";" would split the argument).
function(_row name expect)
    cmake_parse_arguments(ARG "" "" "ADD;SET" ${ARGN})
    set(root ${WORK}/${name})
    file(REMOVE_RECURSE ${root})
    set(_man "set(LAYERS \"plat;sub;web;win1;win2\")\n")
    string(APPEND _man "set(ON_plat \"\")\nset(ON_sub \"plat\")\nset(ON_web \"plat\")\n")
    string(APPEND _man "set(ON_win1 \"sub;web\")\nset(ON_win2 \"sub\")\nset(WEBVIEW \"web\")\n")
    set(_targets "")
    foreach(_lib plat sub web win1 win2)
        file(WRITE ${root}/${_lib}/${_lib}.h "#pragma once\n")
        file(WRITE ${root}/${_lib}/${_lib}.cpp "#include \"${_lib}.h\"\n#include <QString>\n")
        string(APPEND _man "set(TYPE_${_lib} \"STATIC_LIBRARY\")\nset(DIR_${_lib} \"${root}/${_lib}\")\n")
        string(APPEND _man "set(SRC_${_lib} \"${root}/${_lib}/${_lib}.cpp;${root}/${_lib}/${_lib}.h\")\n")
        list(APPEND _targets ${_lib})
    endforeach()
    file(APPEND ${root}/sub/sub.cpp "#include \"plat.h\"\n")
    file(APPEND ${root}/win1/win1.cpp "#include \"sub.h\"\n#include <web.h>\n")
    file(APPEND ${root}/win2/win2.cpp "#include \"sub.h\"\n#include \"plat.h\"\n")
    file(WRITE ${root}/bench/bench.cpp "#include \"sub.h\"\n")
    string(APPEND _man "set(LINKS_plat \"Qt6::Core\")\nset(LINKS_sub \"plat\")\n")
    string(APPEND _man "set(LINKS_web \"plat;dl\")\nset(LINKS_win1 \"sub;web;iface\")\n")
    string(APPEND _man "set(LINKS_win2 \"sub;\$<LINK_ONLY:plat>\")\n")
    string(APPEND _man "set(TYPE_bench \"EXECUTABLE\")\nset(DIR_bench \"${root}/bench\")\n")
    string(APPEND _man "set(SRC_bench \"${root}/bench/bench.cpp\")\nset(LINKS_bench \"sub\")\n")
    string(APPEND _man "set(TYPE_iface \"INTERFACE_LIBRARY\")\nset(DIR_iface \"${root}\")\n")
    string(APPEND _man "set(SRC_iface \"\")\nset(LINKS_iface \"plat\")\n")
    string(APPEND _man "set(TARGETS \"${_targets};bench;iface\")\n")
    # The row's change: lines added to sources, manifest lines that override the above.
    set(_add ${ARG_ADD})
    while(_add)
        list(POP_FRONT _add _file _line)
        file(APPEND ${root}/${_file} "${_line}\n")
    endwhile()
    foreach(_s ${ARG_SET})
        string(REPLACE "," ";" _s "${_s}")
        string(APPEND _man "${_s}\n")
    endforeach()
    file(WRITE ${root}/manifest.cmake "${_man}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${root}/manifest.cmake
        -DSOURCE_ROOT=${root} -DBINARY_ROOT=${root}/build -P ${CHECK}
        RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
    set(_all "${_out}${_err}")
    string(REGEX REPLACE "[ \n]+" " " _flat "${_all}")
    if(expect STREQUAL "")
        if(NOT _rc EQUAL 0)
            string(APPEND _failures "row ${name}: the clean tree failed:\n${_all}\n")
        endif()
    elseif(_rc EQUAL 0)
        string(APPEND _failures "row ${name}: passed, expected a failure with \"${expect}\"\n")
    else()
        string(FIND "${_flat}" "${expect}" _at)
        if(_at EQUAL -1)
            string(APPEND _failures "row ${name}: failed without \"${expect}\":\n${_all}\n")
        endif()
    endif()
    set(_failures "${_failures}" PARENT_SCOPE)
endfunction()

_row(clean "")
_row(quoted_include_up "sub: sub/sub.cpp includes win1.h of win1, which it does not build on"
    ADD sub/sub.cpp "#include \"win1.h\"")
_row(angle_include_up "sub: sub/sub.cpp includes win1.h of win1"
    ADD sub/sub.cpp "#include <win1.h>")
_row(path_include_up "sub: sub/sub.cpp includes win1/win1.h of win1"
    ADD sub/sub.cpp "#include <win1/win1.h>")
_row(sibling_include "win2: win2/win2.cpp includes win1.h of win1"
    ADD win2/win2.cpp "#include \"win1.h\"")
_row(sibling_link "win2 links win1, which it does not build on"
    SET "set(LINKS_win2 \"sub,win1\")")
_row(link_up "sub links win2, which it does not build on"
    SET "set(LINKS_sub \"plat,win2\")")
_row(web_header_in_sibling "win2: win2/win2.cpp includes web.h of web"
    ADD win2/win2.cpp "#include \"web.h\"")
_row(web_header_in_undeclared "bench: bench/bench.cpp includes web.h of web"
    ADD bench/bench.cpp "#include <web.h>")
_row(web_link_by_undeclared "bench links web; only the layers built on it may"
    SET "set(LINKS_bench \"sub,web\")")
_row(link_through_interface "sub links win1 (through the INTERFACE library iface)"
    SET "set(LINKS_iface \"plat,win1\")" "set(LINKS_sub \"plat,iface\")")
_row(undeclared_static_library "stray: a static library not declared"
    SET "set(TYPE_stray \"STATIC_LIBRARY\")" "set(DIR_stray \"${WORK}/undeclared_static_library/plat\")"
        "set(SRC_stray \"\")" "set(LINKS_stray \"\")" "set(TARGETS \"plat,sub,web,win1,win2,bench,iface,stray\")")
_row(source_of_another_folder "sub (${WORK}/source_of_another_folder/sub) compiles a source of another folder"
    SET "set(SRC_sub \"${WORK}/source_of_another_folder/sub/sub.cpp,${WORK}/source_of_another_folder/plat/plat.cpp\")")
_row(undeclared_dependency "sub builds on nowhere, which is not declared as a layer"
    SET "set(ON_sub \"plat,nowhere\")")

if(_failures)
    message(FATAL_ERROR "Layer check rows:\n${_failures}")
endif()
message(STATUS "Layer check rows: the clean tree passes and every breach fails.")
