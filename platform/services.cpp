// SPDX-License-Identifier: MIT
#include "platform/services.h"

#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

#include "platform/texts.h"

namespace platform {
namespace {

// Supplies the date, message boxes, program launching and process ending through Qt and the C
// library, each as a small class behind its interface. services() joins them with the file
// chooser, printer and registry in one static struct, built on the first call. It hands out a
// reference to that struct, so a member replaced through it is what later callers get.
class SystemClock final : public Clock {
public:
    mm::CalendarDate today() const override {
        const QDate d = QDate::currentDate();
        return {d.year(), d.month(), d.day()};
    }
};

QString titleOrProgram(const QString& title) {
    return title.isEmpty() ? programTitle() : title;
}

// A question runs its own event loop, in which the window it was asked over can be closed and
// deleted. The box is that window's child, so it lives on the heap and is watched: deleted with
// its window, it counts as not answered, and nothing is freed twice.
int askAndForget(QMessageBox* asked) {
    // Messages quote what the user typed; markup in it is shown as typed, never obeyed.
    asked->setTextFormat(Qt::PlainText);
    const QPointer<QMessageBox> box(asked);
    const int answer = box->exec();
    delete box.data();
    return answer;
}

class QtMessageBox final : public MessageBox {
public:
    void inform(QWidget* parent, const QString& text, const QString& title) override {
        askAndForget(new QMessageBox(QMessageBox::NoIcon, titleOrProgram(title), text,
                                     QMessageBox::Ok, parent));
    }
    bool confirm(QWidget* parent, const QString& text, const QString& title) override {
        auto* box = new QMessageBox(QMessageBox::Question, titleOrProgram(title), text,
                                    QMessageBox::Yes | QMessageBox::No, parent);
        box->setDefaultButton(QMessageBox::Yes);
        return askAndForget(box) == QMessageBox::Yes;
    }
};

class ProcessEnd final : public ProgramEnd {
public:
    [[noreturn]] void endNow() override {
        // Leaving through exit() would run the destructors of live windows and static objects;
        // ending here is what "at once" means, so only the C streams are flushed.
        std::fflush(nullptr);
        std::_Exit(0);
    }
};

class DetachedStarter final : public ProgramStarter {
public:
    bool start(const QString& path) override {
        if (path.isEmpty()) {
            return false;
        }
#ifdef Q_OS_WIN
        // The whole path is the program's file name here, so blanks in it do not split it into
        // arguments.
        return QProcess::startDetached(path, {});
#else
        // Double quotes hold a word together: "/opt/my tools/info" -v, quoted like that, becomes
        // the program /opt/my tools/info and one argument, -v.
        QStringList words = QProcess::splitCommand(path);
        // A path of nothing but blanks passes the check above yet splits into no words, and
        // takeFirst needs at least one.
        if (words.isEmpty()) {
            return false;
        }
        const QString program = words.takeFirst();
        return QProcess::startDetached(program, words);
#endif
    }
};

}  // namespace

std::unique_ptr<Clock> makeSystemClock() {
    return std::make_unique<SystemClock>();
}
std::unique_ptr<MessageBox> makeQtMessageBox() {
    return std::make_unique<QtMessageBox>();
}
std::unique_ptr<ProgramEnd> makeProcessEnd() {
    return std::make_unique<ProcessEnd>();
}
std::unique_ptr<ProgramStarter> makeDetachedStarter() {
    return std::make_unique<DetachedStarter>();
}

Services& services() {
    // The initializers are matched by position, so they must keep the order of the members in
    // Services.
    static Services s{makeSystemClock(),    makeQtMessageBox(),   makeSystemFileChooser(),
                      makeDefaultPrinter(), makeSystemRegistry(), makeDetachedStarter(),
                      makeProcessEnd()};
    return s;
}

}  // namespace platform
