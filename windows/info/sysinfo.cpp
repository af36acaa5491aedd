#include "windows/info/sysinfo.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <cstddef>

#include "platform/services.h"

namespace info {
namespace {

constexpr std::uint32_t kBufferSize = 1024;

// Closes the key on every way out once it has been opened.
class OpenKey {
public:
    OpenKey(platform::RegKey root, const std::string& name) {
        opened_ = platform::registry().openKey(root, name, &key_) == platform::kRegSuccess;
    }
    ~OpenKey() {
        if (opened_) {
            platform::registry().closeKey(key_);
        }
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    bool isOpen() const { return opened_; }
    platform::RegKey key() const { return key_; }

private:
    platform::RegKey key_ = 0;
    bool opened_ = false;
};

QString hexDigitsLastToFirst(const unsigned char* bytes, std::size_t count) {
    QString digits;
    for (std::size_t i = count; i > 0; --i) {
        digits += QStringLiteral("%1").arg(bytes[i - 1], 2, 16, QLatin1Char('0')).toUpper();
    }
    return digits;
}

}  // namespace

bool GetKeyValue(platform::RegKey keyRoot, const std::string& keyName, const std::string& subKeyRef,
                 QString& keyVal) {
    const OpenKey key(keyRoot, keyName);
    if (!key.isOpen()) {
        keyVal.clear();
        return false;
    }
    std::array<unsigned char, kBufferSize> buffer{};
    std::uint32_t size = kBufferSize;
    platform::RegType type = 0;
    const platform::RegStatus status =
        platform::registry().queryValue(key.key(), subKeyRef, &type, buffer.data(), &size);
    // A registry that claims more bytes than the buffer holds has not read the value.
    if (status != platform::kRegSuccess || size > kBufferSize) {
        keyVal.clear();
        return false;
    }
    std::size_t kept = size;
    if (kept > 0 && buffer[kept - 1] == 0) {
        --kept;
    }
    switch (type) {
        case platform::kRegSz:
            keyVal = QString::fromLocal8Bit(reinterpret_cast<const char*>(buffer.data()),
                                            static_cast<qsizetype>(kept));
            break;
        case platform::kRegDword:
            keyVal = QStringLiteral("&h") + hexDigitsLastToFirst(buffer.data(), kept);
            break;
        default:
            break;
    }
    return true;
}

namespace {

constexpr platform::RegKey kRoot = platform::kHkeyLocalMachine;

// The full path of the tool, or empty when the registry does not lead to one.
QString findTool() {
    QString path;
    if (GetKeyValue(kRoot, R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)", "PATH", path)) {
        // Not tested for existence: starting a path that is not there fails by itself.
        return path;
    }
    if (!GetKeyValue(kRoot, R"(SOFTWARE\Microsoft\Shared Tools Location)", "MSINFO", path)) {
        return {};
    }
    const QFileInfo tool(path + QDir::separator() + QStringLiteral("MSINFO32.EXE"));
    if (tool.exists() && tool.isFile() && !tool.isHidden()) {
        return tool.filePath();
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
        platform::services().messageBox->inform(parent, QString::fromLatin1(kSysInfoUnavailable));
    }
}

}  // namespace info
