#!/usr/bin/env bash
# Runs the start and the test command on a copy of scripts/, with cmake, ctest,
# dpkg-query and the program replaced by stand-ins that write down how they
# were called: the start command builds the program alone, the test command
# configures with the tests and builds everything.
#   usage: scripts_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/root/scripts" "$work/root/build" "$work/bin"
cp "$source_dir"/scripts/{run,test,build,deps}.sh "$work/root/scripts/"
export CALLS="$work/calls"
for tool in cmake ctest; do
  printf '#!/bin/sh\necho "%s $*" >> "$CALLS"\n' "$tool" > "$work/bin/$tool"
done
# Every package counts as installed.
printf '#!/bin/sh\nprintf "install ok installed"\n' > "$work/bin/dpkg-query"
printf '#!/bin/sh\necho "quadrilo $*" >> "$CALLS"\n' > "$work/root/build/quadrilo"
chmod +x "$work"/bin/* "$work/root/build/quadrilo"
export PATH="$work/bin:$PATH"
root="$work/root"

expect() {
  local expected actual
  expected=$(printf '%s\n' "$@")
  actual=$(cat "$CALLS")
  if [[ "$actual" != "$expected" ]]; then
    printf 'FEHLER: erwartet:\n%s\nerhalten:\n%s\n' "$expected" "$actual"
    exit 1
  fi
  rm -f "$CALLS"
}

# A fresh machine: nothing configured yet.
bash "$root/scripts/run.sh"
expect "cmake -S $root -B $root/build" "cmake --build $root/build -j2 --target quadrilo" "quadrilo "
# Configured once, the start only builds the program.
touch "$root/build/CMakeCache.txt"
bash "$root/scripts/run.sh"
expect "cmake --build $root/build -j2 --target quadrilo" "quadrilo "
bash "$root/scripts/test.sh"
expect "cmake -S $root -B $root/build -DBUILD_TESTING=ON" "cmake --build $root/build -j2" \
  "ctest --test-dir $root/build --output-on-failure -j2"
echo "Start- und Testbefehl bauen, was sie sollen"
