#!/usr/bin/env bash
# Compares the tasks of a git commit with those of the working tree, or of
# another commit:
#   compare_tasks.sh COMMIT [VERSIONS] [CLOCKS] [OTHER_COMMIT]
# Builds both in a temporary folder, then compares the worksheets' text
# (pdftotext) of every trainer for versions 1..VERSIONS (default 50), and the
# tasks each trainer window sets for clock values 1..CLOCKS (default 50), the
# graph window's drawing included (scripts/compare_tasks/dump_tasks.cpp).
# Exit status 0 when everything is the same, 1 when anything differs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=${1:?usage: compare_tasks.sh COMMIT [VERSIONS] [CLOCKS] [OTHER_COMMIT]}
versions=${2:-50}
clocks=${3:-50}
other=${4:-}
trainers=(gleichungen einsetzen graph-zeichnen funktionsgleichung zwei-punkte proportional steigung achsenabschnitt)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export CCACHE_BASEDIR=$tmp
# Settings at their defaults, whatever the user keeps.
export XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data QT_QPA_PLATFORM=offscreen

# The sources of one tree into $tmp/$1/src, with the dump program added to its build.
prepare() {
  local name=$1 src=$tmp/$1/src
  mkdir -p "$src"
  if [[ $name == base ]]; then
    git -C "$root" archive "$commit" | tar -x -C "$src"
  elif [[ -n $other ]]; then
    git -C "$root" archive "$other" | tar -x -C "$src"
  else
    (cd "$root" && git ls-files -z --cached --others --exclude-standard | xargs -0 tar -c) | tar -x -C "$src"
  fi
  mkdir -p "$src/compare_tasks"
  cp "$root/scripts/compare_tasks/dump_tasks.cpp" "$src/compare_tasks/"
  cat >>"$src/CMakeLists.txt" <<'CMAKE'
add_executable(dump_tasks compare_tasks/dump_tasks.cpp)
target_link_libraries(dump_tasks PRIVATE quadrilo_core)
CMAKE
  cmake -S "$src" -B "$tmp/$name/build" -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$tmp/$name/build" -j3 --target quadrilo dump_tasks >/dev/null
}

# Every trainer's sheets as text, and the windows' tasks, into $tmp/$1/out.
run() {
  local name=$1 out=$tmp/$1/out program=$tmp/$1/build/quadrilo
  mkdir -p "$out"
  # The sheet's number: --nummer since --version names the program's version.
  local number=--version
  if timeout 10 "$program" --help 2>/dev/null | grep -q -- --nummer; then number=--nummer; fi
  for trainer in "${trainers[@]}"; do
    for ((version = 1; version <= versions; ++version)); do
      echo "$trainer $version"
    done
  done | xargs -P3 -n2 sh -c '"$0" --worksheet "$1/$3/$4.pdf" --trainer "$3" "$2" "$4" >/dev/null 2>&1 || echo "failed: $3 $4"' "$program" "$out" "$number" |
    sed "s/^/$name: /"
  for trainer in "${trainers[@]}"; do
    for ((version = 1; version <= versions; ++version)); do
      echo "== $trainer $version"
      pdftotext -layout "$out/$trainer/$version.pdf" - 2>/dev/null || echo "(kein PDF)"
    done
  done >"$out/sheets.txt"
  "$tmp/$name/build/dump_tasks" "$clocks" >"$out/windows.txt"
}

for name in base tree; do
  prepare "$name"
  for trainer in "${trainers[@]}"; do mkdir -p "$tmp/$name/out/$trainer"; done
  run "$name"
done

status=0
for what in sheets windows; do
  if diff -u "$tmp/base/out/$what.txt" "$tmp/tree/out/$what.txt" >"$tmp/$what.diff"; then
    echo "$what: the same ($(wc -l <"$tmp/tree/out/$what.txt") lines)"
  else
    echo "$what: DIFFERENT"
    head -40 "$tmp/$what.diff"
    status=1
  fi
done
exit $status
