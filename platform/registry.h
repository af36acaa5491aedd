// SPDX-License-Identifier: MIT
// The three registry calls that finding the system-information tool needs, and nothing more of
// the registry. On Windows they are the real ones; elsewhere a small stand-in answers the one
// value the program asks for first. The program reaches the registry through its services
// (services.h), where tests put their own in its place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A registry key handle: a root key constant below, or a handle that openKey gave out.
using RegKey = std::uintptr_t;
// 0 for success; any other value is a failure code of the registry.
using RegStatus = long;
using RegType = std::uint32_t;

// Our own names for the registry's numbers, so code outside Windows compiles without its headers.
inline constexpr RegKey kHkeyLocalMachine = 0x80000002;
inline constexpr RegType kRegSz = 1;
inline constexpr RegType kRegExpandSz = 2;
inline constexpr RegType kRegDword = 4;
inline constexpr RegStatus kRegSuccess = 0;
inline constexpr RegStatus kRegFileNotFound = 2;
inline constexpr RegStatus kRegMoreData = 234;

// Where Windows keeps the path of its system-information tool: the value kSystemInfoValue under the
// key kSystemInfoKey of HKEY_LOCAL_MACHINE. The stand-in registry outside Windows answers this one.
inline constexpr const char* kSystemInfoKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
inline constexpr const char* kSystemInfoValue = "PATH";

class Registry {
public:
    virtual ~Registry() = default;
    // Opens subKey under root for reading values; on success *opened holds the new handle.
    virtual RegStatus openKey(RegKey root, const std::string& subKey, RegKey* opened) = 0;
    // Reads the value named valueName into data. *size is the room in data on the way in and the
    // count of bytes written on the way out; a value that does not fit fails with kRegMoreData.
    virtual RegStatus queryValue(RegKey key, const std::string& valueName, RegType* type,
                                 unsigned char* data, std::uint32_t* size) = 0;
    virtual void closeKey(RegKey key) = 0;
};

// The system's registry.
std::unique_ptr<Registry> makeSystemRegistry();

}  // namespace platform
