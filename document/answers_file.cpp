// SPDX-License-Identifier: MIT
#include "document/answers_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/answer_names.h"
#include "engine/calendar.h"
#include "platform/texts.h"

namespace answers_file {
namespace {

// Turns a set of answers into JSON text and back, and reads and writes that text on disk. Both
// directions walk the table from AllAnswers: toJson asks valueOf for each entry's value, while
// fromJson hands a value it finds to readValue and calls leaveUnanswered when there is none. open
// fetches the bytes and leaves judging their content to fromJson; save puts toJson's text through
// a QSaveFile. Problems travel as translated sentences, which openFailureText and saveFailureText
// wrap together with the path. The functions share no state, and this class only lends tr() the
// context under which translations are looked up.
class W {
    Q_DECLARE_TR_FUNCTIONS(AnswersFile)
};

QString toQ(std::string_view text) {
    return platform::toQString(text);
}

// Quotes and joins the names as the file spells them, untranslated, because the user has to find
// or type them there: the list for sex becomes "male", "female".
QString choiceList(std::span<const std::string_view> choices) {
    QStringList names;
    for (std::string_view name : choices) {
        names << QLatin1Char('"') + toQ(name) + QLatin1Char('"');
    }
    return names.join(QStringLiteral(", "));
}

// The inverse of readValue. Null can come only from a date, a choice or a text; a box and a level
// have no unanswered state in Answers, so an untouched slider is written as 0 and counts as
// answered when the file is opened again.
QJsonValue valueOf(const mm::names::NamedAnswer& named, const mm::Answers& a) {
    using mm::names::Kind;
    switch (named.kind) {
        case Kind::Date: {
            // The three boxes are read as one date, so a birth date filled in only partly is
            // written as null as a whole.
            const mm::DateReading birth = mm::ReadDateParts(a.BirthMonth, a.BirthDay, a.BirthYear);
            return birth.ok() ? QJsonValue(toQ(mm::names::IsoDateText(birth.date)))
                              : QJsonValue(QJsonValue::Null);
        }
        case Kind::Choice: {
            const int position = a.*named.position;
            // Tested before indexing: -1 means nothing is chosen, and a position past the end has
            // no name to save. For sex, 1 gives "female", while -1 and 2 give null.
            if (position < 0 || position >= static_cast<int>(named.choices.size())) {
                return QJsonValue::Null;
            }
            return toQ(named.choices[static_cast<std::size_t>(position)]);
        }
        case Kind::Box:
            return a.*named.box;
        case Kind::Level:
            return a.*named.position;
        case Kind::Text:
            return (a.*named.text).empty() ? QJsonValue(QJsonValue::Null)
                                           : QJsonValue(toQ(a.*named.text));
    }
    return QJsonValue::Null;
}

// Reads one answer into a; the problem in words when the value is not one it can take.
QString readValue(const mm::names::NamedAnswer& named, const QJsonValue& value, mm::Answers& a) {
    using mm::names::Kind;
    const QString name = toQ(named.name);
    switch (named.kind) {
        case Kind::Date: {
            if (!value.isString()) {
                //: %1 is the answer's name in the file, which stays in English.
                return W::tr(
                           "The answer \"%1\" is not a date written as text, such as "
                           "\"1960-01-31\".")
                    .arg(name);
            }
            // The calendar check happens here, before any of the three birth fields is touched.
            const auto date = mm::names::ReadIsoDate(platform::toStdString(value.toString()));
            if (!date) {
                //: %1 is the answer's name in the file; %2 is the date the file holds.
                return W::tr(
                           "The answer \"%1\" is \"%2\", which is not a date of the calendar "
                           "written as year-month-day, such as \"1960-01-31\".")
                    .arg(name, value.toString());
            }
            // Eight characters suffice, since ReadIsoDate lets through a year of at most four
            // digits. "1960-01-31" fills the boxes with "01", "31" and "1960", keeping the leading
            // zeros.
            char part[8];
            std::snprintf(part, sizeof part, "%02d", date->month);
            a.BirthMonth = part;
            std::snprintf(part, sizeof part, "%02d", date->day);
            a.BirthDay = part;
            std::snprintf(part, sizeof part, "%04d", date->year);
            a.BirthYear = part;
            return {};
        }
        case Kind::Choice: {
            // A value that is not a string takes the same -1 as an unknown name, so both end in
            // the one message that lists the names allowed.
            const int position =
                value.isString()
                    ? mm::names::ChoiceOf(named.choices, platform::toStdString(value.toString()))
                    : -1;
            if (position < 0) {
                //: %1 is the answer's name in the file; %2 lists the names it may hold.
                return W::tr("The answer \"%1\" is not one of %2.")
                    .arg(name, choiceList(named.choices));
            }
            a.*named.position = position;
            return {};
        }
        case Kind::Box:
            if (!value.isBool()) {
                //: %1 is the answer's name in the file; true and false stay in English.
                return W::tr("The answer \"%1\" is neither true nor false.").arg(name);
            }
            a.*named.box = value.toBool();
            return {};
        case Kind::Level: {
            // JSON has one number type, so wholeness is tested by hand: for stress, 7 and 7.0
            // pass, while 7.5, 11 and "7" are refused. The range test also comes before the cast
            // to int below, which therefore loses nothing.
            const double level = value.toDouble(-1);
            if (!value.isDouble() || level != std::floor(level) || level < named.low ||
                level > named.high) {
                //: %1 is the answer's name in the file; %2 and %3 the lowest and highest number.
                return W::tr("The answer \"%1\" is not a whole number from %2 to %3.")
                    .arg(name)
                    .arg(named.low)
                    .arg(named.high);
            }
            a.*named.position = static_cast<int>(level);
            return {};
        }
        case Kind::Text:
            if (!value.isString()) {
                //: %1 is the answer's name in the file.
                return W::tr("The answer \"%1\" is not text.").arg(name);
            }
            // Longer than its box could never have been typed there.
            if (value.toString().size() > named.longest) {
                //: %1 is the answer's name in the file; %2 the most characters it may have.
                return W::tr("The answer \"%1\" is longer than the %2 characters its box holds.")
                    .arg(name)
                    .arg(named.longest);
            }
            // An empty string is accepted as given, so the answer is not listed as unanswered,
            // although toJson would write it back as null.
            a.*named.text = platform::toStdString(value.toString());
            return {};
    }
    return {};
}

// What a freshly opened window holds for an answer not given.
void leaveUnanswered(const mm::names::NamedAnswer& named, mm::Answers& a) {
    using mm::names::Kind;
    switch (named.kind) {
        case Kind::Date:
            a.BirthMonth.clear();
            a.BirthDay.clear();
            a.BirthYear.clear();
            break;
        case Kind::Choice:
            a.*named.position = -1;
            break;
        case Kind::Box:
            a.*named.box = false;
            break;
        case Kind::Level:
            a.*named.position = 0;
            break;
        case Kind::Text:
            (a.*named.text).clear();
            break;
    }
}

// Lets each check report and leave in one statement. The failure pointer may be null, for a caller
// that needs only to know that reading failed.
std::optional<Opened> fail(Failure* failure, const QString& problem, bool unreadable = false) {
    if (failure) {
        *failure = {unreadable, problem};
    }
    return std::nullopt;
}

}  // namespace

// QJsonObject sorts its keys, so the order of the table does not show in the file. A new entry in
// the table is saved without a change here.
QByteArray toJson(const mm::Answers& answers) {
    QJsonObject given;
    for (const mm::names::NamedAnswer& named : mm::names::AllAnswers()) {
        given.insert(toQ(named.name), valueOf(named, answers));
    }
    QJsonObject file;
    file.insert(QStringLiteral("format"), QLatin1String(kFormatName));
    file.insert(QStringLiteral("version"), kVersion);
    file.insert(QStringLiteral("answers"), given);
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

// The checks run from the outermost inwards: size, encoding, JSON syntax, format, version, then
// the single answers. Each relies on those before it, and the order decides which problem the user
// is told about.
std::optional<Opened> fromJson(const QByteArray& text, Failure* failure) {
    if (text.size() > kMaxBytes) {
        return fail(failure, W::tr("It is larger than %1 KiB, far larger than a file of answers.")
                                 .arg(kMaxBytes / 1024));
    }
    // decode() only prepares the conversion; building the QString runs it, and only then can
    // hasError() tell anything. The string itself is not needed, as the JSON parser takes the
    // bytes.
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8.decode(text));
    if (utf8.hasError()) {
        return fail(failure, W::tr("It is not text in UTF-8."));
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // A file cut short leaves something open, or fails on its last word, cut in two.
        const bool open = error.error == QJsonParseError::UnterminatedObject ||
                          error.error == QJsonParseError::UnterminatedArray ||
                          error.error == QJsonParseError::UnterminatedString;
        // Starts one byte before the reported offset, but never before the text does. If nothing
        // from there on separates words or closes a bracket, the parser stopped in the file's last
        // word.
        const QByteArray rest = text.mid(qMax(0, error.offset - 1)).trimmed();
        const bool lastWord = std::none_of(rest.begin(), rest.end(), [](char c) {
            return c == ' ' || c == '\n' || c == '\t' || c == ',' || c == '}' || c == ']';
        });
        if (open || lastWord) {
            return fail(failure, W::tr("It ends too soon, as if it were cut short."));
        }
        //: %1 counts characters from the file's start.
        return fail(failure,
                    W::tr("It is not JSON text: a mistake at character %1.").arg(error.offset));
    }
    // For a document that is an array, object() gives an empty object, so taking it before the
    // isObject() test does no harm.
    const QJsonObject file = document.object();
    if (!document.isObject() ||
        file.value(QStringLiteral("format")) != QJsonValue(QLatin1String(kFormatName))) {
        //: %1 is the program's name.
        return fail(
            failure,
            W::tr("It is not a file of answers saved by %1.").arg(platform::programTitle()));
    }
    const QJsonValue version = file.value(QStringLiteral("version"));
    // Refuses 0, 1.5 and "1" alike. It stands before the comparison with kVersion, so that only a
    // proper version number can be called a later one.
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) ||
        version.toDouble() < 1) {
        return fail(failure, W::tr("Its version is not a whole number from 1 up."));
    }
    if (version.toDouble() > kVersion) {
        //: %1 is the program's name; %2 the file's version, %3 the one this program reads.
        return fail(failure, W::tr("It was saved by a later %1, in version %2 of the file; this "
                                   "%1 reads version %3.")
                                 .arg(platform::programTitle())
                                 .arg(version.toDouble())
                                 .arg(kVersion));
    }
    const QJsonValue given = file.value(QStringLiteral("answers"));
    if (!given.isObject()) {
        return fail(failure, W::tr("It holds no answers."));
    }
    Opened opened;
    for (const mm::names::NamedAnswer& named : mm::names::AllAnswers()) {
        const QJsonValue value = given.toObject().value(toQ(named.name));
        // A name missing from the file is treated like an explicit null, so a file written before
        // an answer was added still opens. Names in the file that the table lacks are never looked
        // up and so are ignored.
        if (value.isNull() || value.isUndefined()) {
            leaveUnanswered(named, opened.answers);
            opened.unanswered.insert(toQ(named.name));
            continue;
        }
        // An empty sentence means success. On a problem the half-filled Opened is dropped here, so
        // the caller never gets part of a file.
        const QString problem = readValue(named, value, opened.answers);
        if (!problem.isEmpty()) {
            return fail(failure, problem);
        }
    }
    return opened;
}

