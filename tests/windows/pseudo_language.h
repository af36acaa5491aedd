// SPDX-License-Identifier: MIT
// A made-up language for tests: every text comes back about 40 % longer, its letters accented and
// the whole in brackets, "[Ŝéçöñðš ýöû ĥåvé ļéƒţ ţö ļîvé: ·····]". A window shown in it shows at
// once where a text is cut off, where controls run into each other, and which texts never went
// through translation. What the program or Qt reads back from a text is kept as it was:
// placeholders (%1, %L1, %n), access keys (the same letter, unaccented), "&&", markup and entities.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QTranslator>
#include <algorithm>

class PseudoLanguage : public QTranslator {
public:
    using QTranslator::QTranslator;

    static QString pseudo(const QString& source) {
        static const QString plain =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        static const QString accented =
            QStringLiteral("åƀçðéƒĝĥîĵķļɱñöþǫŕšţûvŵxýžÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ");
        // Kept whole: tags, entities, placeholders, "&&", and an access key with its letter.
        static const QRegularExpression kept(
            QStringLiteral(R"(<[^>]*>|&[A-Za-z]+;|&#[0-9]+;|%L?[0-9]+|%n|&&|&.)"));
        QString out;
        int letters = 0;
        qsizetype from = 0;
        const auto accent = [&](QStringView piece) {
            for (const QChar c : piece) {
                const qsizetype at = plain.indexOf(c);
                out += at < 0 ? c : accented.at(at);
                letters += c.isSpace() ? 0 : 1;
            }
        };
        for (auto match = kept.globalMatch(source); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            accent(QStringView(source).mid(from, m.capturedStart() - from));
            out += m.captured();
            letters += m.captured().startsWith('<') ? 0 : 1;
            from = m.capturedEnd();
        }
        accent(QStringView(source).mid(from));

        // A narrow dot for each letter makes up the 40 % on the screen, with brackets and a blank
        // around them; in markup they go inside the outer tags.
        const int pad = std::max(2, letters);
        const QString close =
            QStringLiteral(" ") + QString(pad, QChar(0x00B7)) + QStringLiteral("]");
        const qsizetype textStart = out.startsWith('<') ? out.indexOf('>') + 1 : 0;
        const qsizetype textEnd = out.endsWith('>') ? out.lastIndexOf('<') : out.size();
        if (textStart > 0 && textEnd >= textStart) {
            return out.left(textStart) + '[' + out.mid(textStart, textEnd - textStart) + close +
                   out.mid(textEnd);
        }
        return '[' + out + close;
    }

    // Whether a shown text went through this language: it carries its brackets. Texts without a
    // letter (numbers, dates written in figures) are no language's.
    static bool isPseudo(const QString& shown) {
        static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
        return shown.contains(QChar(0x00B7)) || !shown.contains(letter);
    }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        // Qt reads its layout direction from a translation: this language is written left to
        // right. The rest of Qt's own texts stay; its own translations cover them.
        const QByteArray name(context);
        if (name == "QGuiApplication" && qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0) {
            return QStringLiteral("LTR");
        }
        if (!source || !*source ||
            (name.size() > 1 && name.startsWith('Q') && QChar(name.at(1)).isUpper())) {
            return {};
        }
        return pseudo(QString::fromUtf8(source));
    }
};
