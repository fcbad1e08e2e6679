# Packs assets/ and the installed flags into one Qt resource file, which AssetPack.cpp embeds.

set(KITCHEN_FLAGS_DIR /usr/share/iso-flags-svg/country-4x3 CACHE PATH "Where the flag pictures are installed")
set(flags us dk de gb es ar mx fr it pl hu nl no br pt ru se fi tr my cn jp kr th in)

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
     ${PROJECT_SOURCE_DIR}/assets/*.svg ${PROJECT_SOURCE_DIR}/assets/*.ogg ${PROJECT_SOURCE_DIR}/assets/*.txt)

macro(pack name file)
    string(APPEND entries "<file alias=\"${name}\">${file}</file>\n")
    list(APPEND files "${file}")
endmacro()

foreach(name IN LISTS names)
    pack("${name}" "${PROJECT_SOURCE_DIR}/assets/${name}")
endforeach()
foreach(flag IN LISTS flags)
    pack(art/flags/${flag}.svg ${KITCHEN_FLAGS_DIR}/${flag}.svg)
endforeach()

set(list ${CMAKE_BINARY_DIR}/assets.qrc)
set(pack ${CMAKE_BINARY_DIR}/assets.rcc)
file(CONFIGURE OUTPUT ${list} CONTENT "<RCC><qresource prefix=\"/assets\">\n${entries}</qresource></RCC>\n")
add_custom_command(OUTPUT ${pack} DEPENDS ${list} ${files}
                   COMMAND Qt6::rcc --binary --no-compress ${list} -o ${pack})

# A compiler cache cannot see into the pack, so the file that embeds it is compiled without one.
add_library(asset_pack OBJECT ${CMAKE_CURRENT_LIST_DIR}/AssetPack.cpp ${pack})
set_target_properties(asset_pack PROPERTIES CXX_COMPILER_LAUNCHER "")
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/AssetPack.cpp PROPERTIES
                            OBJECT_DEPENDS ${pack} COMPILE_DEFINITIONS ASSET_PACK="${pack}")
