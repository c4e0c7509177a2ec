# One interface target carries the project's compile flags; every target links it.
add_library(quorvex_flags INTERFACE)
target_compile_options(quorvex_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wold-style-cast)
# No fused multiply-add contracted behind the code's back: arm64 has one and amd64's baseline
# has none, and the figures must be the same bits on both.
target_compile_options(quorvex_flags INTERFACE -ffp-contract=off)
target_compile_definitions(quorvex_flags INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_KEYWORDS
    QT_NO_URL_CAST_FROM_STRING)
if(QUORVEX_WERROR)
    target_compile_options(quorvex_flags INTERFACE -Werror)
endif()
if(QUORVEX_SANITIZE)
    target_compile_options(quorvex_flags INTERFACE
        -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_link_options(quorvex_flags INTERFACE
        -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
endif()

if(EMSCRIPTEN)
    # WebAssembly under node: C++ exceptions caught (emscripten ignores them by default),
    # memory that grows with the tables, the exit status passed on, and the module compiled
    # as it loads (node's fetch cannot read the file that emscripten 3.1.6 asks it for).
    target_compile_options(quorvex_flags INTERFACE -fexceptions)
    target_link_options(quorvex_flags INTERFACE -fexceptions -sALLOW_MEMORY_GROWTH=1
                        -sEXIT_RUNTIME=1 -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0)
    return()
endif()

# Hardening for every program built here, as Debian builds its packages: position-independent
# executables, read-only relocations bound at start, stack protector, checked string functions.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set_property(TARGET quorvex_flags PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)
target_compile_options(quorvex_flags INTERFACE -fstack-protector-strong)
target_link_options(quorvex_flags INTERFACE LINKER:-z,relro LINKER:-z,now)
if(NOT QUORVEX_SANITIZE)
    # Checked functions need an optimised build; the sanitizers check these calls themselves.
    target_compile_options(quorvex_flags INTERFACE
        "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
