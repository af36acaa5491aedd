// SPDX-License-Identifier: MIT
// libcups, opened at the first print instead of at start-up. It and the libraries it brings
// (TLS, Kerberos, service discovery) were most of what the program loaded before its splash, for
// a command few people use. The functions keep the types of CUPS' own declarations.
#pragma once

#include <cups/cups.h>
#include <cups/pwg.h>

namespace platform::cups {

// Every CUPS function the printer calls.
// clang-format off
#define MORROWMARK_CUPS_FUNCTIONS(X)                                                             \
    X(cupsAddOption) X(cupsCancelJob2) X(cupsCreateJob) X(cupsDoRequest)                         \
    X(cupsFinishDocument) X(cupsFreeDests) X(cupsFreeOptions) X(cupsGetDest)                     \
    X(cupsGetDests2) X(cupsLastError) X(cupsLastErrorString) X(cupsServer)                       \
    X(cupsSetPasswordCB2) X(cupsStartDocument) X(cupsWriteRequestData) X(httpAssembleURI)        \
    X(ippAddInteger) X(ippAddString) X(ippAddStrings) X(ippDelete) X(ippErrorString)             \
    X(ippFindAttribute) X(ippGetBoolean) X(ippGetCount) X(ippGetInteger) X(ippGetStatusCode)     \
    X(ippGetString) X(ippNewRequest) X(ippPort) X(pwgMediaForLegacy) X(pwgMediaForPPD)           \
    X(pwgMediaForPWG)
// clang-format on

struct Library {
#define MORROWMARK_CUPS_MEMBER(name) decltype(&::name) name = nullptr;
    MORROWMARK_CUPS_FUNCTIONS(MORROWMARK_CUPS_MEMBER)
#undef MORROWMARK_CUPS_MEMBER
};

// Opens libcups the first time it is asked for; true when every function was found.
bool load();
// Why load() failed, for the user.
const char* loadError();
// The functions; only after load() returned true.
const Library& lib();

}  // namespace platform::cups
