// SPDX-License-Identifier: MIT
#include "windows/main/life_weeks_picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "platform/texts.h"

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

QFont pictureFont(qreal pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    // Scaled with the picture: the letters must keep the widths they were laid out with.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString grouped(std::int64_t n) {
    return platform::toQString(mm::GroupedWholeText(static_cast<double>(n)));
}

QString count(std::int64_t n, const char* one, const char* many) {
    return grouped(n) + QLatin1Char(' ') + QString::fromLatin1(n == 1 ? one : many);
}

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A screen reader hears the picture as an image, with its name and its figures.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
};

QAccessibleInterface* pictureAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("LifeWeeksPicture") && object && object->isWidgetType()) {
        return new PictureAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

LifeWeeksPicture::LifeWeeksPicture(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    static_cast<void>(installed);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Your life in weeks"));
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
    const mm::CalendarSpan& t = w.timeLeft;
    return QStringLiteral(
               "%1 lived, %2 left. Time left: %3, %4 and %5, or %6 and %7, or %8, or %9.")
        .arg(count(w.weeksLived, "week", "weeks"), count(w.weeksLeft, "week", "weeks"),
             count(t.years, "year", "years"), count(t.months, "month", "months"),
             count(t.days, "day", "days"), count(w.weeksLeft, "week", "weeks"),
             count(w.daysLeft % 7, "day", "days"), count(w.daysLeft, "day", "days"),
             count(w.hoursLeft, "hour", "hours"));
}

QString LifeWeeksPicture::legendExtraText() const {
    if (!weeks_ || !weeks_->best) {
        return QStringLiteral("Every answer you can change is already at its best.");
    }
    const mm::BestChange& best = *weeks_->best;
    return QStringLiteral("Extra weeks with %1: %2 later")
        .arg(platform::toQString(best.words), count(best.daysGained, "day", "days"));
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
    const qreal s = scale();
    const QPointF origin = pictureRect().topLeft();
    return {origin.x() + (kGridLeft + box.week * kPitch) * s,
            origin.y() + (kGridTop + box.year * kPitch) * s, kBox * s, kBox * s};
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
    inks.extra = contrast(link, inks.background) >= 3 ? link : inks.lived;
    return inks;
}

void LifeWeeksPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const Inks inks = inksOf(palette());
    painter.fillRect(rect(), inks.background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter);
    if (hasFocus() && focusByKey_) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(pictureRect().toAlignedRect().adjusted(0, 0, -1, -1));
    }
}

void LifeWeeksPicture::focusInEvent(QFocusEvent* event) {
    // The frame shows where the keyboard is; a click or the window's opening needs none.
    focusByKey_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QWidget::focusInEvent(event);
}