std::optional<Opened> open(const QString& path, Failure* failure) {
    QFile file(path);
    // Asked before opening, so that a folder gets this plain sentence rather than the system's
    // error text.
    if (QFileInfo(path).isDir()) {
        return fail(failure, W::tr("It is a folder."), true);
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(failure, file.errorString(), true);
    }
    // One byte beyond the limit is enough to know the file is too large.
    const QByteArray text = file.read(kMaxBytes + 1);
    // A failed read also returns a byte array, empty or short; without this test it would be
    // reported as a damaged file instead of an unreadable one.
    if (file.error() != QFileDevice::NoError) {
        return fail(failure, file.errorString(), true);
    }
    return fromJson(text, failure);
}

bool save(const QString& path, const mm::Answers& answers, QString* problem) {
    QSaveFile file(path);
    // Takes the error text first, then gives up the temporary file, leaving an older file at the
    // path as it was.
    const auto failed = [&] {
        if (problem) {
            *problem = file.errorString();
        }
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) {
        return failed();
    }
#ifndef Q_OS_WIN
    // The answers are about the user's health.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        return failed();
    }
#endif
    // Where permissions are set, that is done before the first byte is written, so the answers
    // never lie in a file open to others.
    const QByteArray text = toJson(answers);
    // Compares the count, which catches both an error, returned as -1, and a write that stopped
    // partway.
    if (file.write(text) != text.size()) {
        return failed();
    }
    // Only commit() puts the new file in the old one's place. It ends the writing even when it
    // fails, so nothing is left to cancel.
    if (!file.commit()) {
        if (problem) {
            *problem = file.errorString();
        }
        return false;
    }
    return true;
}

// Both texts go into a single arg() call, which fills the places in one pass: a path that itself
// contains "%2" stays as it is.
QString openFailureText(const QString& path, const Failure& failure) {
    //: %1 is the file's name and folder; %2 says what is wrong, in a sentence of its own.
    return W::tr("The answers in \"%1\" cannot be opened.\n\n%2")
        .arg(QDir::toNativeSeparators(path), failure.problem);
}

QString saveFailureText(const QString& path, const QString& problem) {
    //: %1 is the file's name and folder; %2 says why, in a sentence of its own.
    return W::tr("The answers could not be saved as \"%1\".\n\n%2")
        .arg(QDir::toNativeSeparators(path), problem);
}

// Any suffix counts, not just the program's own: "mine" becomes "mine.morrowmark", while
// "mine.txt" is kept.
QString withSuffix(const QString& path) {
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + QLatin1String(kSuffix)
                                              : path;
}

}  // namespace answers_file
