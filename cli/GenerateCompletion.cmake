# Writes a shell's completion script by running the built quorvex-cli:
# cmake -DCLI=path -DSHELL_NAME=bash -DOUTPUT=file [-DEMULATOR=word|word...] -P GenerateCompletion.cmake
string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(COMMAND ${emulator} "${CLI}" completion "${SHELL_NAME}"
    OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "quorvex-cli completion ${SHELL_NAME} failed: ${result}")
endif()
