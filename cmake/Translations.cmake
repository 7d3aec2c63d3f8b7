# The English language modules of both programs, built by lrelease from the translation
# sources that each library folder keeps beside its code (<folder>/<folder>.ENU.ts; the script
# scripts/update-translations.sh brings them up to date with the code). A module holds the
# texts of every library its program links, and is named as the language menu finds it: the
# program's path + "." + the language code.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

function(orvane_language_module program code)
    set(_ts "")
    foreach(_folder ${ARGN})
        list(APPEND _ts ${CMAKE_SOURCE_DIR}/${_folder}/${_folder}.${code}.ts)
    endforeach()
    set(_module ${ORVANE_APP_DIR}/${program}.${code})
    add_custom_command(OUTPUT ${_module}
        COMMAND Qt6::lrelease -silent ${_ts} -qm ${_module}
        DEPENDS ${_ts}
        COMMENT "Language module ${program}.${code}"
        VERBATIM)
    add_custom_target(${program}_${code} ALL DEPENDS ${_module})
endfunction()

orvane_language_module(orvane ENU platform spell common core authoring ftp)
orvane_language_module(orvlumo ENU platform spell common lumo)
