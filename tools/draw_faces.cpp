// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the key faces, the window icon and the small arrow bitmap into
// assets/, at one and two device pixels per pixel. Run tools/draw-faces.
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QColor WindowBackground(255, 255, 192);

enum class Family { Standard, Trigonometric, Power, Stack, Pressed };

struct Colours {
    QColor body;
    QColor legend;
};

Colours ColoursOf(Family family) {
    const QColor dustyRose(178, 90, 90);
    const QColor khaki(179, 180, 90);
    switch (family) {
    case Family::Standard: return {dustyRose, khaki};
    case Family::Trigonometric: return {dustyRose, QColor(0, 92, 194)};
    case Family::Power: return {QColor(179, 179, 0), QColor(179, 0, 0)};
    case Family::Stack: return {QColor(88, 88, 88), QColor(136, 136, 136)};
    case Family::Pressed: return {QColor(106, 17, 0), khaki};
    }
    return {dustyRose, khaki};
}

// A legend is built left to right from pieces, each adding its outline to one
// path at the pen position and returning its advance. The whole path is then
// centred on the key, so every legend sits in the middle whatever it holds.
using Piece = std::function<qreal(QPainterPath&, qreal x)>;

QString FontFamily;
constexpr qreal LegendSize = 14;    // pixel size of the legend letters
constexpr qreal Baseline = 21.1;    // on a 33-pixel face: capitals centred on the pill
constexpr qreal Gap = 0.6;          // between pieces

