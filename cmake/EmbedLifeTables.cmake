# SPDX-License-Identifier: MIT
# Run as a build step: cmake -DDATA=... -DCHECKSUM=... -DOUTPUT=... -P EmbedLifeTables.cmake
#
# Turns engine/data/life_tables.txt into rows of a C++ array, once its SHA-256 is the one
# engine/data/life_tables.sha256 records. A copy that is missing or damaged stops the build here:
# the program has no other source for its rates, and wrong rates would give wrong figures without
# a word. The rows' order and count are checked again by the compiler (engine/life_tables.cpp).

foreach(name IN ITEMS DATA CHECKSUM OUTPUT)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "EmbedLifeTables.cmake needs -D${name}=...")
    endif()
endforeach()
file(REMOVE "${OUTPUT}")

foreach(path IN ITEMS "${DATA}" "${CHECKSUM}")
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "${path} is missing: the life tables cannot be built in")
    endif()
endforeach()
file(STRINGS "${CHECKSUM}" recorded LIMIT_COUNT 1)
if(NOT recorded MATCHES "^([0-9a-f]+)  life_tables.txt$")
    message(FATAL_ERROR "${CHECKSUM} does not hold a SHA-256 of life_tables.txt")
endif()
set(expected "${CMAKE_MATCH_1}")
file(SHA256 "${DATA}" actual)
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${DATA} has SHA-256 ${actual}, not ${expected} as ${CHECKSUM} records: "
        "the copy is damaged; tools/make-life-tables makes it again from the source tables")
endif()

# "M 1900 0 145957 38140 ..." becomes {'M', 1900, 0, {145957,38140,...}},
file(READ "${DATA}" text)
string(REGEX REPLACE "#[^\n]*\n" "" text "${text}")
string(REPLACE " " "," text "${text}")
string(REGEX REPLACE "([MF]),([0-9]+),([0-9]+),([0-9,]+)\n" "{'\\1', \\2, \\3, {\\4}},\n" text
    "${text}")
file(WRITE "${OUTPUT}.part" "// Made from engine/data/life_tables.txt by cmake/EmbedLifeTables.cmake.\n${text}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
