# quorvex_test_locales(TARGET FOLDER NAME:CHARMAP...): locales generated into FOLDER (for
# LOCPATH) by TARGET, so that a test runs under separators the machine may not have
# installed.
find_program(QUORVEX_LOCALEDEF localedef REQUIRED)
function(quorvex_test_locales target folder)
    set(outputs)
    foreach(locale ${ARGN})
        string(REPLACE ":" ";" parts ${locale})
        list(GET parts 0 name)
        list(GET parts 1 charmap)
        set(output ${folder}/${name}.${charmap}/LC_NUMERIC)
        add_custom_command(
            OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${QUORVEX_LOCALEDEF} -c -i ${name} -f ${charmap} ${folder}/${name}.${charmap}
            COMMENT "Generating the ${name}.${charmap} locale for the tests"
            VERBATIM)
        list(APPEND outputs ${output})
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
