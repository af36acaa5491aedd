// SPDX-License-Identifier: MIT
#include "windows/info/Dialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/make_room.h"
#include "platform/window_helpers.h"
#include "ui_Dialog.h"
#include "windows/info/publisher.h"

namespace {
// Where the window opens on the screen, in pixels (2760 and 3750 twips).
constexpr QPoint kPlace(184, 250);
}  // namespace

Dialog::Dialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::Dialog>()) {
    ui_->setupUi(this);
    platform::makeInformationWindow(*this, kPlace);
    platform::showNoWindowIcon(*this);

    connect(ui_->OKButton, &QPushButton::clicked, this, &Dialog::close);
    ui_->Label1->setText(helpText());
    // Show the address from its start, not scrolled to where a cursor would sit after typing it.
    ui_->Text1->setCursorPosition(0);
    platform::makeRoom(*this);
    ui_->OKButton->setFocus();
}

Dialog::~Dialog() = default;

QString Dialog::helpText() {
    //: %1 is the address for bugs, %2 the one for ideas. The English text keeps the slips of the
    //: original program ("must me", "backwords", "upcomming"); a translation need not.
    return tr("Your computer must me set to the correct date and time for this program to work "
              "properly. This program is incompatible with some international versions of "
              "operating systems because the system calendar is formatted differently. The "
              "future version will be backwords compatible with both calendar systems. Please "
              "check for updates. If you find any bugs please contact us at %1 . If you have any "
              "suggestions that could improve any upcomming versions please email them to %2 . ")
        .arg(QString::fromLatin1(info::kBugEmail), QString::fromLatin1(info::kIdeasEmail));
}

// The window has neither a default nor a cancel button: Escape leaves it open, and Enter presses
// OK only while OK has the focus. OK is not an auto-default button, because the dialog would make
// it the default once it had had the focus, and Enter in the address box would then close the
// window.
void Dialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (ui_->OKButton->hasFocus()) {
                ui_->OKButton->click();
                return;
            }
            break;
        default:
            break;
    }
    QDialog::keyPressEvent(event);
}
