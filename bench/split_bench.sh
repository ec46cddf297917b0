#!/usr/bin/env bash
# Times brindlecut-split against the one-pass anchor: a single ffmpeg run with the same encoder settings whose
# segment muxer cuts the same sections. For 1, 5 and 20 equal sections of a 300-second 640x360 source it times
# the job with fast seek off, with fast seek on, the smart cut (the lossless profile that copies all but the
# frames up to a keyframe), the keyframe cut, the anchor, and the copy anchor (one ffmpeg run that copies the
# keyframe cut's segments), then prints the seconds, the ratios, the lossless cuts' speed in multiples of real
# time, and how exact each job was: the frames its pieces hold against the frames of the source. A second table cuts a 20-second source
# of each kind people have (MPEG-2 program stream, DVD VOB, MPEG-TS, timestamps from 10 s, HEVC, variable
# frame rate) into 7 sections with fast seek and gives the same exactness figure.
#
# Usage: bench/split_bench.sh [BUILD_DIR]      (default: build; needs ffmpeg and a built brindlecut-split)
# REPEAT=n runs every case n times and keeps the fastest (default 1); LENGTH=n shortens the source and
# SECTIONS="1 5" times only those section counts, for quick checks; GOP=n makes the source's keyframes n seconds
# apart (default 2, as phones and cameras write them; the lossless cuts copy less the longer the GOPs).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
tool=$build/program/brindlecut-split
repeat=${REPEAT:-1}
length=${LENGTH:-300} # seconds; LENGTH=n makes a shorter source for a quick check
gop=${GOP:-2}         # seconds between the source's keyframes
read -r -a sections_list <<< "${SECTIONS:-1 5 20}" # SECTIONS="1 5" times fewer rows
reencode_profile="MP4 - H.264 and AAC"
smart_profile="Settings of the source file."
keyframe_profile="Settings of the source file, cut at keyframes."
# The re-encode rows and the anchor share this choice, so the encoder does the same work in both.
reencode_choice="Preset=Ultra Fast"