QFont LegendFont(qreal pixelSize) {
    QFont font(FontFamily);
    font.setPixelSize(qRound(pixelSize * 8));  // outlines at a large size, scaled down: no hinting in the shapes
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Piece Text(const QString& text, qreal scale = 1.0, qreal raise = 0) {
    return [=](QPainterPath& path, qreal x) {
        const QFont font = LegendFont(LegendSize * scale);
        QPainterPath glyphs;
        glyphs.addText(0, 0, font, text);
        QTransform toSize;
        toSize.translate(x, Baseline - raise);
        toSize.scale(1.0 / 8, 1.0 / 8);
        path.addPath(toSize.map(glyphs));
        return QFontMetricsF(font).horizontalAdvance(text) / 8;
    };
}

// A raised small letter or digit: the exponents of yˣ, eˣ, 10ˣ, x² and the
// numerator of ¹/x.
Piece Raised(const QString& text) { return Text(text, 0.68, 5.5); }

Piece Stroke(std::function<QPainterPath(qreal x)> line, qreal width, qreal advance) {
    return [=](QPainterPath& path, qreal x) {
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        stroker.setCapStyle(Qt::SquareCap);
        stroker.setJoinStyle(Qt::MiterJoin);
        path.addPath(stroker.createStroke(line(x)));
        return advance;
    };
}

Piece Filled(std::function<QPainterPath(qreal x)> shape, qreal advance) {
    return [=](QPainterPath& path, qreal x) {
        path.addPath(shape(x));
        return advance;
    };
}

const qreal MidHeight = Baseline - 5.1;

// A mid-height dot: the decimal point.
Piece Dot() {
    return Filled([](qreal x) {
        QPainterPath p;
        p.addEllipse(QPointF(x + 2.6, MidHeight), 2.6, 2.6);
        return p;
    }, 5.2);
}

// A long dash: minus.
Piece LongDash() {
    return Filled([](qreal x) {
        QPainterPath p;
        p.addRect(QRectF(x, MidHeight - 1.2, 14, 2.4));
        return p;
    }, 14);
}

// A short minus sign, as in Σ−.
Piece MinusSign() {
    return Filled([](qreal x) {
        QPainterPath p;
        p.addRect(QRectF(x + 0.8, MidHeight - 1.1, 7.2, 2.2));
        return p;
    }, 8.8);
}

// A hollow arrow pointing left: backspace.
Piece HollowLeftArrow() {
    return Stroke([](qreal x) {
        QPainterPath p;
        const qreal m = MidHeight;
        p.moveTo(x, m);
        p.lineTo(x + 7, m - 6.5);
        p.lineTo(x + 7, m - 3);
        p.lineTo(x + 17, m - 3);
        p.lineTo(x + 17, m + 3);
        p.lineTo(x + 7, m + 3);
        p.lineTo(x + 7, m + 6.5);
        p.closeSubpath();
        return p;
    }, 2.0, 17);
}

// An arrow pointing down, as in R↓.
Piece DownArrow() {
    return Filled([](qreal x) {
        QPainterPath p;
        const qreal top = Baseline - 11;
        p.addRect(QRectF(x + 3, top, 2.4, 7));
        p.moveTo(x, top + 6);
        p.lineTo(x + 8.4, top + 6);
        p.lineTo(x + 4.2, Baseline);
        p.closeSubpath();
        return p;
    }, 8.4);
}

// The radical sign of √x, with its bar running on over the x.
Piece Radical(qreal overWidth) {
    return Stroke([overWidth](qreal x) {
        QPainterPath p;
        const qreal top = Baseline - 12;
        p.moveTo(x, Baseline - 5);
        p.lineTo(x + 2, Baseline - 6);
        p.lineTo(x + 4.5, Baseline);
        p.lineTo(x + 8, top);
        p.lineTo(x + 9 + overWidth, top);
        return p;
    }, 1.5, 8.5);
}

// A less-than sign above a greater-than sign: exchange, as in x≶y.
Piece LessOverGreater() {
    return Stroke([](qreal x) {
        QPainterPath p;
        const qreal top = Baseline - 12.5;
        const qreal l = x + 1.6, r = x + 6.6;
        p.moveTo(r, top);
        p.lineTo(l, top + 2.8);
        p.lineTo(r, top + 5.6);
        p.moveTo(l, top + 7.2);
        p.lineTo(r, top + 10);
        p.lineTo(l, top + 12.8);
        return p;
    }, 1.3, 8.2);
}

struct Face {
    QString id;
    std::vector<Piece> legend;
    Family family;
    int width = 44;
    int height = 33;
};

std::vector<Face> Faces() {
    const Family S = Family::Standard;
    std::vector<Face> faces;
    for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"})
        faces.push_back({digit, {Text(digit)}, S});
    const QString sigma = QString::fromUtf8("\u03a3");
    const QString pi = QString::fromUtf8("\u03c0");
    faces.insert(faces.end(), {
        {"point", {Dot()}, S},
        {"plusminus", {Text("+/-")}, S},
        {"plusminus_pressed", {Text("+/-")}, Family::Pressed},
        {"backspace", {HollowLeftArrow()}, S},
        {"ce", {Text("Ce")}, S},
        {"enter", {Text("Enter")}, S, 100},
        {"plus", {Text("+")}, S},
        {"minus", {LongDash()}, S},
        {"multiply", {Text("X")}, S},
        {"divide", {Text("/")}, S},
        {"percent", {Text("%")}, S},
        {"reciprocal", {Raised("1"), Text("/x")}, S},
        {"power", {Text("y"), Raised("x")}, S},
        {"sqrt", {Radical(8), Text("x")}, S},
        {"ln", {Text("Ln")}, S},
        {"log", {Text("Log")}, S},
        {"pi", {Text(pi, 1.1)}, S},
        {"inv", {Text("Inv")}, S},
        {"sin", {Text("Sin")}, Family::Trigonometric},
        {"cos", {Text("Cos")}, Family::Trigonometric},
        {"tan", {Text("Tan")}, Family::Trigonometric},
        {"sto", {Text("Sto")}, S},
        {"rcl", {Text("Rcl")}, S},
        {"mr", {Text("MR")}, S},
        {"mplus", {Text("M+")}, S},
        {"mc", {Text("MC")}, S},
        {"off", {Text("Off")}, Family::Power},
        {"ok", {Text("OK")}, Family::Power, 40, 30},
        {"clrreg", {Text("ClrReg")}, S, 100},
        {"rolldown", {Text("R"), DownArrow()}, Family::Stack},
        {"cstk", {Text("CStk")}, Family::Stack},
        {"sigmaplus", {Text(sigma), Text("+")}, S},
        {"sigmaminus", {Text(sigma), MinusSign()}, S},
        {"square", {Text("x"), Raised("2")}, S},
        {"exp", {Text("e"), Raised("x")}, S},
        {"tenpower", {Text("10"), Raised("x")}, S},
        {"exchange", {Text("x", 0.92), LessOverGreater(), Text("y", 0.92)}, S},
        {"e", {Text("e")}, S},
    });
    return faces;
}

QPainterPath LegendPath(const Face& face) {
    QPainterPath path;
    qreal x = 0;
    for (const Piece& piece : face.legend) x += piece(path, x) + Gap;
    // Centre the ink across the pill; upright, the capitals are centred on
    // it, so raised parts and descenders do not shift the line.
    const qreal pillCentre = (face.width - 1) / 2.0;
    path.translate(pillCentre - path.boundingRect().center().x(), (face.height - 33) / 2.0);
    return path;
}

// Keeps the picture's one transparent colour: every pixel the key does not
// touch is fully transparent, every other one opaque, its edge blended with
// the window's background.
QImage WithBinaryTransparency(const QImage& art, const QImage& coverage) {
    QImage out = art.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* cover = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        for (int x = 0; x < out.width(); ++x) line[x] = qAlpha(cover[x]) < 24 ? 0 : (line[x] | 0xff000000u);
    }
    return out;
}

