// SPDX-License-Identifier: MIT
#include "windows/main/spread_picture.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/local_texts.h"
#include "windows/main/drawing.h"

namespace {

// The picture's grid, in its own units.
constexpr qreal kWidth = 640;
constexpr qreal kMargin = 12;
constexpr qreal kPlotLeft = 64;
constexpr qreal kPlotRight = kWidth - 20;
constexpr qreal kLabelSize = 11;
constexpr qreal kRow = 15;
constexpr qreal kAxisTitleTop = kMargin;
constexpr qreal kDeathdayLabelTop = kAxisTitleTop + kRow + 3;
constexpr qreal kMedianLabelTop = kDeathdayLabelTop + kRow;
constexpr qreal kPlotTop = kMedianLabelTop + kRow + 6;
constexpr qreal kPlotBottom = kPlotTop + 190;
constexpr qreal kYearsTop = kPlotBottom + 6;
constexpr qreal kAgesTop = kYearsTop + kRow;
constexpr qreal kLegendTop = kAgesTop + kRow + 10;
constexpr qreal kChartHeight = kLegendTop + kRow + kMargin;
// The printed page's title and words.
constexpr qreal kTitleSize = 15;
constexpr qreal kWordsSize = 11;
constexpr qreal kPageTitleRoom = kTitleSize + 16;

// Where the curve may end: past the point where fewer than one in 100 of today's living are
// alive, nothing is left to see.
constexpr double kShownUntil = 0.01;

QColor mixed(const QColor& over, const QColor& under, double share) {
    return QColor::fromRgbF(
        static_cast<float>(over.redF() * share + under.redF() * (1 - share)),
        static_cast<float>(over.greenF() * share + under.greenF() * (1 - share)),
        static_cast<float>(over.blueF() * share + under.blueF() * (1 - share)));
}

// The years the picture spans: from today to a whole number of steps past the later of the
// deathday and the day fewer than one in 100 are left.
struct TimeAxis {
    mm::CalendarDate start, end;
    int step = 10;
    std::int64_t days = 1;

    TimeAxis(const mm::DeathSpread& spread, mm::CalendarDate deathday) : start(spread.today) {
        mm::CalendarDate last = spread.curve.back().date;
        for (const mm::SurvivalPoint& point : spread.curve) {
            if (point.alive < kShownUntil) {
                last = point.date;
                break;
            }
        }
        last = std::max(last, deathday);
        const int years = last.year + 1 - start.year;
        for (int choice : {1, 2, 5, 10, 20, 50, 100}) {
            step = choice;
            if (years <= 10 * choice) {
                break;
            }
        }
        const int endYear = std::min((last.year / step + 1) * step, mm::kLastYear);
        end = {endYear, 1, 1};
        if (end <= last) {
            end = {mm::kLastYear, 12, 31};
        }
        days = std::max<std::int64_t>(mm::DayDifference(start, end), 1);
    }
    qreal x(mm::CalendarDate date) const {
        const auto d = static_cast<qreal>(mm::DayDifference(start, date));
        return kPlotLeft + d / static_cast<qreal>(days) * (kPlotRight - kPlotLeft);
    }
};

qreal yOf(double alive) {
    return kPlotBottom - alive * (kPlotBottom - kPlotTop);
}

}  // namespace

SpreadPicture::SpreadPicture(QWidget* parent) : QWidget(parent) {
    drawing::readAsImage("SpreadPicture");
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    //: The picture's name, as a screen reader says it.
    setAccessibleName(tr("How many of 100 are still alive, year by year"));
}

void SpreadPicture::setSpread(const mm::DeathSpread& spread, mm::CalendarDate deathday) {
    spread_ = spread;
    deathday_ = deathday;
    updateGeometry();
    update();
}

void SpreadPicture::setPage(const QString& title, const QString& words) {
    pageTitle_ = title;
    pageWords_ = words;
    updateGeometry();
    update();
}

