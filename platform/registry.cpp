// SPDX-License-Identifier: MIT
#include "platform/registry.h"

#include <utility>

namespace platform {
namespace {
// Keeps one shared Registry, created on first use; replacing it hands the old one to the caller,
// who then decides how long earlier references stay valid.
std::unique_ptr<Registry>& current() {
    static std::unique_ptr<Registry> instance = makeSystemRegistry();
    return instance;
}
}  // namespace

Registry& registry() {
    return *current();
}

std::unique_ptr<Registry> replaceRegistry(std::unique_ptr<Registry> replacement) {
    return std::exchange(current(), std::move(replacement));
}

}  // namespace platform
