// SPDX-License-Identifier: MIT
// Saved PDF files read back with poppler's tools, which are Linux programs.
#pragma once

#include <QProcess>
#include <QString>
#include <QtTest>

// Under Wine a Windows program cannot start them, so there a test skips where it would read the
// file, after every check before that point has run; the Linux run of the same test reads it.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_PDF_TOOLS() QSKIP("the saved PDF is read back by the Linux run of this test")
#else
#define SKIP_WITHOUT_PDF_TOOLS() static_cast<void>(0)
#endif

// The words of a PDF file as pdftotext reads them: only text kept as text shows up here.
inline QString pdfText(const QString& fileName) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}
