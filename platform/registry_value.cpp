// SPDX-License-Identifier: MIT
#include "platform/registry_value.h"

#include <array>
#include <cstddef>

namespace platform {
namespace {

// Closes the key on every way out once it has been opened.
class OpenKey {
public:
    OpenKey(Registry& registry, RegKey root, const std::string& name) : registry_(registry) {
        // key_ holds a usable handle only when this succeeds, so the destructor closes nothing
        // after a failed open.
        opened_ = registry_.openKey(root, name, &key_) == kRegSuccess;
    }
    ~OpenKey() {
        if (opened_) {
            registry_.closeKey(key_);
        }
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    bool isOpen() const { return opened_; }
    RegKey key() const { return key_; }

private:
    Registry& registry_;
    RegKey key_ = 0;
    bool opened_ = false;
};

// Puts the highest byte of a little-endian number first: the bytes 2B 1A 00 give "001A2B". The
// index runs from count down to 1 and is used less one, because an unsigned index could not go
// below zero to end the loop.
std::string hexDigitsLastToFirst(const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    digits.reserve(count * 2);
    for (std::size_t i = count; i > 0; --i) {
        digits += kDigits[bytes[i - 1] >> 4];
        digits += kDigits[bytes[i - 1] & 0x0F];
    }
    return digits;
}

}  // namespace

KeyValue ReadKeyValue(Registry& registry, RegKey keyRoot, const std::string& keyName,
                      const std::string& valueName) {
    const OpenKey key(registry, keyRoot, keyName);
    if (!key.isOpen()) {
        return {};
    }
    std::array<unsigned char, kKeyValueRoom> buffer{};
    std::uint32_t size = kKeyValueRoom;
    RegType type = 0;
    const RegStatus status = registry.queryValue(key.key(), valueName, &type, buffer.data(), &size);
    // A registry that claims more bytes than the buffer holds has not read the value.
    if (status != kRegSuccess || size > kKeyValueRoom) {
        return {};
    }
    // Text "abc" stored with its zero has size 4 and keeps 3 bytes. The same cut applies to
    // numbers: 05 00 00 00 keeps three bytes and reads "&h000005". The test for kept > 0 stops an
    // empty value from indexing before the buffer.
    std::size_t kept = size;
    if (kept > 0 && buffer[kept - 1] == 0) {
        --kept;
    }
    KeyValue value;
    value.read = true;
    switch (type) {
        case kRegSz:
            value.isText = true;
            value.text.assign(reinterpret_cast<const char*>(buffer.data()), kept);
            break;
        case kRegDword:
            value.isText = true;
            value.text = "&h" + hexDigitsLastToFirst(buffer.data(), kept);
            break;
        // Other types, kRegExpandSz among them, leave isText false and the text empty while read
        // stays true.
        default:
            break;
    }
    return value;
}

}  // namespace platform
