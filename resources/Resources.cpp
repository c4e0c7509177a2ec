// The resource library's only source: CMake builds no static library without one. The pictures
// themselves are compiled by qt_add_resources into object libraries that reach every program
// linking quorvex_resources, so that the linker can never drop them as unreferenced.
