# add_layer(<folder> <libraries>...) makes a library of a folder. Its headers are offered through a directory
# that holds nothing else, so a target can include only from the layers it links.
function(add_layer folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(headers ${CMAKE_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${headers}/${folder} SYMBOLIC)

    if(sources)
        add_library(${folder} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${folder} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${folder} ${scope} ${headers})
    target_link_libraries(${folder} ${scope} ${ARGN})
endfunction()
