#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints through a real CUPS server, one case a row of the table below: sets the server up for
# the case, runs the printing program given as $1 with the messages it has to show (see
# cups_print_test.cpp), and undoes the case. The good path also finds the results' texts in the
# job file the program submitted. A CUPS server that is already running is used as it is and
# gets its default printer back afterwards; otherwise one is started for the run. Exits 77
# (skipped) where this cannot run: no CUPS, no cups-pdf, or not root.
set -euo pipefail

program=${1:?usage: cups_print_test.sh PRINTING_PROGRAM}
spool=/var/spool/cups
ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
queue=MorrowmarkTestPDF
failing=MorrowmarkTestFailing
backend_name=morrowmark-test-failing

skip() {
    echo "SKIP: $*"
    exit 77
}

for tool in cupsd lpadmin lpstat cupsdisable cupsreject cups-config pdftotext; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -e /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ] || skip "printer-driver-cups-pdf is not installed"
[ "$(id -u)" -eq 0 ] || skip "starting cupsd, adding queues and a backend needs root"

# One run at a time on this machine, whichever build tree it comes from: a second run would
# find the first one's server and lose it halfway.
exec 9>/tmp/morrowmark-cups-test.lock
flock -w 300 9 || { echo "FAIL: another CUPS print test holds the lock"; exit 1; }

backend=$(cups-config --serverbin)/backend/$backend_name
work=$(mktemp -d)
full_disk=$work/full-disk
cupsd_pid=""
queues_added=""
earlier_default=""
cleanup() {
    local status=$?
    if [ -n "$queues_added" ]; then
        lpadmin -x "$queue" 2>/dev/null || true
        lpadmin -x "$failing" 2>/dev/null || true
        if [ -n "$earlier_default" ]; then
            lpadmin -d "$earlier_default" 2>/dev/null || true
        fi
    fi
    rm -f "$backend"
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    mountpoint -q "$full_disk" && umount "$full_disk"
    rm -rf "$work"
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

# A backend that fails the way its device URI says: morrowmark-test-failing:/abort gives up
# with a reason, and the queue's error policy aborts the job; .../cancel cancels the job.
cat >"$backend" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then
    echo 'direct morrowmark-test-failing "Unknown" "A printer that always fails"'
    exit 0
fi
cat >/dev/null
echo "ERROR: The paper caught fire" >&2
case "$DEVICE_URI" in
    *cancel) exit 5 ;;
    *) exit 1 ;;
esac
BACKEND
chmod 755 "$backend"

queues_added=yes
lpadmin -p "$queue" -E -v cups-pdf:/ -m "$ppd" 2>&1 | grep -v "deprecated" || true
lpadmin -p "$failing" -E -v "$backend_name:/abort" -m "$ppd" \
    -o printer-error-policy=abort-job 2>&1 | grep -v "deprecated" || true

# Each case sets the server up and undoes it again. A set-up that returns cannot_run leaves its
# case out.
cannot_run=99
good_path() { lpadmin -d "$queue"; }
queue_disabled() { lpadmin -d "$queue" && cupsdisable -r "Out of paper" "$queue"; }
queue_disabled_undo() { cupsenable "$queue"; }
queue_rejecting() { lpadmin -d "$queue" && cupsreject -r "Closed for cleaning" "$queue"; }
queue_rejecting_undo() { cupsaccept "$queue"; }
# The default goes with the printer it names: a queue made default and removed leaves none.
no_default() {
    lpadmin -p MorrowmarkTestGone -v file:/dev/null 2>&1 | grep -v "deprecated" || true
    lpadmin -d MorrowmarkTestGone && lpadmin -x MorrowmarkTestGone
}
not_allowed() { lpadmin -d "$queue" && lpadmin -p "$queue" -u allow:nobody; }
not_allowed_undo() { lpadmin -p "$queue" -u allow:all; }
backend_aborts() { lpadmin -d "$failing" && lpadmin -p "$failing" -v "$backend_name:/abort"; }
# The PDF offered after the printer gave the job up is saved.
backend_aborts_undo() {
    [ -s "$work/aborted.pdf" ] || { echo "FAIL: no PDF was saved after the job was aborted"; return 1; }
    rm "$work/aborted.pdf"
}
backend_cancels() { lpadmin -d "$failing" && lpadmin -p "$failing" -v "$backend_name:/cancel"; }
backend_cancels_undo() { lpadmin -p "$failing" -v "$backend_name:/abort"; }
# A disk too small for the page, holding an earlier file of the same name that must survive.
# A container may not let even root mount one; the case is then left out, and says so.
disk_full() {
    mkdir -p "$full_disk"
    mount -t tmpfs -o size=12k morrowmark-full "$full_disk" || return "$cannot_run"
    echo "an earlier page" >"$full_disk/Deathday.pdf"
    queue_disabled
}
disk_full_undo() {
    queue_disabled_undo
    local left
    left=$(ls -A "$full_disk")
    [ "$left" = "Deathday.pdf" ] || { echo "FAIL: the full disk holds: $left"; return 1; }
    grep -qx "an earlier page" "$full_disk/Deathday.pdf" ||
        { echo "FAIL: the earlier file was overwritten"; return 1; }
    umount "$full_disk"
}
# Our own server is stopped; one that was running before is left alone and the program is sent
# to a server that is not there. The last case, since it takes the server away.
no_scheduler() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" && wait "$cupsd_pid" || true
        cupsd_pid=""
    else
        export CUPS_SERVER="$work/no-cups-server.sock"
    fi
}

