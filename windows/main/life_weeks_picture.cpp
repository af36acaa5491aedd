// SPDX-License-Identifier: MIT
#include "windows/main/life_weeks_picture.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "platform/local_texts.h"
#include "windows/main/drawing.h"
#include "windows/main/explanation_words.h"

namespace {

// The picture's grid, in its own units: a box is 10 units wide with 4 between boxes, wide enough
// for this week's ring to sit in the gap without touching the next box.
constexpr qreal kPitch = 14;
constexpr qreal kBox = 10;
constexpr qreal kRing = 2;  // this week's ring, outside its box
constexpr qreal kMargin = 12;
constexpr qreal kTitleSize = 15;
constexpr qreal kLabelSize = 10;
constexpr qreal kWordsSize = 11;
constexpr qreal kAgeColumn = 30;
constexpr qreal kGridLeft = kMargin + kAgeColumn;
constexpr qreal kGridWidth = mm::kWeeksPerRow * kPitch - (kPitch - kBox);
constexpr qreal kWidth = kGridLeft + kGridWidth + kMargin;
constexpr qreal kTitleTop = kMargin;
constexpr qreal kWeekLabelsTop = kTitleTop + kTitleSize + 10;
constexpr qreal kGridTop = kWeekLabelsTop + kLabelSize + 8;
constexpr qreal kLineHeight = 16;
// Age labels every five rows, week labels every five weeks and on the first and last.
constexpr int kAgeEvery = 5;
constexpr int kWeekEvery = 5;

// A count in words, its figure grouped as the results page groups its counters.
enum class Unit { Week, Year, Month, Day, Hour };

QString count(std::int64_t n, Unit unit) {
    const auto size = static_cast<double>(n);
    const int form = platform::formCount(size);
    QString text;
    switch (unit) {
        case Unit::Week:
            text = LifeWeeksPicture::tr("%1 week(s)", "", form);
            break;
        case Unit::Year:
            text = LifeWeeksPicture::tr("%1 year(s)", "", form);
            break;
        case Unit::Month:
            text = LifeWeeksPicture::tr("%1 month(s)", "", form);
            break;
        case Unit::Day:
            text = LifeWeeksPicture::tr("%1 day(s)", "", form);
            break;
        case Unit::Hour:
            text = LifeWeeksPicture::tr("%1 hour(s)", "", form);
            break;
    }
    return platform::countForms(text, size).arg(platform::localNumberText(size));
}

// One line of words from its left edge. A line longer than its room is drawn smaller rather than
// cut off: a translation, or the locale's long dates, can make a line longer than the English one.
qreal drawLine(QPainter& painter, QPointF topLeft, qreal room, qreal height, const QString& text,
               bool mirrored) {
    const qreal needed = QFontMetricsF(painter.font()).horizontalAdvance(text) + 2;
    const qreal width = std::min(needed, room);
    // Right to left the line stands where its mirror image would.
    const qreal left = mirrored ? kWidth - topLeft.x() - width : topLeft.x();
    if (needed <= room) {
        painter.drawText(QRectF(left, topLeft.y(), needed, height),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        return needed;
    }
    painter.save();
    painter.translate(left, topLeft.y());
    painter.scale(room / needed, room / needed);
    painter.drawText(QRectF(0, 0, needed, height * needed / room), Qt::AlignLeft | Qt::AlignVCenter,
                     text);
    painter.restore();
    return room;
}

}  // namespace

LifeWeeksPicture::LifeWeeksPicture(QWidget* parent) : QWidget(parent) {
    drawing::readAsImage("LifeWeeksPicture");
    setFocusPolicy(Qt::StrongFocus);
    // Every paint fills the whole widget: what lies beneath need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Your life in weeks"));
}

void LifeWeeksPicture::setLifeWeeks(const mm::LifeWeeks& weeks) {
    weeks_ = weeks;
    setAccessibleDescription(figuresInWords() + QLatin1Char(' ') + legendExtraText());
    updateGeometry();
    update();
}

QString LifeWeeksPicture::figuresInWords() const {
    if (!weeks_) {
        return {};
    }
    const mm::LifeWeeks& w = *weeks_;
    const auto whole = [](double n) { return static_cast<std::int64_t>(n); };
    const mm::Span& t = w.timeLeft;
    //: %1 and %2 count weeks; the time left follows as years (%3), months (%4) and days (%5),
    //: as weeks (%6) and days (%7), as days (%8) and as hours (%9).
    return tr("%1 lived, %2 left. Time left: %3, %4 and %5, or %6 and %7, or %8, or %9.")
        .arg(count(w.weeksLived, Unit::Week), count(w.weeksLeft, Unit::Week),
             count(whole(t.years), Unit::Year), count(whole(t.months), Unit::Month),
             count(whole(t.days), Unit::Day), count(w.weeksLeft, Unit::Week),
             count(w.daysLeft % 7, Unit::Day), count(w.daysLeft, Unit::Day),
             count(w.hoursLeft, Unit::Hour));
}

QString LifeWeeksPicture::legendExtraText() const {
    if (!weeks_ || !weeks_->best) {
        return tr("Every answer you can change is already at its best.");
    }
    const mm::Change& best = weeks_->best->change;
    //: %1 is the change, such as "Sleep: 0 → 10 hours a night"; %2 counts days.
    return tr("Extra weeks with the best change (%1): %2 later")
        .arg(words::changeText(best), count(static_cast<std::int64_t>(best.daysGained), Unit::Day));
}

QSizeF LifeWeeksPicture::designSize() const {
    const int rows = weeks_ ? weeks_->rows() : 80;
    const qreal gridBottom = kGridTop + rows * kPitch - (kPitch - kBox);
    // Two lines of legend, then the line in words.
    return {kWidth, gridBottom + 12 + 3 * kLineHeight + kMargin};
}

qreal LifeWeeksPicture::scale() const {
    const QSizeF design = designSize();
    return std::min(width() / design.width(), height() / design.height());
}

QRectF LifeWeeksPicture::pictureRect() const {
    const QSizeF shown = designSize() * scale();
    return {(width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(),
            shown.height()};
}

QRectF LifeWeeksPicture::boxRect(mm::WeekBox box) const {
    return placerFor(devicePixelRatioF(), true)
        .place(QPointF(kGridLeft + box.week * kPitch, kGridTop + box.year * kPitch));
}

QSize LifeWeeksPicture::sizeHint() const {
    // Boxes of about 7 pixels: the whole life fits on a laptop's screen.
    return (designSize() * 0.7).toSize();
}

QSize LifeWeeksPicture::minimumSizeHint() const {
    return (designSize() * 0.25).toSize();
}

LifeWeeksPicture::Inks LifeWeeksPicture::inksOf(const QPalette& palette) {
    Inks inks;
    inks.background = palette.color(QPalette::Window);
    inks.lived = palette.color(QPalette::WindowText);
    inks.outline = inks.lived;
    inks.thisWeek = palette.color(QPalette::Highlight);
    const QColor link = palette.color(QPalette::Link);
    inks.extra = drawing::contrast(link, inks.background) >= 3 ? link : inks.lived;
    return inks;
}

void LifeWeeksPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const Inks inks = inksOf(palette());
    painter.fillRect(rect(), inks.background);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter);
    if (hasFocus() && focusByKey_) {
        drawing::drawKeyboardFrame(painter, palette(), pictureRect());
    }
}

