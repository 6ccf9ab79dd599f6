#include "accessible_names.h"

#include <QHash>

namespace kelvo {
namespace {

struct KeyWords {
    const char* normal;
    const char* inverse;  // null when Inv does not change the key
};

const QHash<QString, KeyWords>& Words() {
    static const QHash<QString, KeyWords> words = {
        {"DPImg", {"Decimal point", nullptr}},
        {"PMImg", {"Change sign", nullptr}},
        {"ClrImg", {"Backspace", nullptr}},
        {"CeImg", {"Clear entry", nullptr}},
        {"EnterImg", {"Enter", nullptr}},
        {"PlusImg", {"Plus", nullptr}},
        {"MinusImg", {"Minus", nullptr}},
        {"MultiplyImg", {"Multiply", nullptr}},
        {"DivideImg", {"Divide", nullptr}},
        {"PercentImg", {"Percent", nullptr}},
        {"Xup2Img", {"Reciprocal", "Exchange X and Y"}},
        {"XupYImg", {"Y to the power of X", nullptr}},
        {"SqrImg", {"Square root", "Square"}},
        {"LnImg", {"Natural logarithm", "E to the power of X"}},
        {"LogImg", {"Common logarithm", "10 to the power of X"}},
        {"PiImg", {"Pi", "E"}},
        {"InvImg", {"Inverse", nullptr}},
        {"TrigImg0", {"Sine", "Arc sine"}},
        {"TrigImg1", {"Cosine", "Arc cosine"}},
        {"TrigImg2", {"Tangent", "Arc tangent"}},
        {"StoImg", {"Store", nullptr}},
        {"RclImg", {"Recall", nullptr}},
        {"MRImg", {"Memory recall", nullptr}},
        {"MPlusImg", {"Memory plus", nullptr}},
        {"MClrImg", {"Memory clear", nullptr}},
        {"OffImg", {"Off", nullptr}},
        {"ClrRegImg", {"Clear registers", nullptr}},
        {"RDImg", {"Roll stack down", nullptr}},
        {"CStkImg", {"Clear stack", nullptr}},
        {"SumPlusImg", {"Statistics plus", nullptr}},
        {"SigmaMinusImg", {"Statistics minus", nullptr}},
    };
    return words;
}

}  // namespace

QString AccessibleKeyName(const QString& controlName, bool invMode) {
    if (controlName.startsWith("NumberImg")) {
        bool ok = false;
        const int index = controlName.mid(9).toInt(&ok);
        if (ok && index >= 0 && index <= 15) return QString("Digit %1").arg(QString::number(index, 16).toUpper());
        return {};
    }
    const auto found = Words().find(controlName);
    if (found == Words().end()) return {};
    return QString::fromLatin1(invMode && found->inverse ? found->inverse : found->normal);
}

QString AccessibleControlName(const QString& controlName) {
    static const QHash<QString, const char*> names = {
        {"Label1", "About"},
        {"ConstsBtn", "Constants"},
        {"TapeCmd", "Tape"},
        {"StatBtn", "Statistics"},
        {"SideBarBtn", "Stack"},
        {"MinBtn", "Minimise"},
        {"MsgWin1", "Message"},
        {"DisplayWin", "Display"},
        {"DPFix", "Decimal places"},
        {"DPScroll", "Set decimal places"},
        {"InvTxt", "Inverse"},
        {"AngMTxt", "Angle mode"},
        {"InCmTxt", "Length unit"},
        {"FCTxt", "Temperature unit"},
        {"MKTxt", "Distance unit"},
        {"RegNameTxt", "Register name"},
    };
    return QString::fromLatin1(names.value(controlName));
}

QString AccessibleDescription(const QString& controlName) {
    static const QHash<QString, const char*> descriptions = {
        {"RclImg", "Recall a number from a register to the display"},
        {"ClrRegImg", "Sets all register values to 0"},
        {"DPFix", "Sets number of decimal places, 0 to 15"},
        {"AngMTxt", "Switches between degrees and radians"},
        {"InCmTxt", "Converts between inches and centimetres"},
        {"FCTxt", "Converts between Fahrenheit and Celsius"},
        {"MKTxt", "Converts miles to kilometres to nautical miles"},
    };
    return QString::fromLatin1(descriptions.value(controlName));
}

}  // namespace kelvo