# name | set-up | expected messages (see cups_print_test.cpp) | file typed when a PDF is offered
cases=(
    "good path|good_path||"
    "queue disabled|queue_disabled|cannot be printed;The printer \"$queue\" is stopped: Out of paper.;save the page as a PDF|"
    "queue rejecting jobs|queue_rejecting|The printer \"$queue\" is not accepting jobs: Closed for cleaning.;PDF|"
    "printers but no default|no_default|This computer has printers but no default printer.;PDF|"
    "job refused|not_allowed|could not be printed;The printer \"$queue\" refused the job:;save the page as a PDF|"
    "backend fails, job aborted|backend_aborts|could not be printed;The printer \"$failing\" aborted the job: The paper caught fire.;save the page as a PDF|$work/aborted"
    "backend cancels the job|backend_cancels|could not be printed;The job on the printer \"$failing\" was cancelled: The paper caught fire.;save the page as a PDF|"
    "disk full while saving the PDF|disk_full|is stopped//could not be saved as a PDF file;Deathday.pdf;No space left on device|$full_disk/Deathday"
    "scheduler stopped|no_scheduler|The printing service (CUPS) is not running or cannot be reached;PDF|"
)

shopt -s nullglob
failed=0
for row in "${cases[@]}"; do
    name=${row%%|*}
    rest=${row#*|}
    setup=${rest%%|*}
    rest=${rest#*|}
    save_as=${rest##*|}
    expect=${rest%|*}
    echo "== $name"
    declare -A earlier=()
    for f in "$spool"/d*-001; do earlier[$f]=1; done

    status=0
    "$setup" || status=$?
    if ((status == cannot_run)); then
        echo "SKIP: $name cannot be set up on this machine"
        continue
    elif ((status != 0)); then
        echo "FAIL: $name could not be set up"
        failed=1
        continue
    fi
    # A PRINTER or LPDEST or lpoptions file of the caller's would win over the server's default.
    if ! env -u PRINTER -u LPDEST HOME="$work" MM_EXPECT="$expect" MM_SAVE_AS="$save_as" \
        QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$program"; then
        echo "FAIL: $name"
        failed=1
    fi
    if declare -F "${setup}_undo" >/dev/null && ! "${setup}_undo"; then
        echo "FAIL: $name"
        failed=1
    fi

    if [ "$setup" = good_path ]; then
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
        for expected in "Printed On 5/8/2001" "Thursday 10/13/2072" "Saturday 01/01/2000" \
            "Tuesday 5/8/2001" "Calculating Second Left" "53,244,001" "2,684,115,920" \
            "11,093,760" "559,190,880"; do
            if ! grep -qF -- "$expected" <<<"$text"; then
                echo "FAIL: \"$expected\" is not in the printed job $job"
                echo "--- text of the job ---"
                echo "$text"
                failed=1
            fi
        done
        # cups-pdf also writes the job into its output folder; once it is done, leave nothing.
        number=$(basename "$job" | sed -E 's/^d0*([0-9]+)-001$/\1/')
        job_completed() { lpstat -W completed -o "$queue" 2>/dev/null | grep -q "^$queue-$number "; }
        wait_for 300 job_completed || echo "note: job $number did not complete within 30 s"
        rm -f "$HOME"/PDF/*job_"$number".pdf /root/PDF/*job_"$number".pdf
    fi
    unset earlier
done

if ((failed)); then
    exit 1
fi
echo "PASS: every case gave the messages it should"
