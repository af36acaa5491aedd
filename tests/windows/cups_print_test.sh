#!/usr/bin/env bash
# Prints through a real CUPS server: starts cupsd with a cups-pdf queue as the default printer,
# runs the printing program given as $1, then finds the results' texts in the job file the
# program submitted. A CUPS server that is already running is used as it is, and gets its
# default printer back afterwards. Exits 77 (skipped) where this cannot run: no CUPS, no
# cups-pdf, or not root.
set -euo pipefail

program=${1:?usage: cups_print_test.sh PRINTING_PROGRAM}
spool=/var/spool/cups
ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
queue=MorrowmarkTestPDF

skip() {
    echo "SKIP: $*"
    exit 77
}

for tool in cupsd lpadmin lpstat pdftotext; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -e /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ] || skip "printer-driver-cups-pdf is not installed"
[ "$(id -u)" -eq 0 ] || skip "starting cupsd and adding a queue needs root"

# One run at a time on this machine, whichever build tree it comes from: a second run would
# find the first one's server and lose it halfway.
exec 9>/tmp/morrowmark-cups-test.lock
flock -w 100 9 || { echo "FAIL: another CUPS print test holds the lock"; exit 1; }

cupsd_pid=""
queue_added=""
earlier_default=""
cleanup() {
    local status=$?
    if [ -n "$queue_added" ]; then
        lpadmin -x "$queue" 2>/dev/null || true
        if [ -n "$earlier_default" ]; then
            lpadmin -d "$earlier_default" 2>/dev/null || true
        fi
    fi
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    exit "$status"
}
trap cleanup EXIT

# Waits up to $1 tenths of a second for the command that follows to succeed.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

scheduler_running() { lpstat -r 2>/dev/null | grep -q "is running"; }

if scheduler_running; then
    earlier_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
else
    cupsd -f 9>&- &
    cupsd_pid=$!
    wait_for 200 scheduler_running || { echo "FAIL: cupsd did not start"; exit 1; }
fi

queue_added=yes
lpadmin -p "$queue" -E -v cups-pdf:/ -m "$ppd" 2>&1 | grep -v "deprecated" || true
lpadmin -d "$queue"
lpstat -d | grep -q "$queue" || { echo "FAIL: $queue is not the default printer"; exit 1; }

shopt -s nullglob
declare -A earlier=()
for f in "$spool"/d*-001; do earlier[$f]=1; done

# A PRINTER or LPDEST of the caller's would win over the server's default printer.
env -u PRINTER -u LPDEST QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$program"

job=""
new_job_file() {
    for f in "$spool"/d*-001; do
        if [ -z "${earlier[$f]:-}" ] && [ -s "$f" ]; then
            job=$f
            return 0
        fi
    done
    return 1
}
wait_for 300 new_job_file || { echo "FAIL: no job reached $spool"; exit 1; }

text=$(pdftotext "$job" -)
missing=0
for expected in "Printed On 5/8/2001" "Thursday 10/13/2072" "Saturday 01/01/2000" \
    "Tuesday 5/8/2001" "Calculating Second Left" "53,244,001" "2,684,115,920" \
    "11,093,760" "559,190,880"; do
    if ! grep -qF -- "$expected" <<<"$text"; then
        echo "FAIL: \"$expected\" is not in the printed job $job"
        missing=1
    fi
done
if ((missing)); then
    echo "--- text of the job ---"
    echo "$text"
    exit 1
fi

# cups-pdf also writes the job into its output folder; once it is done, leave nothing behind.
number=$(basename "$job" | sed -E 's/^d0*([0-9]+)-001$/\1/')
job_completed() { lpstat -W completed -o "$queue" 2>/dev/null | grep -q "^$queue-$number "; }
wait_for 300 job_completed || echo "note: job $number did not complete within 30 s"
rm -f "$HOME"/PDF/*job_"$number".pdf
echo "PASS: the job $job holds the printed results"
