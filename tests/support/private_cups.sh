# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A print scheduler of the test's own, so no test ever sees the host's
# printers: cupsd in a folder of its own, listening on a Unix socket there,
# with one queue or none. Sourced by the suites that print.
#
# private_cups_require  ends the suite, as skipped or failed, without cupsd.
# private_cups_start FOLDER [QUEUE]  starts cupsd in FOLDER; with QUEUE, a
#     default queue of that name whose jobs are kept in FOLDER/spool as they
#     arrived (the calculator sends PDF). Exports CUPS_SERVER, clears what
#     else could choose a printer, and sets PRIVATE_CUPS_PID.
# private_cups_jobs FOLDER  the files of the jobs completed so far.

source "$(dirname "${BASH_SOURCE[0]}")/missing_package.sh"

# cupsd is a system program, in a folder a user's PATH often leaves out.
PATH="$PATH:/usr/sbin:/sbin"

private_cups_require() {
    command -v cupsd >/dev/null || missing_package "cupsd (cups-daemon)"
}

private_cups_start() {
    local folder=$1 queue=${2:-} i
    command -v cupsd >/dev/null || { echo "cupsd (cups-daemon) is not installed"; return 1; }
    mkdir -p "$folder"/{conf,spool,cache,state,tmp,log}
    # cupsd as root hands the folders to its own group and refuses
    # configuration that others may write.
    chmod 755 "$folder" "$folder/conf"
    # A job's file stays in the spool after it ends, which is where the test
    # reads it; the queue's own output goes nowhere.
    cat >"$folder/conf/cupsd.conf" <<EOF
Listen $folder/cups.sock
PreserveJobFiles Yes
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
    cat >"$folder/conf/cups-files.conf" <<EOF
ServerRoot $folder/conf
RequestRoot $folder/spool
CacheDir $folder/cache
StateDir $folder/state
TempDir $folder/tmp
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
Printcap $folder/printcap
FileDevice Yes
SystemGroup $(id -gn)
EOF
    if [ -n "$queue" ]; then
        # A colour printer that takes PDF as it comes: without a description
        # of its own a queue counts as grey, and the print would lose its red.
        mkdir -p "$folder/conf/ppd"
        cat >"$folder/conf/ppd/$queue.ppd" <<EOF
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TAPE.PPD"
*Manufacturer: "Kelvo tests"
*Product: "(Tape)"
*ModelName: "Tape"
*ShortNickName: "Tape"
*NickName: "Tape"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*OpenUI *ColorModel/Colour: PickOne
*DefaultColorModel: RGB
*ColorModel RGB/Colour: ""
*ColorModel Gray/Grey: ""
*CloseUI: *ColorModel
EOF
        cat >"$folder/conf/printers.conf" <<EOF
<DefaultPrinter $queue>
DeviceURI file:/dev/null
State Idle
Accepting Yes
Shared No
</DefaultPrinter>
EOF
    fi
    cupsd -f -c "$folder/conf/cupsd.conf" -s "$folder/conf/cups-files.conf" >"$folder/log/cupsd.out" 2>&1 &
    PRIVATE_CUPS_PID=$!
    for i in $(seq 100); do
        grep -q "Listening to $folder/cups.sock" "$folder/log/error_log" 2>/dev/null && break
        kill -0 "$PRIVATE_CUPS_PID" 2>/dev/null || break
        sleep 0.1
    done
    if ! grep -q "Listening to $folder/cups.sock" "$folder/log/error_log" 2>/dev/null; then
        echo "the private cupsd never listened on $folder/cups.sock:"
        cat "$folder/log/cupsd.out" "$folder/log/error_log" 2>/dev/null
        return 1
    fi
    export CUPS_SERVER=$folder/cups.sock
    # A default printer may also come from these, or from lpoptions in HOME.
    unset PRINTER LPDEST
}

# The files of the jobs received so far, once the scheduler has them whole.
private_cups_jobs() {
    grep -q "Job completed" "$1/log/error_log" 2>/dev/null || return 1
    find "$1/spool" -name 'd*-*' -type f | sort
}
