# Run by CPack on its staging folder before it builds the package, to finish the files as
# Debian's own tools (dh_strip, dh_compress) would.
find_program(QUORVEX_GZIP gzip REQUIRED)

# The programs are stripped already; drop the sections that only name the compiler too.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
    execute_process(
        COMMAND "${CPACK_QUORVEX_STRIP}" --remove-section=.comment --remove-section=.note
                "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Man pages and the changelog, compressed at the best level and without a time stamp.
file(GLOB_RECURSE to_compress
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man*/*.[1-9]"
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/changelog")
foreach(file IN LISTS to_compress)
    execute_process(COMMAND "${QUORVEX_GZIP}" -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
