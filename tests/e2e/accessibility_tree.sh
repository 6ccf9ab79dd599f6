# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The calculator's accessibility tree over AT-SPI in a real X server: the
# checks of atspi_tree.py against a freshly started calculator.
# Usage: accessibility_tree.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/atspi_session.sh"

a11y_require
e2e_start_display
a11y_start_session
e2e_start_calculator

"$A11Y_PYTHON" "$A11Y_DIR/atspi_tree.py" "$WIN" || E2E_FAILED=1
e2e_finish
