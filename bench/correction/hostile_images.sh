#!/usr/bin/env bash
# The time and the memory of the whole process that takes in each hostile
# image and each ordinary one beside it (bench_hostile_images.cpp).
# usage: bench/correction/hostile_images.sh [BUILD_DIR]
set -euo pipefail
build="$(realpath "${1:-build}")"
bench="$build/bench/correction/bench_correction_hostile_images"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
"$bench" make "$work"
printf '\n%-24s %9s %9s  %s\n' case seconds MB outcome
for c in gif_canvas apng_frame jpeg_repeated_scans jpeg_scans_at_limit jpeg_truncated animated_gif progressive_600dpi_scan \
  baseline_600dpi_scan large_photo_statement; do
  out=$(/usr/bin/time -v "$bench" "$c" "$work" 2>"$work/time.txt")
  secs=$(awk -F': ' '/Elapsed \(wall clock\)/ {n=split($2,a,":"); s=0; for(i=1;i<=n;i++) s=s*60+a[i]; print s}' "$work/time.txt")
  kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
  printf '%-24s %9.2f %9d  %s\n' "$c" "$secs" $((kb / 1024)) "$out"
done
