// SPDX-License-Identifier: MIT
// The program's resource files linked into a Windows executable, read back through the calls
// Windows Explorer uses for file properties and icons, under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// The two tests check resources of the running executable itself. The version test copies the
// record into a buffer through this helper, which returns an empty vector on any failure, and
// reads its fields from there. The icon test walks the icon group in the loaded module and looks
// up each image the group names.
std::vector<char> ownVersionRecord() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A path that does not fit is cut short and reported as MAX_PATH long, so that length counts
    // as failure too.
    if (length == 0 || length == MAX_PATH) {
        return {};
    }
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
    std::vector<char> record(size);
    if (size == 0 || !GetFileVersionInfoA(path, 0, size, record.data())) {
        return {};
    }
    return record;
}

std::string versionText(const VS_FIXEDFILEINFO& info, bool product) {
    const DWORD high = product ? info.dwProductVersionMS : info.dwFileVersionMS;
    const DWORD low = product ? info.dwProductVersionLS : info.dwFileVersionLS;
    return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." +
           std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low));
}

TEST(Resources, VersionRecordSays2_0_0_5) {
    std::vector<char> record = ownVersionRecord();
    ASSERT_FALSE(record.empty());

    // VerQueryValueA hands back pointers into the record, so it must outlive both fixed and text.
    void* fixed = nullptr;
    UINT fixedSize = 0;
    ASSERT_TRUE(VerQueryValueA(record.data(), "\\", &fixed, &fixedSize));
    ASSERT_EQ(fixedSize, sizeof(VS_FIXEDFILEINFO));
    const auto& info = *static_cast<const VS_FIXEDFILEINFO*>(fixed);
    EXPECT_EQ(info.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(versionText(info, false), "2.0.0.5");
    EXPECT_EQ(versionText(info, true), "2.0.0.5");
    EXPECT_EQ(info.dwFileType, static_cast<DWORD>(VFT_APP));

    void* text = nullptr;
    UINT textSize = 0;
    ASSERT_TRUE(
        VerQueryValueA(record.data(), R"(\StringFileInfo\040904B0\ProductName)", &text, &textSize));
    EXPECT_STREQ(static_cast<const char*>(text), "Morrowmark");
}

// An icon group resource, as windres lays it out from the .ico file.
#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colors;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    // The id ends the entry at 14 bytes. Default packing would pad it to 16, and entries[1] would
    // be read two bytes too late.
    WORD id;
};
struct GroupIconHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

TEST(Resources, IconGroupHoldsEverySizeOfTheIcon) {
    HRSRC group = FindResourceA(nullptr, "IDI_ICON1", RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    const auto* header =
        static_cast<const GroupIconHeader*>(LockResource(LoadResource(nullptr, group)));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->type, 1) << "an icon group, not a cursor group";
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(header + 1);

    std::set<int> sizes;
    for (WORD i = 0; i < header->count; ++i) {
        const GroupIconEntry& entry = entries[i];
        // A byte cannot hold 256, so the icon format writes that width as 0.
        sizes.insert(entry.width == 0 ? 256 : entry.width);
        HRSRC image = FindResourceA(nullptr, MAKEINTRESOURCEA(entry.id), RT_ICON);
        ASSERT_NE(image, nullptr) << "image " << entry.id;
        EXPECT_EQ(SizeofResource(nullptr, image), entry.bytes);
    }
    // Images of equal width but different colour depth collapse into one element, so this compares
    // widths, not the image count.
    EXPECT_EQ(sizes, (std::set<int>{16, 32, 48, 256}));
}

}  // namespace
