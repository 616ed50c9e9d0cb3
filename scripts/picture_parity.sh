#!/usr/bin/env bash
# Shows that the graph window draws the same pixels as an earlier commit, and
# that the worksheets of the trainers with a coordinate system read the same:
# picture_parity.sh [REV] [BUILD_DIR]. Builds REV (default 2bcdc74) in a
# temporary folder with tests/test_picture_parity.cpp of this tree, writes its
# images, then compares the images of BUILD_DIR (default build, configured with
# -DBUILD_TESTING=ON) with them pixel by pixel. Differing images are kept in
# the temporary folder's "failed" (its path is printed). Then compares
# pdftotext's text of versions 1-50 of those trainers' sheets. With
# PICTURE_PARITY_REFERENCE=DIR the images of an earlier run are taken instead
# of building REV again, and the sheets are not compared.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rev=${1:-2bcdc74}
build=${2:-$root/build}
work=$(mktemp -d "${PICTURE_PARITY_TMP:-${TMPDIR:-/tmp}}/picture-parity.XXXXXX")
echo "temporary folder: $work"
mkdir -p "$work/failed"
images=${PICTURE_PARITY_REFERENCE:-}
if [[ -z $images ]]; then
  images=$work/images
  mkdir -p "$work/src" "$images"
  git -C "$root" archive "$rev" | tar -x -C "$work/src"
  cp "$root/tests/test_picture_parity.cpp" "$work/src/tests/"
  grep -q test_picture_parity "$work/src/tests/CMakeLists.txt" \
    || echo 'quadrilo_gui_test(test_picture_parity test_picture_parity.cpp)' >>"$work/src/tests/CMakeLists.txt"
  cmake -S "$work/src" -B "$work/build" -DBUILD_TESTING=ON >/dev/null
  cmake --build "$work/build" -j"${PICTURE_PARITY_JOBS:-3}" --target test_picture_parity quadrilo >/dev/null
  QT_QPA_PLATFORM=offscreen QUADRILO_PICTURE_DUMP="$images" "$work/build/tests/test_picture_parity" >/dev/null
fi
echo "$(find "$images" -name '*.png' | wc -l) images of $rev in $images"
cmake --build "$build" -j"${PICTURE_PARITY_JOBS:-3}" --target test_picture_parity >/dev/null
QT_QPA_PLATFORM=offscreen QUADRILO_PICTURE_REFERENCE="$images" QUADRILO_PICTURE_FAILED="$work/failed" \
  "$build/tests/test_picture_parity"

[[ -n ${PICTURE_PARITY_REFERENCE:-} ]] && exit 0
cmake --build "$build" -j"${PICTURE_PARITY_JOBS:-3}" --target quadrilo >/dev/null
differing=0
for trainer in graph-zeichnen funktionsgleichung zwei-punkte proportional; do
  for version in $(seq 1 50); do
    for which in before after; do
      program=$build/quadrilo
      [[ $which == before ]] && program=$work/build/quadrilo
      QT_QPA_PLATFORM=offscreen "$program" --worksheet "$work/$which.pdf" --trainer "$trainer" --version "$version" \
        2>/dev/null
      pdftotext -raw "$work/$which.pdf" "$work/$which.txt"
    done
    if ! cmp -s "$work/before.txt" "$work/after.txt"; then
      echo "sheet $trainer, version $version: the text differs"
      differing=$((differing + 1))
    fi
  done
done
echo "200 sheets compared, $differing differ"
[[ $differing == 0 ]]
