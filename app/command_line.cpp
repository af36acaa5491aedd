// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "document/answers_file.h"
#include "engine/answer_names.h"
#include "engine/calculation.h"
#include "engine/numbers.h"
#include "engine/prediction.h"
#include "platform/local_texts.h"
#include "platform/services.h"
#include "platform/texts.h"
#include "windows/main/explanation_words.h"
#include "windows/main/frmCalculator.h"

namespace {

// Turns an argument list into a CommandLine and carries out the actions that end in the terminal.
// Reading prints nothing and never ends the program: a mistake is recorded in the returned value,
// so main can read once to choose its application object and again when the language is installed.
// Running prints the help, the version or the mistake at once; for a deathday it opens the
// answers, calculates, and writes translated lines or JSON. Results go to out and complaints to
// errors. W lends tr() the translation context CommandLine to the free functions here.
class W {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Drops the directory, so "/usr/bin/morrowmark" becomes "morrowmark". The fixed name covers an
// empty list, on which first() must not be called.
QString programName(const QStringList& arguments) {
    return arguments.isEmpty() ? QStringLiteral("morrowmark")
                               : QFileInfo(arguments.first()).fileName();
}

// main.cpp builds the application version in the same form, so a change to one belongs in the
// other.
QString versionNumber() {
    return QStringLiteral("%1.%2.%3")
        .arg(mm::AppInfo::major)
        .arg(mm::AppInfo::minor)
        .arg(mm::AppInfo::revision);
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Makes "-style" one option named "style" instead of the letters s, t, y, l and e. It also
    // lets "-deathday" work like "--deathday".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    //: The first line of --help; %1 is the program's name.
    parser.setApplicationDescription(
        W::tr("%1 predicts the day that you will die.").arg(platform::programTitle()));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  //: --help's own line in the help.
                                  W::tr("Show this help and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     //: --version's line in the help.
                                     W::tr("Show the version number and end."));
    const QCommandLineOption deathday(
        QStringLiteral("deathday"),
        W::tr("Print the deathday that the answers in FILE give, and the days lived and left, "
              "without opening a window."));
    const QCommandLineOption json(
        QStringLiteral("json"),
        //: %1 is the option --deathday, which stays as it is.
        W::tr("With %1: print them as one JSON object, the same in every language.")
            .arg(QStringLiteral("--deathday")));
    QCommandLineOption today(QStringLiteral("today"), QString(), QStringLiteral("date"));
    today.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({help, version, deathday, json, today});
    //: The name of the command line's file, as the help's usage line writes it.
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        W::tr("A file of answers (.%1) to open.").arg(QLatin1String(answers_file::kSuffix)),
        QStringLiteral("[FILE]"));

