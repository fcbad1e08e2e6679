# Writes the server's sample files as the rows of a table, which server/Samples.cpp includes.

set(samples ${PROJECT_SOURCE_DIR}/tools/server/samples)
file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${samples} ${samples}/*)

foreach(name IN LISTS names)
    file(READ ${samples}/${name} bytes HEX)
    string(REGEX REPLACE ".." "\\\\x\\0" bytes "${bytes}")
    string(APPEND rows "{\"${name}\", \"${bytes}\"s},\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${samples}/${name})
endforeach()

file(CONFIGURE OUTPUT samples/samples.inc CONTENT "${rows}" @ONLY)
target_include_directories(server PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/samples)
