// SPDX-License-Identifier: MIT
// The keyboard's place in a window whose lines are built afresh, as a companion window's are at
// each Calculate: a keyboard or screen-reader user stays on the line they were reading.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace platform {

class FocusPlace {
public:
    // Called before the stops (the window's focus stops, in Tab order) are destroyed: when one of
    // them has the window's focus, remembers which, and gives the focus to the window itself, so
    // that no widget is destroyed while it holds the focus.
    static FocusPlace leave(QWidget& window, const QList<QPointer<QWidget>>& stops);

    // Called with the new stops: the focus goes to the one at the same place (the last one when
    // there are fewer now), framed as before when the keyboard had put it there.
    void takeUp(const QList<QWidget*>& stops) const;

private:
    qsizetype index_ = -1;
    Qt::FocusReason reason_ = Qt::OtherFocusReason;
};

}  // namespace platform
