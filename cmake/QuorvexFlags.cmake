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
