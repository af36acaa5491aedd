// SPDX-License-Identifier: MIT
#include "platform/cups_library.h"

#include <QByteArray>
#include <QLibrary>

namespace platform::cups {
namespace {

Library library;
QByteArray error;

bool open() {
    // The 2 is the major version, so on Linux this looks for libcups.so.2.
    static QLibrary file(QStringLiteral("cups"), 2);
    if (!file.load()) {
        error = file.errorString().toUtf8();
        return false;
    }
    bool complete = true;
// The pointer is stored before it is tested, so one missing function leaves the others filled in
// but still makes open() return false.
#define MORROWMARK_CUPS_RESOLVE(name)                                        \
    library.name = reinterpret_cast<decltype(&::name)>(file.resolve(#name)); \
    complete = complete && library.name != nullptr;
    MORROWMARK_CUPS_FUNCTIONS(MORROWMARK_CUPS_RESOLVE)
#undef MORROWMARK_CUPS_RESOLVE
    if (!complete) {
        error = file.errorString().toUtf8();
    }
    return complete;
}

}  // namespace

bool load() {
    // The static runs open() once; a failure is remembered too, and later calls return false
    // without trying again.
    static const bool loaded = open();
    return loaded;
}

const char* loadError() {
    // Points into error, which is written only during that single open(), and is an empty string
    // if nothing failed.
    return error.constData();
}

const Library& lib() {
    return library;
}

}  // namespace platform::cups