void LifeWeeksPicture::drawBox(QPainter& painter, const QRectF& box, mm::WeekKind kind,
                               const Inks& inks) const {
    // Strokes stay inside the box, so that neighbours never meet whatever the scale.
    const QRectF inside = box.adjusted(0.5, 0.5, -0.5, -0.5);
    switch (kind) {
        case mm::WeekKind::Lived:
            painter.fillRect(box, inks.lived);
            break;
        case mm::WeekKind::ThisWeek:
            painter.fillRect(box, inks.thisWeek);
            painter.setPen(QPen(inks.outline, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(
                box.adjusted(-kRing + 0.75, -kRing + 0.75, kRing - 0.75, kRing - 0.75));
            break;
        case mm::WeekKind::Left:
            painter.setPen(QPen(inks.outline, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(inside);
            break;
        case mm::WeekKind::Extra: {
            painter.setPen(QPen(inks.extra, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(inside);
            const qreal dot = kBox * 0.4;
            painter.fillRect(QRectF(box.center() - QPointF(dot / 2, dot / 2), QSizeF(dot, dot)),
                             inks.extra);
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
    painter.save();
    painter.translate(shown.topLeft());
    painter.scale(scale(), scale());

    // Title.
    painter.setPen(inks.lived);
    painter.setFont(pictureFont(kTitleSize, true));
    painter.drawText(
        QRectF(kMargin, kTitleTop, kWidth - 2 * kMargin, kTitleSize + 4),
        Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Your life in weeks: born %1, deathday %2")
            .arg(platform::toQString(w.birthdayText), platform::toQString(w.deathdayText)));

    // Week numbers along the top, the ages down the left.
    const QFont labels = pictureFont(kLabelSize);
    painter.setFont(labels);
    painter.drawText(QRectF(kMargin, kWeekLabelsTop, kAgeColumn - 4, kLabelSize + 2),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Age"));
    for (int week = 1; week <= mm::kWeeksPerRow; ++week) {
        if (week == 1 || week % kWeekEvery == 0 || week == mm::kWeeksPerRow) {
            const qreal centre = kGridLeft + (week - 1) * kPitch + kBox / 2;
            painter.drawText(QRectF(centre - kPitch, kWeekLabelsTop, 2 * kPitch, kLabelSize + 2),
                             Qt::AlignCenter, QString::number(week));
        }
    }
    const int rows = w.rows();
    for (int year = 0; year < rows; year += kAgeEvery) {
        painter.drawText(QRectF(kMargin, kGridTop + year * kPitch - 2, kAgeColumn - 6, kBox + 4),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(year));
    }

    // The boxes.
    for (int year = 0; year < rows; ++year) {
        for (int week = 0; week < mm::kWeeksPerRow; ++week) {
            const mm::WeekKind kind = w.kindOf({year, week});
            if (kind != mm::WeekKind::None) {
                drawBox(painter,
                        QRectF(kGridLeft + week * kPitch, kGridTop + year * kPitch, kBox, kBox),
                        kind, inks);
            }
        }
    }

    // The legend: a box of each kind with its words; the extra weeks on a line of their own, as
    // the change they name can be long.
    qreal y = kGridTop + rows * kPitch - (kPitch - kBox) + 12;
    painter.setFont(labels);
    const QFontMetricsF metrics(labels);
    const auto legendItem = [&](qreal x, mm::WeekKind kind, const QString& text) {
        drawBox(painter, QRectF(x, y + 1, kBox, kBox), kind, inks);
        painter.setPen(inks.lived);
        const qreal width = metrics.horizontalAdvance(text) + 2;
        painter.drawText(QRectF(x + kBox + 5, y, width, kLineHeight - 4),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        return x + kBox + 5 + width + 18;
    };
    qreal x = kGridLeft;
    x = legendItem(x, mm::WeekKind::Lived, QStringLiteral("Weeks lived"));
    x = legendItem(x, mm::WeekKind::ThisWeek, QStringLiteral("This week"));
    legendItem(x, mm::WeekKind::Left, QStringLiteral("Weeks left, to the deathday's week"));
    y += kLineHeight;
    if (w.best) {
        legendItem(kGridLeft, mm::WeekKind::Extra, legendExtraText());
    } else {
        painter.setPen(inks.lived);
        painter.drawText(QRectF(kGridLeft, y, kGridWidth, kLineHeight - 4),
                         Qt::AlignLeft | Qt::AlignVCenter, legendExtraText());
    }
    y += kLineHeight;

    // The figures in words, made smaller where a long line would not fit.
    const QString words = figuresInWords();
    QFont wordsFont = pictureFont(kWordsSize);
    const qreal needed = QFontMetricsF(wordsFont).horizontalAdvance(words);
    const qreal room = kWidth - kGridLeft - kMargin;
    painter.save();
    painter.translate(kGridLeft, y);
    if (needed > room) {
        painter.scale(room / needed, room / needed);
    }
    painter.setFont(wordsFont);
    painter.setPen(inks.lived);
    painter.drawText(QRectF(0, 0, std::max(needed, room), kLineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, words);
    painter.restore();

    painter.restore();
}
