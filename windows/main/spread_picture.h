// SPDX-License-Identifier: MIT
// The picture of how sure a deathday is, drawn with the painter so that it stays sharp at every
// size, on every screen scale and on paper: of 100 people alive today, how many are still alive
// in each year to come, with the years in which the middle half and the middle 80 of them die
// shaded, the year by which half have died marked, and Morrowmark's deathday marked and named.
// Years run along the bottom with the ages beneath them; right to left they run from the right.
//
// Laid out once on a fixed grid of its own units and scaled, the same in both directions, to the
// largest size the widget holds, centred. The page that is printed adds a title above and the
// words below.
#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <optional>

#include "engine/calendar.h"
#include "engine/death_spread.h"

class SpreadPicture : public QWidget {
    Q_OBJECT
public:
    explicit SpreadPicture(QWidget* parent = nullptr);

    // Draws this spread beside this deathday. A spread that is not ok() draws nothing: the window
    // says why in words instead.
    void setSpread(const mm::DeathSpread& spread, mm::CalendarDate deathday);
    const std::optional<mm::DeathSpread>& spread() const { return spread_; }
    // The page that is printed: the title and the words drawn above and below the picture.
    void setPage(const QString& title, const QString& words);

    // The picture's own size in its units, which the widget scales to fit.
    QSizeF designSize() const;
    // Where the picture lies in the widget now.
    QRectF pictureRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The colours of each part under a palette: the background and the words; the middle 80's
    // shading and the middle half's darker one; the grid; the deathday's line, which takes the
    // palette's link colour where it stands out from the background, else the words' colour.
    struct Inks {
        QColor background, text, outerBand, innerBand, grid, deathday;
    };
    static Inks inksOf(const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void draw(QPainter& painter) const;
    qreal scale() const;

    std::optional<mm::DeathSpread> spread_;
    mm::CalendarDate deathday_;
    QString pageTitle_, pageWords_;
    bool focusByKey_ = false;
};
