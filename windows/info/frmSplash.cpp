// SPDX-License-Identifier: MIT
#include "windows/info/frmSplash.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "platform/make_room.h"
#include "platform/pictures.h"
#include "platform/taskbar.h"
#include "platform/texts.h"
#include "platform/window_helpers.h"
#include "ui_frmSplash.h"
#include "windows/info/publisher.h"

namespace {
// Pure blue on black is hard to read (a contrast of 2.4:1); this blue keeps 6.6:1.
constexpr QColor kLinkBlue(77, 144, 254);
}  // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::frmSplash>()) {
    ui_->setupUi(this);
    // No title bar. Neither a splash-screen nor a tool window: some window managers never give
    // those the keyboard focus, and this one waits for a key (x11_window_kinds_test:
    // qtNamesEachWindowKindToTheWindowManager). A dialog gets it everywhere, and most task bars
    // leave dialogs out. Closing it by other means still ends a program that has no other window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    platform::keepOutOfTaskBar(*this);
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(size());
    applyFixedColours();

    platform::applyDesignMarks(*this);
    platform::setCaption(*ui_->lblVersion, platform::versionText());
    platform::setCaption(*ui_->lblProductName, platform::programTitle());
    platform::makeRoom(*this);

    // Read here rather than by the form, whose loading would keep a decoded copy in the pixmap
    // cache after the splash has gone.
    ui_->imgLogo->setPixmap(platform::takePixmap(QStringLiteral(":/pictures/logo.jpg"), *this));
    ui_->imgLogo->setToolTip(info::pictureCredit());

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect placed = frameGeometry();
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

frmSplash::~frmSplash() = default;

// The splash is black whatever the desktop's scheme, so its words are fixed too: white, and the
// web address in a blue light enough to read on black. Colours taken from the scheme would turn
// light on light under a dark one.
void frmSplash::applyFixedColours() {
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);
    setAutoFillBackground(true);
    ui_->Frame1->setAutoFillBackground(true);

    QPalette link = black;
    link.setColor(QPalette::WindowText, kLinkBlue);
    ui_->lblCompany_0->setPalette(link);
}

// Only keys that type something go on; the key itself does not matter. A key held down repeats,
// but the splash goes on once.
void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    goOn();
}

// Clicks reach the window when nothing under the pointer took them. The labels never go on; the
// bare frame and the logo do.
void frmSplash::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QWidget* hit = childAt(event->position().toPoint());
    if (hit == ui_->Frame1 || hit == ui_->imgLogo) {
        goOn();
    }
}

void frmSplash::goOn() {
    if (continued_) {
        return;
    }
    continued_ = true;
    emit continued();
}
