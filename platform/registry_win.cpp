// SPDX-License-Identifier: MIT
// The real registry, through the ANSI calls of advapi32.
#include <windows.h>

#include "platform/registry.h"

namespace platform {
namespace {

HKEY toHandle(RegKey key) {
    // HKEY_LOCAL_MACHINE is a sign-extended 32-bit constant on 64-bit Windows, so our plain
    // number must be turned into the system's own constant rather than cast.
    if (key == kHkeyLocalMachine) {
        return HKEY_LOCAL_MACHINE;
    }
    return reinterpret_cast<HKEY>(key);
}

class WindowsRegistry final : public Registry {
public:
    RegStatus openKey(RegKey root, const std::string& subKey, RegKey* opened) override {
        HKEY handle = nullptr;
        // Read-only access: the machine-wide keys are only read here, and asking for set-value,
        // create-sub-key or create-link rights as well (mask 0x2003F) is refused to ordinary
        // users, which left the tool unstartable for everyone but administrators.
        const LONG status =
            RegOpenKeyExA(toHandle(root), subKey.c_str(), 0, KEY_QUERY_VALUE, &handle);
        if (status == ERROR_SUCCESS) {
            *opened = reinterpret_cast<RegKey>(handle);
        }
        return status;
    }

    RegStatus queryValue(RegKey key, const std::string& valueName, RegType* type,
                         unsigned char* data, std::uint32_t* size) override {
        DWORD valueType = 0;
        DWORD byteCount = *size;
        const LONG status = RegQueryValueExA(toHandle(key), valueName.c_str(), nullptr, &valueType,
                                             data, &byteCount);
        *type = valueType;
        *size = byteCount;
        return status;
    }

    void closeKey(RegKey key) override { RegCloseKey(toHandle(key)); }
};

}  // namespace

std::unique_ptr<Registry> makeSystemRegistry() {
    return std::make_unique<WindowsRegistry>();
}

}  // namespace platform