QImage DrawFace(const Face& face, int scale) {
    const Colours colours = ColoursOf(face.family);
    const QRectF body(1, 1, face.width - 3, face.height - 3);
    const qreal radius = body.height() / 2;
    QPainterPath pill;
    pill.addRoundedRect(body, radius, radius);
    const QPainterPath shadow = pill.translated(1.2, 1.2);

    QImage coverage(face.width * scale, face.height * scale, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.fillPath(pill.united(shadow), Qt::black);
    }

    QImage art(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    art.fill(WindowBackground);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.fillPath(shadow, colours.body.darker(190));
    p.fillPath(pill, colours.body);
    // A light rim along the upper edge, fading out towards the sides.
    p.save();
    p.setClipRect(QRectF(0, 0, face.width, body.top() + radius * 0.9));
    QLinearGradient rim(0, body.top(), 0, body.top() + radius);
    rim.setColorAt(0, colours.body.lighter(165));
    rim.setColorAt(1, colours.body);
    p.setPen(QPen(QBrush(rim), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pill.translated(0, 0.4));
    p.restore();
    // A darker line just inside the lower and right edges.
    p.save();
    p.setClipRect(QRectF(body.left() + radius * 0.6, body.center().y(), face.width, face.height));
    p.setPen(QPen(colours.body.darker(135), 1.2));
    p.drawPath(pill.translated(-0.5, -0.5));
    p.restore();
    p.fillPath(LegendPath(face), colours.legend);
    p.end();
    return WithBinaryTransparency(art, coverage);
}

// The window icon: a pink pocket calculator with a green display and orange
// keys, in at most 256 colours. Drawn on a 48 x 48 grid and scaled to `size`.
QImage DrawIcon(int size) {
    QImage art(size, size, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);
    const QRectF case_(8, 2, 32, 44);
    p.setPen(QPen(QColor(150, 40, 90), 1.5));
    p.setBrush(QColor(240, 120, 170));
    p.drawRoundedRect(case_, 4, 4);
    p.setPen(QPen(QColor(20, 80, 30), 1));
    p.setBrush(QColor(90, 200, 90));
    p.drawRect(QRectF(12.5, 6.5, 23, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 80, 30));
    p.drawRect(QRectF(26, 9, 7, 4));
    p.setBrush(QColor(255, 140, 20));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) p.drawRoundedRect(QRectF(12 + col * 6.2, 19 + row * 6.2, 5, 4.6), 1, 1);
    p.end();
    QImage coverage = art;
    return WithBinaryTransparency(art, coverage).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

bool Save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG", 9)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw_faces <LiberationSans-Bold.ttf> <assets folder>\n");
        return 2;
    }
    const int font = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    if (font < 0) {
        std::fprintf(stderr, "cannot load the font %s\n", argv[1]);
        return 1;
    }
    FontFamily = QFontDatabase::applicationFontFamilies(font).value(0);
    const QDir assets(QString::fromLocal8Bit(argv[2]));
    assets.mkpath("faces");

    bool ok = true;
    for (const Face& face : Faces()) {
        for (int scale : {1, 2}) {
            const QString name = QString("faces/%1%2.png").arg(face.id, scale == 2 ? "@2x" : "");
            ok = Save(DrawFace(face, scale), assets.filePath(name)) && ok;
        }
    }
    ok = Save(DrawIcon(48), assets.filePath("icon.png")) && ok;
    // The desktop's icon theme takes the icon at several sizes (not embedded).
    assets.mkpath("icons");
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        ok = Save(DrawIcon(size), assets.filePath(QString("icons/%1.png").arg(size))) && ok;

    return ok ? 0 : 1;
}
