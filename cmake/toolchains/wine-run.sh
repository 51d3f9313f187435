#!/bin/sh
# Runs a Windows test program under Wine for CTest.
#   wine-run.sh WINE BUILD_DIR PROGRAM [ARGUMENTS...]
#   wine-run.sh WINE BUILD_DIR            (only create the Wine prefix)
# WINE is the wine64 loader, BUILD_DIR the build tree: it holds the Wine prefix (unless
# WINEPREFIX is set) and libqvl.dll, which goes on the DLL search path. Output lines lose the
# carriage return that the Windows C runtime adds, so that CTest and GoogleTest's test
# discovery read them as they read a native program's. The exit status is the program's.
set -u
wine=$1
build=$2
shift 2

: "${WINEPREFIX:=$build/wineprefix}"
: "${WINEDEBUG:=-all}"
WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
WINEPATH="Z:$(printf '%s' "$build" | tr '/' '\134')"
export WINEPATH
server="$(dirname "$wine")/wineserver"
[ -x "$server" ] || server=wineserver

# Creating a prefix takes seconds, longer than GoogleTest's test discovery may wait, so the
# toolchain file has it made at configure time. Tests run in parallel: should the prefix be
# missing all the same, the first one to get here creates it and the others wait for it.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            "$wine" wineboot --init >/dev/null 2>&1 </dev/null
            "$server" -w
        fi
    ) 9>"$WINEPREFIX.lock"
fi
[ $# -gt 0 ] || exit 0

# One server for the whole run (it exits 30 s after its last client), started detached from
# CTest's pipes so that CTest does not wait for it.
"$server" -p30 >/dev/null 2>&1 </dev/null || true

# The program's output goes through files, not pipes: Wine's helper processes (services,
# device manager) inherit its handles and outlive it, and a reader of a pipe would wait for them.
out=$(mktemp)
err=$(mktemp)
"$wine" "$@" >"$out" 2>"$err"
status=$?
tr -d '\r' <"$out"
tr -d '\r' <"$err" >&2
rm -f "$out" "$err"
exit "$status"