QSizeF SpreadPicture::designSize() const {
    if (pageTitle_.isEmpty() && pageWords_.isEmpty()) {
        return {kWidth, kChartHeight};
    }
    const QRectF words =
        QFontMetricsF(drawing::pictureFont(kWordsSize))
            .boundingRect(QRectF(0, 0, kWidth - 2 * kMargin, 1000), Qt::TextWordWrap, pageWords_);
    return {kWidth, kPageTitleRoom + kChartHeight + words.height() + kMargin};
}

qreal SpreadPicture::scale() const {
    const QSizeF design = designSize();
    return std::min(width() / design.width(), height() / design.height());
}

QRectF SpreadPicture::pictureRect() const {
    const QSizeF shown = designSize() * scale();
    return {(width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(),
            shown.height()};
}

QSize SpreadPicture::sizeHint() const {
    return designSize().toSize();
}

QSize SpreadPicture::minimumSizeHint() const {
    return (designSize() * 0.6).toSize();
}

SpreadPicture::Inks SpreadPicture::inksOf(const QPalette& palette) {
    Inks inks;
    inks.background = palette.color(QPalette::Window);
    inks.text = palette.color(QPalette::WindowText);
    const QColor highlight = palette.color(QPalette::Highlight);
    // Light enough behind the words that they read over it as over the background.
    inks.outerBand = mixed(highlight, inks.background, 0.16);
    inks.innerBand = mixed(highlight, inks.background, 0.34);
    inks.grid = mixed(inks.text, inks.background, 0.3);
    // The link colour where it stands out from the background and both shadings; else the
    // nearest mix of it with the words' colour that does, which may be the words' colour itself.
    const QColor link = palette.color(QPalette::Link);
    for (int step = 0; step <= 10; ++step) {
        inks.deathday = mixed(inks.text, link, step / 10.0);
        if (std::min({drawing::contrast(inks.deathday, inks.background),
                      drawing::contrast(inks.deathday, inks.outerBand),
                      drawing::contrast(inks.deathday, inks.innerBand)}) >= 3) {
            break;
        }
    }
    return inks;
}

void SpreadPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), inksOf(palette()).background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter);
    if (hasFocus() && focusByKey_) {
        drawing::drawKeyboardFrame(painter, palette(), pictureRect());
    }
}

void SpreadPicture::focusInEvent(QFocusEvent* event) {
    focusByKey_ = drawing::focusedByKeyboard(*event);
    QWidget::focusInEvent(event);
}

