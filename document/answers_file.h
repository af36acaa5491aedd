// SPDX-License-Identifier: MIT
// A file of the user's answers (".morrowmark"): UTF-8 JSON holding the answers alone, under the
// names of engine/answer_names.h, never a result. The README gives its layout.
#pragma once

#include <QSet>
#include <QString>
#include <optional>

#include "engine/answers.h"

namespace answers_file {

inline constexpr char kSuffix[] = "morrowmark";
inline constexpr char kFormatName[] = "morrowmark-answers";
// Rises only with a change that a program reading this version could not read.
inline constexpr int kVersion = 1;
// Far beyond any file the program writes; a larger one is not a file of answers.
inline constexpr qint64 kMaxBytes = 64 * 1024;

// The file's text for these answers. A birth date that the three boxes do not hold as a date,
// and every other answer not given, is written as null.
QByteArray toJson(const mm::Answers& answers);

struct Opened {
    // Every answer the file leaves null or out stays as a freshly opened window has it: the
    // birth boxes and the drinks empty, no list entry chosen, a box unchecked, a slider at 0.
    mm::Answers answers;
    // The names of the answers the file leaves null or out.
    QSet<QString> unanswered;
};

struct Failure {
    bool unreadable = false;  // the file itself could not be read, as against what it holds
    QString problem;          // the first problem, in a sentence: "It is not JSON text."
};

// Reads the text of a file. Fails on the first problem.
std::optional<Opened> fromJson(const QByteArray& text, Failure* failure);

// Reads and writes the file itself. The written file replaces an older one only once it is
// complete, and on Linux only its owner may read it. Both return the problem in a sentence.
std::optional<Opened> open(const QString& path, Failure* failure);
bool save(const QString& path, const mm::Answers& answers, QString* problem);

// "The answers in "/home/a/mine.morrowmark" cannot be opened.", then the problem.
QString openFailureText(const QString& path, const Failure& failure);
QString saveFailureText(const QString& path, const QString& problem);

// A name typed without a suffix gets ".morrowmark".
QString withSuffix(const QString& path);

}  // namespace answers_file
