// SPDX-License-Identifier: MIT
// Colours as a window test measures them: WCAG 2's contrast, and a dark scheme as desktops give it.
#pragma once

#include <QColor>
#include <QPalette>
#include <algorithm>
#include <cmath>

// Relative luminance and contrast ratio as WCAG 2 defines them.
inline double luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

inline double contrast(QRgb a, QRgb b) {
    // std::minmax of two temporaries hands back references to them: take the values first.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark scheme as Breeze Dark and Adwaita-dark give it: light text, highlighted text and button
// text on dark windows, fields and buttons.
inline QPalette darkScheme() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(42, 46, 50));
    p.setColor(QPalette::WindowText, QColor(252, 252, 252));
    p.setColor(QPalette::Base, QColor(27, 30, 32));
    p.setColor(QPalette::AlternateBase, QColor(35, 38, 41));
    p.setColor(QPalette::Text, QColor(252, 252, 252));
    p.setColor(QPalette::Button, QColor(49, 54, 59));
    p.setColor(QPalette::ButtonText, QColor(252, 252, 252));
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
    p.setColor(QPalette::Light, QColor(64, 70, 76));
    p.setColor(QPalette::Midlight, QColor(56, 62, 68));
    p.setColor(QPalette::Mid, QColor(36, 40, 44));
    p.setColor(QPalette::Dark, QColor(25, 27, 30));
    p.setColor(QPalette::Shadow, QColor(18, 20, 21));
    p.setColor(QPalette::ToolTipBase, QColor(49, 54, 59));
    p.setColor(QPalette::ToolTipText, QColor(252, 252, 252));
    p.setColor(QPalette::PlaceholderText, QColor(161, 169, 177));
    p.setColor(QPalette::Link, QColor(29, 153, 243));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 113, 115));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(101, 101, 101));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(110, 113, 115));
    return p;
}
