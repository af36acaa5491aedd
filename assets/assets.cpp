// SPDX-License-Identifier: MIT
// morrowmark_assets carries only Qt resources (see pictures.qrc); a static library needs at
// least one source file of its own, and this is it.
namespace morrowmark::assets {
[[maybe_unused]] constexpr int kResourceLibrary = 0;
}
