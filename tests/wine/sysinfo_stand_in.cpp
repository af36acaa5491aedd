// SPDX-License-Identifier: MIT
// Stands in for the system-information tool when the real program is tried under Wine: the
// registry names this program, and the file it leaves beside itself shows that it was started.
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH) {
        return 1;
    }
    std::string marker(path, length);
    marker.replace(marker.find_last_of('\\') + 1, std::string::npos, "started.txt");
    std::FILE* file = std::fopen(marker.c_str(), "w");
    if (file == nullptr) {
        return 1;
    }
    std::fputs("started\n", file);
    return std::fclose(file) == 0 ? 0 : 1;
}