[ -x "$tool" ] || { echo "split_bench: build brindlecut-split first ($tool)" >&2; exit 1; }
ffmpeg=$(command -v ffmpeg) || { echo "split_bench: ffmpeg is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A program folder of the bench's own: the shipped profiles, no fixed output folder, and an encoder that notes
# its arguments before it hands over to ffmpeg, so the anchor can take the job's exact switches.
app=$work/app
mkdir -p "$app"
cp -r "$build/program/Profiles" "$app/"
printf '[Main]\nAptotic=0\n' > "$app/Preferences.ini"
cat > "$app/wmaspi.dll" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" > "$work/encoder-arguments"
exec "$ffmpeg" "\$@"
SCRIPT
chmod +x "$app/wmaspi.dll"

source=$work/source.mp4
echo "Making a ${length}-second 640x360 source..." >&2
"$ffmpeg" -y -v error -f lavfi -i "testsrc2=duration=$length:size=640x360:rate=25" \
  -f lavfi -i "sine=frequency=440:duration=$length" \
  -c:v libx264 -preset veryfast -g $((gop * 25)) -pix_fmt yuv420p -c:a aac -shortest "$source"

now() { echo "$EPOCHREALTIME"; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
fastest() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }

# Runs the job once into a fresh folder ($work/out) and prints its seconds; a job that reports a failed piece
# is timed all the same, with a "!" after its seconds.
time_job() {
  local out=$work/out
  rm -rf "$out" && mkdir -p "$out"
  local start end mark=""
  start=$(now)
  "$tool" "$source" --app-dir "$app" --output-dir "$out" "$@" > "$work/pieces" 2> "$work/job.log" || {
    [ $? -eq 1 ] || { cat "$work/job.log" >&2; echo "split_bench: the job failed" >&2; exit 1; }
    mark="!"
  }
  end=$(now)
  echo "$(elapsed "$start" "$end")$mark"
}

# The video frames a file holds, counted from its packets.
frames_of() {
  ffprobe -v error -select_streams v:0 -count_packets -show_entries stream=nb_read_packets -of csv=p=0 "$1"
}

# The frames the last job's pieces hold, as a percentage of `expected`: 100 when every frame is there once.
pieces_exactness() {
  local expected=$1 total=0 piece
  while IFS= read -r piece; do
    total=$((total + $(frames_of "$piece")))
  done < "$work/pieces"
  awk -v t="$total" -v e="$expected" 'BEGIN { printf "%.1f", 100 * t / e }'
}

# The switches of the last re-encoding piece: everything between the length after "-t" and the output path.
job_switches() {
  awk 'found { print } $0 == "-t" { getline; found = 1 }' "$work/encoder-arguments" | sed '$d'
}

# One ffmpeg run over the whole source, cut into `sections` segments at the job's piece starts.
time_anchor() {
  local sections=$1
  local out=$work/anchor
  rm -rf "$out" && mkdir -p "$out"
  local -a switches=() muxer=()
  local previous=""
  while IFS= read -r argument; do
    # The container's own flags go to each segment's muxer; the encoder settings stay as they are.
    if [ "$previous" = "-movflags" ]; then
      unset 'switches[${#switches[@]}-1]'
      muxer=(-segment_format_options "movflags=$argument")
    else
      switches+=("$argument")
    fi
    previous=$argument
  done < <(job_switches)
  local -a cut=(-segment_time 1000000)
  if [ "$sections" -gt 1 ]; then
    local times
    times=$(awk -v n="$sections" -v l="$length" \
      'BEGIN { for (i = 1; i < n; i++) printf "%s%.15g", (i > 1 ? "," : ""), i * l / n }')
    cut=(-force_key_frames "$times" -segment_times "$times")
  fi
  local start end
  start=$(now)
  "$ffmpeg" -y -v error -i "$source" "${switches[@]}" "${cut[@]}" -f segment -reset_timestamps 1 "${muxer[@]}" \
    "$out/piece%03d.mp4"
  end=$(now)
  local written
  written=$(find "$out" -name 'piece*.mp4' | wc -l)
  if [ "$written" -ne "$sections" ]; then
    echo "split_bench: the anchor wrote $written segments, not $sections" >&2
    exit 1
  fi
  elapsed "$start" "$end"
}

# The lengths of the last job's pieces, one a line.
piece_lengths() {
  local piece
  while IFS= read -r piece; do
    ffprobe -v error -select_streams v:0 -show_entries stream=duration -of csv=p=0 "$piece"
  done < "$work/pieces"
}

# One ffmpeg run that copies the source into the segments the last job wrote, cut where they begin.
time_copy_anchor() {
  local out=$work/copy-anchor
  rm -rf "$out" && mkdir -p "$out"
  local times
  times=$(piece_lengths | sed '$d' | awk '{ at += $1; printf "%s%.6f", (NR > 1 ? "," : ""), at }')
  local -a cut=(-segment_time 1000000)
  [ -n "$times" ] && cut=(-segment_times "$times")
  local start end
  start=$(now)
  "$ffmpeg" -y -v error -i "$source" -map 0 -c copy "${cut[@]}" -f segment -reset_timestamps 1 "$out/piece%03d.mp4"
  end=$(now)
  elapsed "$start" "$end"
}

source_frames=$(frames_of "$source")
rows=()
for sections in "${sections_list[@]}"; do
  exact="" fast="" mp4="" smart="" keyframes="" anchor="" copy_anchor="" marks=""
  for ((run = 1; run <= repeat; run++)); do
    echo "$sections sections, run $run: exact seek, fast seek, smart cut, keyframe cut, anchors..." >&2
    reencode=(--sections "$sections" --profile "$reencode_profile" --set "$reencode_choice")
    exact=$(fastest "$exact" "$(time_job "${reencode[@]}" --exact-seek)")
    seconds=$(time_job "${reencode[@]}" --fast-seek)
    fast=$(fastest "$fast" "${seconds%!}")
    exactness=$(pieces_exactness "$source_frames")
    anchor=$(fastest "$anchor" "$(time_anchor "$sections")")
    seconds=$(time_job --sections "$sections" --profile "$reencode_profile" --fast-seek)
    mp4=$(fastest "$mp4" "${seconds%!}")
    seconds=$(time_job --sections "$sections" --profile "$smart_profile")
    [ "${seconds%!}" != "$seconds" ] && marks="${marks}s"
    smart=$(fastest "$smart" "${seconds%!}")
    smart_exactness=$(pieces_exactness "$source_frames")
    seconds=$(time_job --sections "$sections" --profile "$keyframe_profile")
    [ "${seconds%!}" != "$seconds" ] && marks="${marks}k"
    keyframes=$(fastest "$keyframes" "${seconds%!}")
    keyframe_exactness=$(pieces_exactness "$source_frames")
    copy_anchor=$(fastest "$copy_anchor" "$(time_copy_anchor)")
  done
  rows+=("$sections ${exact%!} $fast $smart $keyframes $anchor $copy_anchor $exactness $smart_exactness $keyframe_exactness ${marks:--} $mp4")
done

# Each kind of source, 20 s at 25 fps, cut into 7 sections with fast seek.
kind_rows=()
if [ "${KINDS:-1}" != 0 ]; then
  picture=(-f lavfi -i "testsrc2=duration=20:size=320x240:rate=25" -f lavfi -i "sine=frequency=440:duration=20")
  declare -A kinds=(
    [program.mpg]="-c:v mpeg2video -g 50 -bf 2 -c:a mp2 -f mpeg"
    [dvd.vob]="-c:v mpeg2video -g 15 -bf 2 -c:a ac3 -f vob"
    [broadcast.ts]="-c:v libx264 -preset veryfast -g 50 -c:a aac"
    [offset.mp4]="-c:v libx264 -preset veryfast -c:a aac -output_ts_offset 10"
    [hevc.mp4]="-c:v libx265 -x265-params log-level=none -pix_fmt yuv420p10le -c:a aac"
    [variable.mkv]="-vf setpts=if(lt(N\,100)\,N/25\,if(lt(N\,200)\,4+(N-100)/10\,14+(N-200)/30))/TB -fps_mode vfr -c:v libx264 -preset veryfast -c:a aac"
  )
  for name in program.mpg dvd.vob broadcast.ts offset.mp4 hevc.mp4 variable.mkv; do
    echo "Cutting $name into 7 sections..." >&2
    read -r -a encoding <<< "${kinds[$name]}"
    kind_source=$work/$name
    "$ffmpeg" -y -v error "${picture[@]}" "${encoding[@]}" "$kind_source"
    kind_frames=$(frames_of "$kind_source")
    saved_source=$source
    source=$kind_source
    seconds=$(time_job --sections 7 --profile "$reencode_profile" --set "$reencode_choice" --fast-seek)
    source=$saved_source
    kind_rows+=("$name $seconds $(pieces_exactness "$kind_frames")")
  done
fi

echo
echo "Source: ${length} s, 640x360, 25 fps, H.264 (a keyframe every $gop s) and AAC. Re-encoding: \"$reencode_profile\""
echo "with $reencode_choice; mp4: the same profile with its own choices, fast seek. Smart cut: \"$smart_profile\"; keyframe cut: \"$keyframe_profile\". Anchor: one ffmpeg run, segment muxer;"
echo "copy anchor: one ffmpeg run copying the keyframe cut's segments. Best of $repeat."
echo "Exact: the frames of the pieces against the source's frames (100 % = each frame once). Failed: s or k when the"
echo "smart or keyframe job reported a failed piece."
echo
printf '%s\n' "${rows[@]}" | awk -v l="$length" '
  BEGIN {
    printf "%8s %8s %8s %8s %8s %8s %8s %8s %9s %9s %9s %9s %9s %9s %9s %6s\n", "sections", "exact s", "fast s",
           "mp4 s", "smart s", "key s", "anchor s", "copy s", "fast/anc", "mp4/smart", "key/copy", "smart x",
           "fast ex", "smart ex", "key ex", "failed"
  }
  {
    printf "%8d %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %9.2f %9.1f %9.2f %8.0fx %8s%% %8s%% %8s%% %6s\n", $1, $2,
           $3, $12, $4, $5, $6, $7, $3 / $6, $12 / $4, $5 / $7, l / $4, $8, $9, $10, $11
  }'

if [ ${#kind_rows[@]} -gt 0 ]; then
  echo
  echo "Each kind of source: 20 s, 320x240, 25 fps, 7 sections, \"$reencode_profile\" with $reencode_choice, fast seek."
  echo
  printf '%s\n' "${kind_rows[@]}" | awk '
    BEGIN { printf "%-14s %10s %11s\n", "source", "fast s", "fast exact" }
    { printf "%-14s %10s %10s%%\n", $1, $2, $3 }'
fi