    // Starts with the action Windows, which stays unless an option or a mistake below changes it.
    CommandLine command;
    QString text = parser.helpText();
    // Qt names the program as it was started; the help names it as a user types it.
    command.helpText = text.replace(arguments.value(0), programName(arguments));
    // Returns a copy of command as filled so far, so the help text, and the file once read, travel
    // with the mistake.
    const auto mistake = [&command](const QString& what) {
        command.action = CommandLine::Action::Mistake;
        command.mistake = what;
        return command;
    };
    // parse() reports failure by its result, where process() would print and exit. Setting
    // unknownOption makes needsNoWindow answer false, so for "-style fusion" main builds a
    // QApplication, which removes its own options, and reads again. An option still unknown then
    // ends as this mistake.
    if (!parser.parse(arguments)) {
        command.unknownOption = true;
        return mistake(parser.errorText());
    }
    // Help, then version, win over everything checked later: "--help a b" shows the help and does
    // not complain about two files.
    if (parser.isSet(help)) {
        command.action = CommandLine::Action::Help;
        return command;
    }
    if (parser.isSet(version)) {
        command.action = CommandLine::Action::Version;
        return command;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return mistake(W::tr("Only one file can be opened at a time."));
    }
    // value(0) gives an empty string when no file was named, which the windows take as nothing to
    // open and --deathday rejects below.
    command.file = files.value(0);
    command.json = parser.isSet(json);
    if (parser.isSet(today)) {
        command.today = mm::names::ReadIsoDate(platform::toStdString(parser.value(today)));
        if (!command.today) {
            return mistake(QStringLiteral("--today takes a date such as 2001-05-08."));
        }
    }
    // --deathday needs a file, and --json needs --deathday: "--json answers" alone is a mistake,
    // not a window opened with the option ignored.
    if (parser.isSet(deathday)) {
        if (command.file.isEmpty()) {
            //: %1 is the option --deathday, which stays as it is.
            return mistake(
                W::tr("%1 needs the file of answers to read.").arg(QStringLiteral("--deathday")));
        }
        command.action = CommandLine::Action::Deathday;
    } else if (command.json) {
        //: %1 and %2 are the options --json and --deathday, which stay as they are.
        return mistake(
            W::tr("%1 goes with %2.").arg(QStringLiteral("--json"), QStringLiteral("--deathday")));
    }
    return command;
}

// A failed parse also has the action Mistake, but it must wait for the QApplication to take out
// its own options, hence the second condition.
bool needsNoWindow(const CommandLine& command) {
    return command.action != CommandLine::Action::Windows && !command.unknownOption;
}

// Needs an application object, since the name shown in messages comes from
// QCoreApplication::arguments().
int runWithoutWindow(const CommandLine& command, QTextStream& out, QTextStream& errors) {
    const QString name = programName(QCoreApplication::arguments());
    switch (command.action) {
        case CommandLine::Action::Help:
            out << command.helpText;
            return 0;
        case CommandLine::Action::Version:
            out << platform::programTitle() << ' ' << versionNumber() << '\n';
            return 0;
        case CommandLine::Action::Mistake:
            errors << name << ": " << command.mistake
                   << '\n'
                   //: %1 is the program's name as it was typed.
                   << W::tr("Try \"%1 --help\" for more information.").arg(name) << '\n';
            return 1;
        case CommandLine::Action::Windows:
        case CommandLine::Action::Deathday:
            break;
    }
    answers_file::Failure failure;
    const auto opened = answers_file::open(command.file, &failure);
    if (!opened) {
        errors << name << ": " << answers_file::openFailureText(command.file, failure) << '\n';
        return failure.unreadable ? 2 : 1;
    }
    // The system clock is asked only when no --today was given, so a fixed date gives results that
    // do not depend on the day of the run.
    const mm::CalendarDate today =
        command.today ? *command.today : platform::makeSystemClock()->today();
    // The optional lets the calculation be built inside the try and used after it. The catch
    // returns, so below this point it holds a value.
    std::optional<mm::Calculation> calculation;
    try {
        calculation.emplace(opened->answers, today);
    } catch (const mm::UnreadableAnswer& problem) {
        //: %1 is the file's name; %2 says what is wrong, as the window's message says it.
        errors << name << ": "
               << W::tr("The answers in \"%1\" give no deathday.\n\n%2")
                      .arg(command.file, frmCalculator::unreadableText(problem))
               << '\n';
        return 1;
    }
    // Refers into calculation, which therefore has to live until the last line is printed.
    const mm::Prediction& p = calculation->prediction();
    const mm::Span span = mm::WholeSpanBetween(p.birth, p.deathday);
    // Keys, ISO dates and plain numbers bypass tr() and the locale, which keeps the output the
    // same in every language. QJsonObject sorts its keys, so the order of the inserts does not
    // show: birthDate, daysLeft, daysLived, deathday, lifeSpan, passed. Compact keeps it all on
    // one line.
    if (command.json) {
        QJsonObject lifeSpan;
        lifeSpan.insert(QStringLiteral("years"), static_cast<qint64>(span.years));
        lifeSpan.insert(QStringLiteral("months"), static_cast<qint64>(span.months));
        lifeSpan.insert(QStringLiteral("days"), static_cast<qint64>(span.days));
        QJsonObject figures;
        figures.insert(QStringLiteral("birthDate"),
                       platform::toQString(mm::names::IsoDateText(p.birth)));
        figures.insert(QStringLiteral("deathday"),
                       platform::toQString(mm::names::IsoDateText(p.deathday)));
        figures.insert(QStringLiteral("lifeSpan"), lifeSpan);
        figures.insert(QStringLiteral("daysLived"), static_cast<qint64>(p.DaysLived));
        figures.insert(QStringLiteral("daysLeft"), static_cast<qint64>(p.DaysLeft));
        figures.insert(QStringLiteral("passed"), p.Outlived);
        out << QJsonDocument(figures).toJson(QJsonDocument::Compact) << '\n';
        return 0;
    }
    //: The command line's lines; %1 is written as the results page writes it.
    out << W::tr("Deathday: %1").arg(platform::localDatedText(p.deathday)) << '\n'
        << W::tr("Life span: %1").arg(words::spanText(span)) << '\n'
        << W::tr("Days lived: %1").arg(platform::localNumberText(p.DaysLived)) << '\n'
        << W::tr("Days left: %1").arg(platform::localNumberText(p.DaysLeft)) << '\n';
    // A deathday already passed is a result like any other: it adds a line, and the exit status
    // stays 0.
    if (p.Outlived) {
        out << W::tr("The deathday has passed: you have lived longer than the average person.")
            << '\n';
    }
    return 0;
}