void LifeWeeksPicture::focusInEvent(QFocusEvent* event) {
    focusByKey_ = drawing::focusedByKeyboard(*event);
    QWidget::focusInEvent(event);
}

LifeWeeksPicture::BoxPlacer LifeWeeksPicture::placerFor(const QPainter& painter) const {
    return placerFor(
        painter.device() ? painter.device()->devicePixelRatioF() : 1,
        painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster);
}

LifeWeeksPicture::BoxPlacer LifeWeeksPicture::placerFor(qreal dpr, bool pixels) const {
    BoxPlacer placer;
    placer.origin = pictureRect().topLeft();
    placer.scale = scale();
    const qreal s = placer.scale;
    // From one box to the next, in whole device pixels: a box and at least one pixel of gap.
    const qreal pitch = std::floor(kPitch * s * dpr);
    placer.snap = pixels && pitch >= 3;
    placer.dpr = dpr;
    placer.mirrored = isRightToLeft();
    if (placer.snap) {
        const qreal box = std::min(std::round(kBox * s * dpr), pitch - 1);
        placer.box = box / dpr;
        placer.line = std::max(1.0, std::min(std::round(s * dpr), std::floor(box / 3))) / dpr;
        placer.ring = std::min(kRing * s, std::floor((pitch - box) / 2) / dpr);
    } else {
        placer.box = kBox * s;
        placer.line = s;
        placer.ring = kRing * s;
    }
    return placer;
}

