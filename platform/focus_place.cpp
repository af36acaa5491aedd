// SPDX-License-Identifier: MIT
#include "platform/focus_place.h"

#include <QFocusFrame>
#include <algorithm>

namespace platform {
namespace {

// A widget that shows a focus frame got there by the keyboard; given the focus again the same
// way, it shows its frame again.
bool framed(const QWidget& window, const QWidget* focus) {
    const QList<QFocusFrame*> frames = window.findChildren<QFocusFrame*>();
    return std::any_of(frames.begin(), frames.end(), [focus](const QFocusFrame* frame) {
        return frame->widget() == focus && frame->isVisible();
    });
}

}  // namespace

FocusPlace FocusPlace::leave(QWidget& window, const QList<QPointer<QWidget>>& stops) {
    FocusPlace place;
    QWidget* focus = window.focusWidget();
    if (!focus) {
        return place;
    }
    place.index_ = stops.indexOf(focus);
    if (place.index_ < 0) {
        return place;
    }
    place.reason_ = framed(window, focus) ? Qt::TabFocusReason : Qt::OtherFocusReason;
    window.setFocus(Qt::OtherFocusReason);
    return place;
}

void FocusPlace::takeUp(const QList<QWidget*>& stops) const {
    if (index_ < 0 || stops.isEmpty()) {
        return;
    }
    stops[std::min(index_, stops.size() - 1)]->setFocus(reason_);
}

}  // namespace platform
