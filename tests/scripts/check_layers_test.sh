#!/usr/bin/env bash
# Plants breaches into a copy of the source folders and expects scripts/check-layers to name
# each one: a thread header outside the concurrency header, an include that points up, Qt
# outside src/ui, and the windows included by kubato-cli. The copy as it is must pass.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    cp -r "$repo/src" "$repo/cli" "$repo/bench" "$repo/fuzz" "$work/tree/"
}

fresh
"$repo/scripts/check-layers" "$work/tree" >/dev/null

expectBreach() {
    local name=$1 file=$2 line=$3 pattern=$4
    fresh
    printf '%s\n' "$line" >>"$work/tree/$file"
    if "$repo/scripts/check-layers" "$work/tree" 2>"$work/err" >/dev/null; then
        echo "FAIL: $name: check-layers passed with $line in $file"
        exit 1
    fi
    if ! grep -q "$pattern" "$work/err"; then
        echo "FAIL: $name: expected '$pattern' in:"
        cat "$work/err"
        exit 1
    fi
    echo "ok: $name"
}

expectBreach "thread header in calc" src/calc/calcrun.cpp '#include <thread>' 'Threads nur über'
expectBreach "future in the CLI" cli/main.cpp '#include <future>' 'Threads nur über'
expectBreach "condition variable in bench" bench/genjob.cpp '#include <condition_variable>' \
    'Threads nur über'
expectBreach "include pointing up" src/calc/calcrun.cpp '#include "job/workbench.h"' \
    'calc darf job nicht einbinden'
expectBreach "Qt outside ui" src/compare/horizoncomparison.cpp '#include <QImage>' \
    'Qt außerhalb von src/ui'
expectBreach "windows in the CLI" cli/main.cpp '#include "ui/app/mainform.h"' \
    'cli darf nur ui/paint einbinden'
