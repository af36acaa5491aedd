# SPDX-License-Identifier: MIT
# The one warning set for every target of ours, on Linux and in the Windows cross-build alike:
# link `morrowmark_warnings` privately. MORROWMARK_WERROR turns the warnings into errors.
include_guard(GLOBAL)

add_library(morrowmark_warnings INTERFACE)
if(MSVC)
    target_compile_options(morrowmark_warnings INTERFACE /W4 $<$<BOOL:${MORROWMARK_WERROR}>:/WX>)
else()
    target_compile_options(morrowmark_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
        -Wnon-virtual-dtor -Woverloaded-virtual
        $<$<BOOL:${MORROWMARK_WERROR}>:-Werror>)
endif()
