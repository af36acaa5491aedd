// SPDX-License-Identifier: MIT
// Outside Windows there is no registry. This one holds a single value, "PATH" under the key where
// Windows keeps the system-information tool's path, and answers it with the desktop's own
// system-information program, looked up afresh on each query. Nothing else exists in it.
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cstring>
#include <set>

#include "platform/registry.h"

namespace platform {
namespace {

// In order of preference: programs that show the machine's hardware and system details.
const QStringList& toolNames() {
    static const QStringList names{"kinfocenter", "hardinfo2", "hardinfo", "gnome-system-monitor"};
    return names;
}

// Key and value names are case-insensitive, as in the registry this stands in for.
bool sameName(const std::string& a, const char* b) {
    return QString::fromStdString(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

class PortableRegistry final : public Registry {
public:
    RegStatus openKey(RegKey root, const std::string& subKey, RegKey* opened) override {
        if (root != kHkeyLocalMachine || !sameName(subKey, kSystemInfoKey)) {
            return kRegFileNotFound;
        }
        *opened = nextHandle_++;
        open_.insert(*opened);
        return kRegSuccess;
    }

    RegStatus queryValue(RegKey key, const std::string& valueName, RegType* type,
                         unsigned char* data, std::uint32_t* size) override {
        if (!open_.contains(key) || !sameName(valueName, kSystemInfoValue)) {
            return kRegFileNotFound;
        }
        const QByteArray path = installedTool().toLocal8Bit();
        if (path.isEmpty()) {
            return kRegFileNotFound;
        }
        // Stored like a registry string: with its terminating zero.
        const auto needed = static_cast<std::uint32_t>(path.size()) + 1;
        *type = kRegSz;
        if (needed > *size) {
            *size = needed;
            return kRegMoreData;
        }
        std::memcpy(data, path.constData(), static_cast<std::size_t>(path.size()));
        data[path.size()] = 0;
        *size = needed;
        return kRegSuccess;
    }

    void closeKey(RegKey key) override { open_.erase(key); }

private:
    static QString installedTool() {
        for (const QString& name : toolNames()) {
            const QString found = QStandardPaths::findExecutable(name);
            if (!found.isEmpty()) {
                return found;
            }
        }
        return {};
    }

    // Handles start far from the root constants so the two can never be mixed up.
    RegKey nextHandle_ = 0x1000;
    std::set<RegKey> open_;
};

}  // namespace

std::unique_ptr<Registry> makeSystemRegistry() {
    return std::make_unique<PortableRegistry>();
}

}  // namespace platform
