# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# missing_package WHAT: ends a suite that cannot run because WHAT is not
# installed. That is a skip (CTest's SKIP_RETURN_CODE 77), or a failure where
# KELVO_REQUIRE_PACKAGES says that everything scripts/packages-test.txt lists is
# installed: a suite that quietly skips there hides a broken install.
missing_package() {
    if [ -n "${KELVO_REQUIRE_PACKAGES:-}" ]; then
        echo "FAIL: $1 is not installed, though KELVO_REQUIRE_PACKAGES says every package is"
        exit 1
    fi
    echo "SKIP: $1 is not installed"
    exit 77
}