QRectF LifeWeeksPicture::BoxPlacer::place(QPointF designTopLeft) const {
    if (mirrored) {
        designTopLeft.setX(kWidth - designTopLeft.x() - kBox);
    }
    const QPointF at = origin + designTopLeft * scale;
    if (!snap) {
        return {at, QSizeF(box, box)};
    }
    return {std::round(at.x() * dpr) / dpr, std::round(at.y() * dpr) / dpr, box, box};
}

void LifeWeeksPicture::drawBox(QPainter& painter, const BoxPlacer& placer, QPointF designTopLeft,
                               mm::WeekKind kind, const Inks& inks) const {
    const QRectF box = placer.place(designTopLeft);
    const qreal line = placer.line;
    // An outline is four thin filled strips inside the box: neighbours never meet whatever the
    // scale, and filling is many times quicker than stroking thousands of rectangles.
    const auto outline = [&painter, &box, line](const QColor& colour) {
        painter.fillRect(QRectF(box.left(), box.top(), box.width(), line), colour);
        painter.fillRect(QRectF(box.left(), box.bottom() - line, box.width(), line), colour);
        painter.fillRect(QRectF(box.left(), box.top() + line, line, box.height() - 2 * line),
                         colour);
        painter.fillRect(
            QRectF(box.right() - line, box.top() + line, line, box.height() - 2 * line), colour);
    };
    switch (kind) {
        case mm::WeekKind::Lived:
            painter.fillRect(box, inks.lived);
            break;
        case mm::WeekKind::ThisWeek: {
            painter.fillRect(box, inks.thisWeek);
            // The ring sits in the gap around the box, clear of its neighbours; a gap too narrow
            // for it leaves the colour alone to mark the week.
            if (placer.ring > 0) {
                const qreal width = std::min(1.5 * line, placer.ring);
                const qreal out = placer.ring - width / 2;
                painter.setPen(QPen(inks.outline, width));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box.adjusted(-out, -out, out, out));
            }
            break;
        }
        case mm::WeekKind::Left:
            outline(inks.outline);
            break;
        case mm::WeekKind::Extra: {
            outline(inks.extra);
            qreal dot = box.width() * 0.4;
            if (placer.snap) {
                dot = std::max(1.0, std::round(dot * placer.dpr)) / placer.dpr;
            }
            QRectF centre(QPointF(), QSizeF(dot, dot));
            centre.moveCenter(box.center());
            if (placer.snap) {
                centre.moveTopLeft(QPointF(std::round(centre.left() * placer.dpr) / placer.dpr,
                                           std::round(centre.top() * placer.dpr) / placer.dpr));
            }
            painter.fillRect(centre, inks.extra);
            break;
        }
        case mm::WeekKind::None:
            break;
    }
}

