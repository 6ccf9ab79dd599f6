/*
 * Draws the key faces at run time. LookOf maps a face id to its legend, colour family and width,
 * and KeyFace paints a rounded body of that width, 33 pixels high, in the family's colours with
 * the legend centred. An id the table lacks is drawn as its own text in the standard family, 44
 * pixels wide, which is how the digit keys get their faces.
 */
#include "key_faces.h"

#include "keypad_layout.h"

#include <QHash>
#include <QPainter>

namespace kelvo {
namespace {

// One face's look: the text painted on it, the family whose colours ColoursOf returns, and the
// picture's width in pixels.
struct FaceLook {
    QString legend;
    FaceFamily family;
    int width;
};

FaceLook LookOf(const QString& id) {
    // Built once, on the first call. Ids match exactly, so plusminus and plusminus_pressed are
    // separate faces with the same legend in different families.
    static const QHash<QString, FaceLook> looks = {
        {"point", {QString::fromUtf8("\u00b7"), FaceFamily::Standard, 44}},
        {"plusminus", {"+/-", FaceFamily::Standard, 44}},
        {"backspace", {QString::fromUtf8("\u21e6"), FaceFamily::Standard, 44}},
        {"ce", {"Ce", FaceFamily::Standard, 44}},
        {"enter", {"Enter", FaceFamily::Standard, 100}},
        {"plus", {"+", FaceFamily::Standard, 44}},
        {"minus", {QString::fromUtf8("\u2014"), FaceFamily::Standard, 44}},
        {"multiply", {"X", FaceFamily::Standard, 44}},
        {"divide", {"/", FaceFamily::Standard, 44}},
        {"percent", {"%", FaceFamily::Standard, 44}},
        {"reciprocal", {QString::fromUtf8("\u00b9/x"), FaceFamily::Standard, 44}},
        {"power", {QString::fromUtf8("y\u02e3"), FaceFamily::Standard, 44}},
        {"sqrt", {QString::fromUtf8("\u221ax"), FaceFamily::Standard, 44}},
        {"ln", {"Ln", FaceFamily::Standard, 44}},
        {"log", {"Log", FaceFamily::Standard, 44}},
        {"pi", {QString::fromUtf8("\u03c0"), FaceFamily::Standard, 44}},
        {"inv", {"Inv", FaceFamily::Standard, 44}},
        {"sin", {"Sin", FaceFamily::Trigonometric, 44}},
        {"cos", {"Cos", FaceFamily::Trigonometric, 44}},
        {"tan", {"Tan", FaceFamily::Trigonometric, 44}},
        {"sto", {"Sto", FaceFamily::Standard, 44}},
        {"rcl", {"Rcl", FaceFamily::Standard, 44}},
        {"mr", {"MR", FaceFamily::Standard, 44}},
        {"mplus", {"M+", FaceFamily::Standard, 44}},
        {"mc", {"MC", FaceFamily::Standard, 44}},
        {"off", {"Off", FaceFamily::Power, 44}},
        {"clrreg", {"ClrReg", FaceFamily::Standard, 100}},
        {"rolldown", {QString::fromUtf8("R\u2193"), FaceFamily::Stack, 44}},
        {"cstk", {"CStk", FaceFamily::Stack, 44}},
        {"sigmaplus", {QString::fromUtf8("\u03a3+"), FaceFamily::Standard, 44}},
        {"sigmaminus", {QString::fromUtf8("\u03a3\u2212"), FaceFamily::Standard, 44}},
        {"square", {QString::fromUtf8("x\u00b2"), FaceFamily::Standard, 44}},
        {"exp", {QString::fromUtf8("e\u02e3"), FaceFamily::Standard, 44}},
        {"tenpower", {QString::fromUtf8("10\u02e3"), FaceFamily::Standard, 44}},
        {"exchange", {QString::fromUtf8("x\u2276y"), FaceFamily::Standard, 44}},
        {"e", {"e", FaceFamily::Standard, 44}},
        {"plusminus_pressed", {"+/-", FaceFamily::Pressed, 44}},
    };
    const auto found = looks.find(id);
    if (found != looks.end()) return *found;
    // For the id "7" this gives the legend "7", standard colours and width 44.
    return {id, FaceFamily::Standard, 44};  // the digits 0-9 and A-F
}

}  // namespace

QPixmap KeyFace(const QString& id) {
    const FaceLook look = LookOf(id);
    const FaceColours colours = ColoursOf(look.family);
    QPixmap face(look.width, 33);
    // Filled transparent first, so the corners outside the rounded body stay see-through.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.body);
    // The body is inset one pixel on every side, so a 44-wide face gets a body 42 by 31. A corner
    // radius of 14 on a height of 31 leaves only 3 pixels of straight edge, so the ends are nearly
    // round.
    painter.drawRoundedRect(QRectF(1, 1, look.width - 2, 31), 14, 14);
    painter.setPen(colours.legend);
    QFont font("Arial");
    // A pixel size rather than points fixes the legend's height against the 33-pixel picture,
    // whatever the screen's resolution.
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    // Centred on the whole picture rather than the inset body; the two share a centre, so the
    // legend sits in the middle of the body.
    painter.drawText(face.rect(), Qt::AlignCenter, look.legend);
    return face;
}

}  // namespace kelvo