void SpreadPicture::draw(QPainter& painter) const {
    if (!spread_ || !spread_->ok()) {
        return;
    }
    const mm::DeathSpread& s = *spread_;
    const Inks inks = inksOf(palette());
    const QRectF shown = pictureRect();
    painter.translate(shown.topLeft());
    painter.scale(scale(), scale());
    painter.setLayoutDirection(layoutDirection());
    const bool mirrored = isRightToLeft();
    const bool page = !pageTitle_.isEmpty() || !pageWords_.isEmpty();
    const QFont labels = drawing::pictureFont(kLabelSize);
    painter.setFont(labels);

    // The title of the page, then the chart below it.
    if (page) {
        painter.setPen(inks.text);
        painter.setFont(drawing::pictureFont(kTitleSize, true));
        painter.drawText(QRectF(kMargin, kMargin, kWidth - 2 * kMargin, kTitleSize + 4),
                         Qt::AlignLeading | Qt::AlignVCenter, pageTitle_);
        painter.translate(0, kPageTitleRoom);
        painter.setFont(labels);
    }

    // Everything is laid out left to right; right to left each part stands where its mirror
    // image would, its words unmirrored.
    const auto mx = [mirrored](qreal x) { return mirrored ? kWidth - x : x; };
    const auto across = [mirrored](QRectF r) {
        if (mirrored) {
            r.moveLeft(kWidth - r.left() - r.width());
        }
        return r;
    };
    // A label from its left edge, made smaller where it would not fit its room.
    const auto label = [&](qreal left, qreal top, qreal room, const QString& text,
                           Qt::Alignment align = Qt::AlignLeft) {
        const qreal needed = QFontMetricsF(painter.font()).horizontalAdvance(text) + 2;
        const QRectF at = across(QRectF(left, top, room, kRow));
        if (needed <= room) {
            painter.drawText(at, static_cast<int>((align | Qt::AlignVCenter).toInt()), text);
            return;
        }
        painter.save();
        painter.translate(at.topLeft());
        painter.scale(room / needed, room / needed);
        painter.drawText(QRectF(0, 0, needed, kRow * needed / room), Qt::AlignCenter, text);
        painter.restore();
    };
    // A label beside a line at x: after it where it fits, else before it.
    // A label over the end of a line at x: after it, moved back where the picture ends, else
    // before it; never across the line at clear of, which passes through the label's row.
    const auto besideLine = [&](qreal x, qreal top, const QString& text, qreal clearOf) {
        const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(text) + 2;
        const qreal after = std::max(kMargin, std::min(x + 4, kWidth - kMargin - width));
        const qreal before = std::max(kMargin, x - 4 - width);
        const bool crosses = after - 3 < clearOf && clearOf < after + width + 3;
        const qreal left = crosses ? before : after;
        label(left, top, std::min(width, kWidth - kMargin - left), text);
    };

    const TimeAxis time(s, deathday_);
    const QRectF plot(QPointF(kPlotLeft, kPlotTop), QPointF(kPlotRight, kPlotBottom));
    const auto band = [&](mm::CalendarDate from, mm::CalendarDate to, const QColor& colour) {
        painter.fillRect(
            across(QRectF(QPointF(time.x(from), kPlotTop), QPointF(time.x(to), kPlotBottom))),
            colour);
    };
    band(s.marks[0].date, s.marks[4].date, inks.outerBand);
    band(s.marks[1].date, s.marks[3].date, inks.innerBand);

    // How many are alive, every 25 of 100.
    painter.setPen(QPen(inks.grid, 0.6));
    for (int share = 0; share <= 100; share += 25) {
        const qreal y = yOf(share / 100.0);
        painter.drawLine(QPointF(mx(kPlotLeft), y), QPointF(mx(kPlotRight), y));
    }
    painter.setPen(inks.text);
    for (int share = 0; share <= 100; share += 25) {
        label(kMargin, yOf(share / 100.0) - kRow / 2, kPlotLeft - kMargin - 6,
              platform::localCount(share), Qt::AlignRight);
    }
    //: Over the picture's upright axis.
    label(kMargin, kAxisTitleTop, kWidth - 2 * kMargin, tr("Still alive, of 100 alive today"));

    // The years along the bottom and the ages beneath them.
    //: Names the row of calendar years under the picture, in a narrow space.
    label(kMargin, kYearsTop, kPlotLeft - kMargin - 6, tr("Year"), Qt::AlignRight);
    //: Names the row of ages under the years, in a narrow space.
    label(kMargin, kAgesTop, kPlotLeft - kMargin - 6, tr("Age"), Qt::AlignRight);
    painter.setPen(QPen(inks.text, 1));
    painter.drawLine(QPointF(mx(kPlotLeft), kPlotBottom), QPointF(mx(kPlotRight), kPlotBottom));
    painter.drawLine(QPointF(mx(kPlotLeft), kPlotTop), QPointF(mx(kPlotLeft), kPlotBottom));
    for (int year = (time.start.year / time.step + 1) * time.step; year <= time.end.year;
         year += time.step) {
        const mm::CalendarDate tick{year, 1, 1};
        if (tick > time.end) {
            break;
        }
        const qreal x = time.x(tick);
        painter.setPen(QPen(inks.text, 1));
        painter.drawLine(QPointF(mx(x), kPlotBottom), QPointF(mx(x), kPlotBottom + 4));
        const qreal room = 4 * kRow;
        label(x - room / 2, kYearsTop, room, QString::number(year), Qt::AlignHCenter);
        label(x - room / 2, kAgesTop, room,
              platform::localCount(std::max(mm::WholeSpanBetween(s.birth, tick).years, 0.0)),
              Qt::AlignHCenter);
    }

    // The curve: straight between its points, as the deaths fall evenly between birthdays.
    QPainterPath curve;
    curve.moveTo(mx(kPlotLeft), yOf(1));
    for (const mm::SurvivalPoint& point : s.curve) {
        if (point.date > time.end) {
            curve.lineTo(mx(kPlotRight), yOf(*s.AliveOn(time.end)));
            break;
        }
        curve.lineTo(mx(time.x(point.date)), yOf(point.alive));
    }
    if (s.curve.back().date < time.end) {
        curve.lineTo(mx(kPlotRight), yOf(s.curve.back().alive));
    }
    painter.save();
    painter.setClipRect(across(plot.adjusted(0, -2, 0, 2)));
    painter.setPen(QPen(inks.text, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    painter.restore();

    // Half have died: a dashed line, named at the top.
    const mm::DeathMark& median = s.marks[2];
    const qreal medianX = time.x(median.date);
    painter.setPen(QPen(inks.text, 1.2, Qt::DashLine));
    painter.drawLine(QPointF(mx(medianX), kMedianLabelTop + kRow),
                     QPointF(mx(medianX), kPlotBottom));
    painter.setPen(inks.text);
    // The deathday's line passes through this row to its label above.
    const qreal deathdayX = deathday_ >= s.today ? time.x(deathday_) : -kWidth;
    besideLine(medianX, kMedianLabelTop,
               //: Names the line of the day by which half of the 100 have died; %1 is that date.
               tr("Half have died: %1").arg(platform::localDateText(median.date)), deathdayX);

    // Morrowmark's deathday: a solid line, the point where it meets the curve, and its name.
    if (deathday_ >= s.today) {
        const qreal x = time.x(deathday_);
        painter.setPen(QPen(inks.deathday, 2));
        painter.drawLine(QPointF(mx(x), kDeathdayLabelTop + kRow), QPointF(mx(x), kPlotBottom));
        painter.setBrush(inks.deathday);
        painter.setPen(QPen(inks.background, 1));
        painter.drawEllipse(QPointF(mx(x), yOf(*s.AliveOn(deathday_))), 4, 4);
        painter.setPen(inks.deathday);
        QFont bold = labels;
        bold.setBold(true);
        painter.setFont(bold);
        //: Names the line of the program's own deathday; %1 is that date.
        besideLine(x, kDeathdayLabelTop,
                   tr("Morrowmark's day: %1").arg(platform::localDateText(deathday_)), -kWidth);
        painter.setFont(labels);
    }

    // The legend: what the two shadings are.
    qreal x = kPlotLeft;
    painter.setPen(inks.text);
    const std::array<std::pair<QColor, QString>, 2> legend{
        std::pair{inks.innerBand, tr("The middle half of the deaths, 25 to 75 of 100")},
        std::pair{inks.outerBand, tr("The middle 80, 10 to 90 of 100")}};
    for (const auto& [colour, text] : legend) {
        painter.fillRect(across(QRectF(x, kLegendTop + 2, 18, kRow - 4)), colour);
        painter.setPen(QPen(inks.grid, 0.6));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(across(QRectF(x, kLegendTop + 2, 18, kRow - 4)));
        painter.setPen(inks.text);
        const qreal width = QFontMetricsF(labels).horizontalAdvance(text) + 2;
        label(x + 24, kLegendTop, std::min(width, kWidth - kMargin - x - 24), text);
        x += 24 + width + 20;
    }

    // The page's words under the chart, as the window writes them.
    if (page) {
        painter.setFont(drawing::pictureFont(kWordsSize));
        painter.setPen(inks.text);
        painter.drawText(QRectF(kMargin, kChartHeight, kWidth - 2 * kMargin, 1000),
                         Qt::TextWordWrap | Qt::AlignLeading | Qt::AlignTop, pageWords_);
    }
}
