#include "windows/info/frmSplash.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "engine/app_info.h"
#include "platform/pictures.h"
#include "ui_frmSplash.h"
#include "windows/info/publisher.h"

namespace {
// Right edge of the frame's text column: the right-aligned labels end here.
constexpr int kTextRightEdge = 465;
}  // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmSplash>()) {
    ui->setupUi(this);
    // No title bar and no task bar entry. Not a splash-screen window: many window managers never
    // give those the keyboard focus, and this one waits for a key. Closing it by other means
    // still ends a program that has no other window.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(size());
    applySystemColours();

    ui->lblVersion->setText(QString::fromStdString(mm::VersionText()));
    ui->lblProductName->setText(QString::fromUtf8(
        mm::AppInfo::title.data(), static_cast<qsizetype>(mm::AppInfo::title.size())));
    for (QLabel* label :
         {ui->lblCompany_0, ui->lblVersion, ui->lblCompanyProduct, ui->lblProductName}) {
        growToText(*label);
    }

    // Read here rather than by the form, whose loading would keep a decoded copy in the pixmap
    // cache after the splash has gone.
    ui->imgLogo->setPixmap(platform::takePixmap(QStringLiteral(":/pictures/logo.jpg"), *this));
    ui->imgLogo->setToolTip(QString::fromUtf8(info::kPictureCredit));

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect placed = frameGeometry();
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

frmSplash::~frmSplash() = default;

// The splash takes its colours from the desktop's scheme: the window in the button-text colour,
// the frame in the window-text colour and the words in the highlighted-text colour, which gives
// white on black in the usual schemes. Only the web address has a fixed colour.
void frmSplash::applySystemColours() {
    const QPalette scheme = palette();
    QPalette window = scheme;
    window.setColor(QPalette::Window, scheme.color(QPalette::ButtonText));
    setPalette(window);
    setAutoFillBackground(true);

    QPalette frame = scheme;
    frame.setColor(QPalette::Window, scheme.color(QPalette::WindowText));
    frame.setColor(QPalette::WindowText, scheme.color(QPalette::HighlightedText));
    ui->Frame1->setPalette(frame);
    ui->Frame1->setAutoFillBackground(true);

    QPalette link = frame;
    link.setColor(QPalette::WindowText, QColor(0, 0, 255));
    ui->lblCompany_0->setPalette(link);
}

// A label sized to its text grows to the right from its left edge; one that would run past the
// text column is held at the column's right edge instead of being cut off.
void frmSplash::growToText(QLabel& label) {
    label.adjustSize();
    if (label.geometry().right() > kTextRightEdge) {
        label.move(kTextRightEdge - label.width() + 1, label.y());
    }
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
    if (hit == ui->Frame1 || hit == ui->imgLogo) {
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
