# One interface target carries the project's compile flags; every target links it.
add_library(quorvex_flags INTERFACE)
target_compile_options(quorvex_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wold-style-cast)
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