void LifeWeeksPicture::draw(QPainter& painter) const {
    if (!weeks_) {
        return;
    }
    const mm::LifeWeeks& w = *weeks_;
    const Inks inks = inksOf(palette());
    const QRectF shown = pictureRect();
    const BoxPlacer placer = placerFor(painter);
    const QTransform widgetUnits = painter.transform();
    // Whole pixels need no smoothing; a picture too small for them, or on paper, takes it.
    painter.setRenderHint(QPainter::Antialiasing, !placer.snap);

    // The boxes, in the widget's own pixels.
    const int rows = w.rows();
    for (int year = 0; year < rows; ++year) {
        for (int week = 0; week < mm::kWeeksPerRow; ++week) {
            const mm::WeekKind kind = w.kindOf({year, week});
            if (kind != mm::WeekKind::None) {
                drawBox(painter, placer,
                        QPointF(kGridLeft + week * kPitch, kGridTop + year * kPitch), kind, inks);
            }
        }
    }

    // The words, in the picture's units. Right to left each stands where its mirror image would,
    // on paper as on the screen.
    painter.save();
    painter.translate(shown.topLeft());
    painter.scale(scale(), scale());
    painter.setLayoutDirection(layoutDirection());
    const bool mirrored = isRightToLeft();
    const auto across = [mirrored](QRectF r) {
        if (mirrored) {
            r.moveLeft(kWidth - r.left() - r.width());
        }
        return r;
    };

    // Title.
    painter.setPen(inks.lived);
    painter.setFont(drawing::pictureFont(kTitleSize, true));
    drawLine(painter, QPointF(kMargin, kTitleTop), kWidth - 2 * kMargin, kTitleSize + 4,
             //: The picture's title; %1 and %2 are dates with their weekdays.
             tr("Your life in weeks: born %1, deathday %2")
                 .arg(platform::localDatedText(w.birth, w.birthText),
                      platform::localDatedText(w.deathday)),
             mirrored);

    // Week numbers along the top, the ages down the left.
    const QFont labels = drawing::pictureFont(kLabelSize);
    painter.setFont(labels);
    painter.drawText(across(QRectF(kMargin, kWeekLabelsTop, kAgeColumn - 4, kLabelSize + 2)),
                     //: Over the column of ages, in a narrow space.
                     Qt::AlignRight | Qt::AlignVCenter, tr("Age"));
    for (int week = 1; week <= mm::kWeeksPerRow; ++week) {
        if (week == 1 || week % kWeekEvery == 0 || week == mm::kWeeksPerRow) {
            const qreal centre = kGridLeft + (week - 1) * kPitch + kBox / 2;
            painter.drawText(
                across(QRectF(centre - kPitch, kWeekLabelsTop, 2 * kPitch, kLabelSize + 2)),
                Qt::AlignCenter, platform::localCount(week));
        }
    }
    for (int year = 0; year < rows; year += kAgeEvery) {
        painter.drawText(
            across(QRectF(kMargin, kGridTop + year * kPitch - 2, kAgeColumn - 6, kBox + 4)),
            Qt::AlignRight | Qt::AlignVCenter, platform::localCount(year));
    }

    // The legend: a box of each kind with its words; the extra weeks on a line of their own, as
    // the change they name can be long. Its boxes are placed as the grid's are.
    qreal y = kGridTop + rows * kPitch - (kPitch - kBox) + 12;
    const auto legendItem = [&](qreal x, mm::WeekKind kind, const QString& text) {
        painter.save();
        painter.setTransform(widgetUnits);
        drawBox(painter, placer, QPointF(x, y + 1), kind, inks);
        painter.restore();
        painter.setPen(inks.lived);
        const qreal left = x + kBox + 5;
        const qreal width = drawLine(painter, QPointF(left, y), kWidth - kMargin - left,
                                     kLineHeight - 4, text, mirrored);
        return left + width + 18;
    };
    qreal x = kGridLeft;
    x = legendItem(x, mm::WeekKind::Lived, tr("Weeks lived"));
    x = legendItem(x, mm::WeekKind::ThisWeek, tr("This week"));
    legendItem(x, mm::WeekKind::Left, tr("Weeks left, to the deathday's week"));
    y += kLineHeight;
    if (w.best) {
        legendItem(kGridLeft, mm::WeekKind::Extra, legendExtraText());
    } else {
        painter.setPen(inks.lived);
        painter.drawText(across(QRectF(kGridLeft, y, kGridWidth, kLineHeight - 4)),
                         Qt::AlignLeft | Qt::AlignVCenter, legendExtraText());
    }
    y += kLineHeight;

    // The figures in words, made smaller where a long line would not fit.
    const QString words = figuresInWords();
    const QFont wordsFont = drawing::pictureFont(kWordsSize);
    const qreal needed = QFontMetricsF(wordsFont).horizontalAdvance(words);
    const qreal room = kWidth - kGridLeft - kMargin;
    painter.translate(mirrored ? kWidth - kGridLeft : kGridLeft, y);
    if (needed > room) {
        painter.scale(room / needed, room / needed);
    }
    painter.setFont(wordsFont);
    painter.setPen(inks.lived);
    const qreal line = std::max(needed, room);
    painter.drawText(QRectF(mirrored ? -line : 0, 0, line, kLineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, words);
    painter.restore();
}
