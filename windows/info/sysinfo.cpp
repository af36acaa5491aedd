// SPDX-License-Identifier: MIT
#include "windows/info/sysinfo.h"

#include <QDir>
#include <QFileInfo>

#include "platform/registry_value.h"
#include "platform/services.h"

namespace info {

bool GetKeyValue(platform::RegKey keyRoot, const std::string& keyName, const std::string& subKeyRef,
                 QString& keyVal) {
    const platform::KeyValue value =
        platform::ReadKeyValue(*platform::services().registry, keyRoot, keyName, subKeyRef);
    if (!value.read) {
        keyVal.clear();
        return false;
    }
    if (value.isText) {
        keyVal =
            QString::fromLocal8Bit(value.text.data(), static_cast<qsizetype>(value.text.size()));
    }
    return true;
}

namespace {

constexpr platform::RegKey kRoot = platform::kHkeyLocalMachine;

// The full path of the tool, or empty when the registry does not lead to one.
QString findTool() {
    QString path;
    if (GetKeyValue(kRoot, platform::kSystemInfoKey, platform::kSystemInfoValue, path)) {
        // Not tested for existence: starting a path that is not there fails by itself.
        return path;
    }
    if (!GetKeyValue(kRoot, R"(SOFTWARE\Microsoft\Shared Tools Location)", "MSINFO", path)) {
        return {};
    }
    const QFileInfo tool(path + QDir::separator() + QStringLiteral("MSINFO32.EXE"));
    if (tool.exists() && tool.isFile() && !tool.isHidden()) {
        // Windows' own separators: the path is handed to the system as it stands.
        return QDir::toNativeSeparators(tool.filePath());
    }
    return {};
}

bool tryStart() {
    const QString path = findTool();
    return !path.isEmpty() && platform::services().programStarter->start(path);
}

}  // namespace

void StartSysInfo(QWidget* parent) {
    bool started = false;
    try {
        started = tryStart();
    } catch (...) {
        started = false;
    }
    if (!started) {
        platform::services().messageBox->inform(
            parent, QCoreApplication::translate("SystemInfo", kSysInfoUnavailable));
    }
}

}  // namespace info
