// SPDX-License-Identifier: MIT
// The registry reader against the real Windows registry, run under Wine.
//
// `registry_wine_test store` writes the values through the Windows calls a setup program would
// use. Values stored without their terminating zero cannot be written that way: the driving script
// adds them to the prefix's registry file while the Wine server is stopped. Run without arguments,
// the program reads everything back through the program's own registry layer.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/registry.h"
#include "platform/registry_value.h"

namespace {

// Relative to HKEY_LOCAL_MACHINE, where the program looks for the system-information tool.
constexpr const char* kTestKey = R"(SOFTWARE\Morrowmark Wine Test)";
constexpr const char* kStoredKey = R"(SOFTWARE\Morrowmark Wine Test\Stored)";
// Filled in by the script from the registry file; see registry_wine_test.sh.
constexpr const char* kUnterminatedKey = R"(SOFTWARE\Morrowmark Wine Test\Unterminated)";

const std::string kToolPath = R"(C:\Tools\MSINFO32.EXE)";

// ---- Writing the values -------------------------------------------------------------------------

bool setValue(HKEY key, const char* name, DWORD type, const void* data, DWORD size) {
    const LONG status = RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
    if (status != ERROR_SUCCESS) {
        std::fprintf(stderr, "RegSetValueExA(%s) failed: %ld\n", name, status);
        return false;
    }
    return true;
}

int storeValues() {
    // Left over from an earlier run, together with the values the script added to the file.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kTestKey);

    HKEY key = nullptr;
    LONG status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, kStoredKey, 0, nullptr,
                                  REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) {
        std::fprintf(stderr, "RegCreateKeyExA failed: %ld\n", status);
        return 1;
    }
    // Each text is given with its zero and counted with it, as the registry wants texts stored.
    const std::string room(1023, 'y');
    const std::string tooLong(1024, 'z');
    const unsigned char number[] = {0x05, 0x00, 0x01, 0x00};
    const std::string expandable = R"(%SystemRoot%\system32\msinfo32.exe)";
    const bool stored =
        setValue(key, "WithZero", REG_SZ, kToolPath.c_str(), DWORD(kToolPath.size() + 1)) &&
        setValue(key, "Room", REG_SZ, room.c_str(), DWORD(room.size() + 1)) &&
        setValue(key, "TooLong", REG_SZ, tooLong.c_str(), DWORD(tooLong.size() + 1)) &&
        setValue(key, "Number", REG_DWORD, number, sizeof number) &&
        setValue(key, "Expandable", REG_EXPAND_SZ, expandable.c_str(),
                 DWORD(expandable.size() + 1)) &&
        setValue(key, "Empty", REG_SZ, "", 0);
    RegCloseKey(key);
    return stored ? 0 : 1;
}

// ---- Reading them back --------------------------------------------------------------------------

// The system's registry, counting the keys it opened and closed.
class CountingRegistry final : public platform::Registry {
public:
    explicit CountingRegistry(std::unique_ptr<platform::Registry> real) : real_(std::move(real)) {}

    platform::RegStatus openKey(platform::RegKey root, const std::string& subKey,
                                platform::RegKey* opened) override {
        const platform::RegStatus status = real_->openKey(root, subKey, opened);
        if (status == platform::kRegSuccess) {
            ++opens;
        }
        return status;
    }
    platform::RegStatus queryValue(platform::RegKey key, const std::string& valueName,
                                   platform::RegType* type, unsigned char* data,
                                   std::uint32_t* size) override {
        return real_->queryValue(key, valueName, type, data, size);
    }
    void closeKey(platform::RegKey key) override {
        ++closes;
        real_->closeKey(key);
    }

    int opens = 0;
    int closes = 0;

private:
    std::unique_ptr<platform::Registry> real_;
};

class RealRegistry : public testing::Test {
protected:
    platform::KeyValue read(const char* key, const char* value) {
        return platform::ReadKeyValue(registry_, platform::kHkeyLocalMachine, key, value);
    }
    int opens() const { return registry_.opens; }
    int closes() const { return registry_.closes; }

    CountingRegistry registry_{platform::makeSystemRegistry()};
};

struct Row {
    const char* key;
    const char* value;
    bool read;
    bool isText;
    std::string text;
};

TEST_F(RealRegistry, ReadsEachValueByTheSizeTheRegistryGave) {
    const Row rows[] = {
        {kStoredKey, "WithZero", true, true, kToolPath},
        {kStoredKey, "Room", true, true, std::string(1023, 'y')},
        {kStoredKey, "TooLong", false, false, ""},
        {kStoredKey, "Number", true, true, "&h010005"},
        {kStoredKey, "Expandable", true, false, ""},
        {kStoredKey, "Empty", true, true, ""},
        {kUnterminatedKey, "Short", true, true, kToolPath},
        {kUnterminatedKey, "Full", true, true, std::string(1024, 'x')},
        {kUnterminatedKey, "TooLong", false, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " : " + row.value);
        const platform::KeyValue got = read(row.key, row.value);
        EXPECT_EQ(got.read, row.read);
        EXPECT_EQ(got.isText, row.isText);
        EXPECT_EQ(got.text.size(), row.text.size());
        EXPECT_EQ(got.text, row.text);
    }
    EXPECT_EQ(opens(), 9);
    EXPECT_EQ(closes(), 9);
}

TEST_F(RealRegistry, MissingKeyIsNeverOpenedAndMissingValueLeavesItsKeyClosed) {
    const platform::KeyValue noKey = read(R"(SOFTWARE\Morrowmark Wine Test\Nowhere)", "WithZero");
    EXPECT_FALSE(noKey.read);
    EXPECT_EQ(opens(), 0);

    const platform::KeyValue noValue = read(kStoredKey, "Nothing");
    EXPECT_FALSE(noValue.read);
    EXPECT_EQ(opens(), 1);
    EXPECT_EQ(closes(), 1);
}

// Below the reader: what the layer passes on from the system for a text with no zero. The size
// must count the stored bytes only, whatever the system writes into the room after them.
TEST_F(RealRegistry, LayerReportsTheStoredSizeOfTextWithoutItsZero) {
    platform::Registry& registry = registry_;
    platform::RegKey key = 0;
    ASSERT_EQ(registry.openKey(platform::kHkeyLocalMachine, kUnterminatedKey, &key),
              platform::kRegSuccess);

    std::vector<unsigned char> buffer(64, 0xCC);
    std::uint32_t size = static_cast<std::uint32_t>(buffer.size());
    platform::RegType type = 0;
    EXPECT_EQ(registry.queryValue(key, "Short", &type, buffer.data(), &size),
              platform::kRegSuccess);
    EXPECT_EQ(type, platform::kRegSz);
    EXPECT_EQ(size, kToolPath.size());
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + size), kToolPath);

    // Too little room: the call fails and says how much it needs.
    size = 4;
    EXPECT_EQ(registry.queryValue(key, "Full", &type, buffer.data(), &size),
              platform::kRegMoreData);
    EXPECT_EQ(size, 1024u);
    registry.closeKey(key);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "store") == 0) {
        return storeValues();
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
