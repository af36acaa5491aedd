// SPDX-License-Identifier: MIT
// morrowmark_translations carries only Qt resources, the .qm files made from the .ts files
// beside this one; a static library needs at least one source file of its own, and this is it.
namespace morrowmark::translations {
[[maybe_unused]] constexpr int kResourceLibrary = 0;
}
