#!/usr/bin/env bash
# Times every shipped profile, with its stored choices, on 10 seconds of 1080p at 29.97 frames a second: one
# brindlecut-split job per profile, cutting the whole source as one clip. Prints the seconds and the speed in
# multiples of real time (above 1 is faster than real time).
#
# Usage: bench/profile_speed.sh [BUILD_DIR]      (default: build; needs ffmpeg and a built brindlecut-split)
# PROFILE="MP4 - H.264 and AAC" times that profile alone; SET="Preset=Very Fast" (or several, separated by ";")
# changes choices as --set does, to compare them. LENGTH=n makes the source n seconds long.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
tool=$build/program/brindlecut-split
length=${LENGTH:-10}

[ -x "$tool" ] || { echo "profile_speed: build brindlecut-split first ($tool)" >&2; exit 1; }
ffmpeg=$(command -v ffmpeg) || { echo "profile_speed: ffmpeg is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
app=$work/app
mkdir -p "$app"
cp -r "$root/data/Profiles" "$app/"
printf '[Main]\nAptotic=0\n' > "$app/Preferences.ini"
ln -s "$ffmpeg" "$app/wmaspi.dll"

source=$work/source.mp4
echo "Making a ${length}-second 1920x1080 source at 29.97 frames a second..." >&2
"$ffmpeg" -y -v error -f lavfi -i "testsrc2=duration=$length:size=1920x1080:rate=30000/1001" \
  -f lavfi -i "sine=frequency=440:duration=$length:sample_rate=48000" -ac 2 \
  -c:v libx264 -preset veryfast -crf 18 -pix_fmt yuv420p -c:a aac -shortest "$source"

sets=()
if [ -n "${SET:-}" ]; then
  IFS=';' read -r -a choices <<< "$SET"
  for choice in "${choices[@]}"; do sets+=(--set "$choice"); done
fi

if [ -n "${PROFILE:-}" ]; then
  profiles=("$PROFILE")
else
  profiles=()
  for file in "$root"/data/Profiles/*.apf; do profiles+=("$(basename "$file" .apf)"); done
fi

echo "cores: $(nproc); source: ${length} s of 1080p29.97${SET:+; choices: $SET}"
printf '%-32s %10s %14s\n' "profile" "seconds" "x real time"
for profile in "${profiles[@]}"; do
  out=$work/out
  rm -rf "$out" && mkdir -p "$out"
  start=$EPOCHREALTIME
  if ! "$tool" "$source" --app-dir "$app" --output-dir "$out" --profile "$profile" "${sets[@]}" \
      > /dev/null 2> "$work/job.log"; then
    tail -5 "$work/job.log" >&2
    printf '%-32s %10s\n' "$profile" "failed"
    continue
  fi
  end=$EPOCHREALTIME
  awk -v p="$profile" -v a="$start" -v b="$end" -v l="$length" \
    'BEGIN { s = b - a; printf "%-32s %10.2f %14.2f\n", p, s, l / s }'
done
