# Writes a binary file's bytes as a C++ header with one array:
#   cmake -DINPUT=file.bin -DOUTPUT=file.h -DNAME=kName -P EmbedBytes.cmake
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Lines of 16 bytes, for a readable file.
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}.part "// Made by the build from ${INPUT}: do not edit.\n"
    "#pragma once\n\n#include <array>\n#include <cstdint>\n\n"
    "inline constexpr std::array<std::uint8_t, ${size}> ${NAME} = {\n    ${bytes}\n};\n")
file(RENAME ${OUTPUT}.part ${OUTPUT})
