// SPDX-License-Identifier: MIT
// Stand-ins for the operating system, so window tests neither block nor depend on the machine.
#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace fakes {

class FixedClock final : public platform::Clock {
public:
    explicit FixedClock(mm::CalendarDate first) : day(first) {}
    mm::CalendarDate today() const override {
        ++reads;
        return day;
    }
    mm::CalendarDate day;
    // How often the date was asked for: once per calculation.
    mutable int reads = 0;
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

    std::vector<ShownMessage> shown;
    bool confirmAnswer = false;
};

// Answers with a file chosen beforehand; empty is the user cancelling.
class ChosenFile final : public platform::FileChooser {
public:
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QString&) override {
        return chosen;
    }
    QString chooseOpenFile(QWidget*, const QString&, const QString& shownFilter) override {
        filter = shownFilter;
        return chosen;
    }
    QString chosen;
    QString filter;  // the filter the last Open showed
};

// A printer that writes down what it is asked to do and fails where it is told to.
class RecordingPrinter final : public platform::Printer {
public:
    enum class FailAt { nothing, ready, image, end, follow };

    bool isReady() override { return failAt != FailAt::ready; }
    QString name() const override { return "Office"; }
    bool printWindowImage(QWidget& window) override {
        const auto* date = window.findChild<QLabel*>("lblDate");
        calls << QString("image of %1 window dated \"%2\"")
                     .arg(window.isVisible() ? "shown" : "hidden",
                          date ? date->text() : QString("<no lblDate>"));
        return failAt != FailAt::image;
    }
    void setPrintQuality(int quality) override { calls << QString("quality %1").arg(quality); }
    int printQuality() const override { return 0; }
    bool endDocument() override {
        calls << "end";
        return failAt != FailAt::end;
    }
    void followJob(std::function<void(const QString&)> done) override {
        calls << "follow";
        done(failAt == FailAt::follow ? "The printer \"Office\" aborted the job: out of paper."
                                      : QString());
    }
    QString errorText() const override {
        return failAt == FailAt::ready ? "No printer is set up on this computer."
                                       : "The printer \"Office\" is out of paper.";
    }

    FailAt failAt = FailAt::nothing;
    QStringList calls;
};

// A registry of a few values under HKEY_LOCAL_MACHINE that remembers which keys were asked for,
// and counts openings and closings. It starts empty.
class FakeRegistry final : public platform::Registry {
public:
    void set(const std::string& key, const std::string& name, platform::RegType type,
             const QByteArray& data) {
        keys_[key][name] = {type, data};
    }

    platform::RegStatus openKey(platform::RegKey root, const std::string& subKey,
                                platform::RegKey* opened) override {
        triedKeys.push_back(subKey);
        if (root != platform::kHkeyLocalMachine || !keys_.contains(subKey)) {
            return platform::kRegFileNotFound;
        }
        ++opens;
        *opened = nextHandle_++;
        open_[*opened] = subKey;
        return platform::kRegSuccess;
    }

    platform::RegStatus queryValue(platform::RegKey key, const std::string& valueName,
                                   platform::RegType* type, unsigned char* data,
                                   std::uint32_t* size) override {
        const auto handle = open_.find(key);
        if (handle == open_.end()) {
            return 6;  // an invalid handle
        }
        const auto& values = keys_[handle->second];
        const auto value = values.find(valueName);
        if (value == values.end()) {
            return platform::kRegFileNotFound;
        }
        *type = value->second.type;
        const auto needed = static_cast<std::uint32_t>(value->second.data.size());
        if (needed > *size) {
            *size = needed;
            return platform::kRegMoreData;
        }
        std::memcpy(data, value->second.data.constData(), needed);
        *size = needed;
        return platform::kRegSuccess;
    }

    void closeKey(platform::RegKey key) override {
        if (open_.erase(key) == 1) {
            ++closes;
        }
    }

    std::vector<std::string> triedKeys;
    int opens = 0;
    int closes = 0;

private:
    struct Value {
        platform::RegType type;
        QByteArray data;
    };
    std::map<std::string, std::map<std::string, Value>> keys_;
    std::map<platform::RegKey, std::string> open_;
    platform::RegKey nextHandle_ = 100;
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

class RecordingProgramEnd final : public platform::ProgramEnd {
public:
    void endNow() override { ++calls; }
    int calls = 0;
};

// Puts a fake in place of every real service for the lifetime of the object, and the real ones
// back afterwards. A test may put other stand-ins into platform::services() meanwhile (a PDF
// printer, the real starter); the pointers below are to the fakes this put in place.
class FakeServices {
public:
    explicit FakeServices(mm::CalendarDate today = {2001, 5, 8}) {
        platform::Services fake;
        fake.clock = own(clock, std::make_unique<FixedClock>(today));
        fake.messageBox = own(messages, std::make_unique<RecordingMessageBox>());
        fake.fileChooser = own(files, std::make_unique<ChosenFile>());
        fake.printer = own(printer, std::make_unique<RecordingPrinter>());
        fake.registry = own(registry, std::make_unique<FakeRegistry>());
        fake.programStarter = own(starter, std::make_unique<RecordingStarter>());
        fake.programEnd = own(programEnd, std::make_unique<RecordingProgramEnd>());
        saved_ = std::exchange(platform::services(), std::move(fake));
    }
    ~FakeServices() { platform::services() = std::move(saved_); }
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FixedClock* clock = nullptr;
    RecordingMessageBox* messages = nullptr;
    ChosenFile* files = nullptr;
    RecordingPrinter* printer = nullptr;
    FakeRegistry* registry = nullptr;
    RecordingStarter* starter = nullptr;
    RecordingProgramEnd* programEnd = nullptr;

private:
    template <class Fake>
    static std::unique_ptr<Fake> own(Fake*& pointer, std::unique_ptr<Fake> fake) {
        pointer = fake.get();
        return fake;
    }

    platform::Services saved_;
};

}  // namespace fakes
