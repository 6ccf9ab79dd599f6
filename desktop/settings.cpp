// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/settings.h"

#include "engine/number_text.h"

#include <QSettings>

#include <cmath>

namespace kelvo {
namespace {

// Each call opens a new handle on the same per-user INI store, named by ApplicationName, so the
// reads and the save all use one file.
QSettings Store() { return QSettings(QSettings::IniFormat, QSettings::UserScope, ApplicationName); }

// Far beyond any screen; a stored edge out there is treated as damaged.
constexpr float PositionLimitTwips = 1.0e7f;

std::optional<float> ReadTwips(const char* key) {
    QSettings store = Store();
    // A missing key reads as "100", so a first run places the window 100 twips from each edge.
    const QString text = store.value(QString("Position/") + key, "100").toString();
    const std::optional<double> value = StrictValue(text.toStdString());
    if (!value) return std::nullopt;
    const auto single = static_cast<float>(*value);
    // The limit is checked on the float that is returned; for example, a stored 2e7 exceeds 1e7
    // and gives nothing.
    if (!std::isfinite(single) || std::fabs(single) > PositionLimitTwips) return std::nullopt;
    return single;
}

}  // namespace

std::optional<QString> CalculatorSettings::DecimalPlaces() const {
    const QVariant stored = Store().value("DecimalPlaces/Default");
    // An absent key gives an invalid QVariant, so "never stored" stays distinct from a stored
    // empty text.
    if (!stored.isValid()) return std::nullopt;
    return stored.toString();
}

std::optional<float> CalculatorSettings::LeftTwips() const { return ReadTwips("UserX"); }
std::optional<float> CalculatorSettings::TopTwips() const { return ReadTwips("UserY"); }

void CalculatorSettings::Save(const QString& decimalPlaces, float leftTwips, float topTwips) {
    QSettings store = Store();
    store.setValue("DecimalPlaces/Default", decimalPlaces);
    store.setValue("Position/UserX", SingleText(leftTwips));
    store.setValue("Position/UserY", SingleText(topTwips));
    store.sync();
}

QString SingleText(float value) {
    // The value first goes through a 7-significant-digit text, so 1234.5678f becomes 1234.568
    // before it is formatted.
    const double rounded = LeadingValue(QString::number(static_cast<double>(value), 'g', 7).toStdString());
    return QString::fromStdString(GeneralText(rounded));
}

}  // namespace kelvo
