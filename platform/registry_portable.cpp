// SPDX-License-Identifier: MIT
// Outside Windows there is no registry. This one holds a single value, "PATH" under the key where
// Windows keeps the system-information tool's path, and answers it with the command that starts
// the desktop's own view of the machine's details, looked up afresh on each query. Nothing else
// exists in it.
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cstring>
#include <set>
#include <vector>

#include "platform/registry.h"

namespace platform {
namespace {

struct DetailsTool {
    const char* desktop;  // as XDG_CURRENT_DESKTOP names it; nullptr for any desktop
    const char* program;
    QStringList arguments;
};

// Each desktop's program for the machine's details, started as its desktop entry starts it:
// KDE's info centre, and GNOME's Settings on its About panel ("info-overview" in GNOME 43's
// gnome-info-overview-panel.desktop). hardinfo serves any desktop. GNOME's system monitor is no
// stand-in: it lists processes, not the machine.
const std::vector<DetailsTool>& detailsTools() {
    static const std::vector<DetailsTool> tools{
        {"KDE", "kinfocenter", {}},
        {"GNOME", "gnome-control-center", {QStringLiteral("info-overview")}},
        {nullptr, "hardinfo2", {}},
        {nullptr, "hardinfo", {}},
    };
    return tools;
}

// A command line as a desktop entry's Exec line gives it; ProgramStarter splits it again.
QString commandLine(const QString& program, const QStringList& arguments) {
    QStringList words;
    for (const QString& word : QStringList{program} + arguments) {
        words << (word.contains(QLatin1Char(' ')) ? QLatin1Char('"') + word + QLatin1Char('"')
                                                  : word);
    }
    return words.join(QLatin1Char(' '));
}

// The desktops the session names, most specific first ("ubuntu:GNOME").
QStringList currentDesktops() {
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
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
        const QStringList desktops = currentDesktops();
        const auto found = [](const DetailsTool& tool) {
            const QString path = QStandardPaths::findExecutable(QString::fromUtf8(tool.program));
            return path.isEmpty() ? QString() : commandLine(path, tool.arguments);
        };
        for (const QString& desktop : desktops) {
            for (const DetailsTool& tool : detailsTools()) {
                if (tool.desktop &&
                    desktop.compare(QString::fromUtf8(tool.desktop), Qt::CaseInsensitive) == 0) {
                    if (QString command = found(tool); !command.isEmpty()) {
                        return command;
                    }
                }
            }
        }
        for (const DetailsTool& tool : detailsTools()) {
            if (!tool.desktop) {
                if (QString command = found(tool); !command.isEmpty()) {
                    return command;
                }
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
