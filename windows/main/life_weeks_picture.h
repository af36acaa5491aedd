// SPDX-License-Identifier: MIT
// The picture of a life in weeks, drawn with the painter so that it stays sharp at every size, on
// every screen scale and on paper: a title, the week numbers along the top, one row of 52 boxes
// for each year of life with the age every five rows, a legend and one line of figures in words.
//
// The whole picture is laid out once on a fixed grid of its own units and scaled, the same in both
// directions, to the largest size the widget holds, centred. Squeezed, it only gets smaller: its
// proportions stay, and the boxes keep their gaps.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <optional>

#include "engine/life_weeks.h"

class LifeWeeksPicture : public QWidget {
    Q_OBJECT
public:
    explicit LifeWeeksPicture(QWidget* parent = nullptr);

    void setLifeWeeks(const mm::LifeWeeks& weeks);
    const std::optional<mm::LifeWeeks>& lifeWeeks() const { return weeks_; }

    // The figures in words, as the picture's last line and its accessible description say them.
    QString figuresInWords() const;
    QString legendExtraText() const;

    // The picture's own size in its units, which the widget scales to fit.
    QSizeF designSize() const;
    // Where the picture, and one of its boxes as the screen shows it, lie in the widget now.
    QRectF pictureRect() const;
    QRectF boxRect(mm::WeekBox box) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The colours of each kind of box under a palette: a lived box's fill, an empty box's inside,
    // the mark of this week, the extra weeks' colour. The extra weeks take the palette's link
    // colour where it stands out from the background, else the text colour.
    struct Inks {
        QColor background, lived, outline, thisWeek, extra;
    };
    static Inks inksOf(const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Where boxes land. On a screen their edges fall on whole device pixels and every box has the
    // same size, so that thin outlines stay crisp; on paper, and at sizes too small for whole
    // pixels, they keep the picture's exact geometry.
    struct BoxPlacer {
        QPointF origin;
        qreal scale = 1;
        qreal dpr = 1;
        bool snap = false;
        qreal box = 0;          // a box's side, in the widget's units
        qreal line = 0;         // an outline's width
        qreal ring = 0;         // how far this week's ring reaches out of its box
        bool mirrored = false;  // right to left: the first week at the right
        QRectF place(QPointF designTopLeft) const;
    };
    BoxPlacer placerFor(const QPainter& painter) const;
    BoxPlacer placerFor(qreal dpr, bool pixels) const;
    void draw(QPainter& painter) const;
    void drawBox(QPainter& painter, const BoxPlacer& placer, QPointF designTopLeft,
                 mm::WeekKind kind, const Inks& inks) const;
    qreal scale() const;

    std::optional<mm::LifeWeeks> weeks_;
    bool focusByKey_ = false;
};
