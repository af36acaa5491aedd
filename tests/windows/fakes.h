// SPDX-License-Identifier: MIT
// Stand-ins for the operating system, so window tests neither block nor depend on the machine.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

#include "platform/services.h"

namespace fakes {

class FixedClock final : public platform::Clock {
public:
    explicit FixedClock(mm::CalendarDate day) : day_(day) {}
    mm::CalendarDate today() const override {
        ++reads;
        return day_;
    }
    // How often the date was asked for: once per calculation.
    mutable int reads = 0;

private:
    mm::CalendarDate day_;
};

struct ShownMessage {
    QString text;
    QString title;
};

// Records every message instead of showing it; confirm() gives a chosen answer.
class RecordingMessageBox final : public platform::MessageBox {
public:
    void inform(QWidget*, const QString& text, const QString& title) override {
        shown.push_back({text, title});
    }
    bool confirm(QWidget*, const QString& text, const QString& title) override {
        shown.push_back({text, title});
        return confirmAnswer;
    }
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QString&) override {
        return saveFile;
    }

    std::vector<ShownMessage> shown;
    bool confirmAnswer = false;
    QString saveFile;
};

class RecordingProgramEnd final : public platform::ProgramEnd {
public:
    void endNow() override { ++calls; }
    int calls = 0;
};

class RecordingStarter final : public platform::ProgramStarter {
public:
    bool start(const QString& path) override {
        started << path;
        return result;
    }
    QStringList started;
    bool result = true;
};

// Puts fakes in place of the real services for the lifetime of the object and gives the real
// ones back afterwards.
class FakeServices {
public:
    explicit FakeServices(mm::CalendarDate today = {2001, 5, 8}) {
        auto& s = platform::services();
        auto fixed = std::make_unique<FixedClock>(today);
        clock = fixed.get();
        saved_.clock = std::exchange(s.clock, std::move(fixed));
        auto box = std::make_unique<RecordingMessageBox>();
        messages = box.get();
        saved_.messageBox = std::exchange(s.messageBox, std::move(box));
        auto end = std::make_unique<RecordingProgramEnd>();
        programEnd = end.get();
        saved_.programEnd = std::exchange(s.programEnd, std::move(end));
        auto recordingStarter = std::make_unique<RecordingStarter>();
        starter = recordingStarter.get();
        saved_.programStarter = std::exchange(s.programStarter, std::move(recordingStarter));
    }
    ~FakeServices() {
        auto& s = platform::services();
        s.clock = std::move(saved_.clock);
        s.messageBox = std::move(saved_.messageBox);
        s.programEnd = std::move(saved_.programEnd);
        s.programStarter = std::move(saved_.programStarter);
    }
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    void setToday(mm::CalendarDate day) {
        auto next = std::make_unique<FixedClock>(day);
        clock = next.get();
        platform::services().clock = std::move(next);
    }

    FixedClock* clock = nullptr;
    RecordingMessageBox* messages = nullptr;
    RecordingProgramEnd* programEnd = nullptr;
    RecordingStarter* starter = nullptr;

private:
    platform::Services saved_;
};

}  // namespace fakes
