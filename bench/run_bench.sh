#!/usr/bin/env bash
# make bench: builds the benchmarks and prints one table (Markdown) of medians, each beside
# its floor or comparison measured in the same run, with the ratio and the target.
#
#   bash bench/run_bench.sh [BUILD_DIR [CMAKE_FLAGS...]]
#
# BUILD_DIR (default build-bench) is configured with the benchmarks on; make bench gives it a
# folder of its own, so the everyday build/ keeps its settings.
#
# Settings from the environment:
#   BENCH_REPETITIONS   repetitions of each in-process benchmark (default 10)
#   BENCH_STARTUP_RUNS  start-ups of each program, alternated (default 10, at least 10 counts)
#   BENCH_IDLE_SECONDS  how long the three programs idle side by side for the CPU figure (default 60)
#   BENCH_MINUTE_TURNS  real minute turns the minute's lateness is measured over (default 3)
#
# Start-up and idle run under a private Xvfb with openbox, each probe with a temporary
# configuration directory that already holds a settings file; nothing outside the build
# directory and a temporary directory is written. Start-up is compared with two floors: the
# minimal Qt window, and the fair floor, the same window with the program's menu bar and one
# line of text in the display font (which makes Qt load its font database, as any window
# with a menu does). Start-up instructions come from one callgrind run of each.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-bench}
shift || true
repetitions=${BENCH_REPETITIONS:-10}
# Google Benchmark reports a median only over two or more repetitions.
[ "$repetitions" -ge 2 ] || repetitions=2
startupRuns=${BENCH_STARTUP_RUNS:-10}
idleSeconds=${BENCH_IDLE_SECONDS:-60}

bash "$root/bench/setup.sh"
cmake -S "$root" -B "$build" "$@" -DMERIDEX_BENCH=ON > /dev/null
cmake --build "$build" -j "$(nproc)" > "$build/bench-build.log" 2>&1 || {
  tail -n 30 "$build/bench-build.log"
  exit 1
}
build=$(cd "$build" && pwd)
bin="$build/bench"

work=$(mktemp -d "${TMPDIR:-/tmp}/meridex-bench.XXXXXX")
background=()
cleanup() {
  for pid in "${background[@]}"; do
    kill "$pid" 2> /dev/null || true
  done
  wait 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

say() { echo "bench: $*" >&2; }

# --- Reading Google Benchmark's CSV ------------------------------------------------------

# Column COLUMN of the row "NAME_median" in FILE; times come out in nanoseconds.
median_of() {
  local file=$1 name=$2 column=${3:-real_time}
  awk -F, -v name="\"${name}_median\"" -v column="$column" '
    # Counter names come quoted in the header; a column that is not there is an error.
    NR == 1 {
      for (i = 1; i <= NF; ++i) { key = $i; gsub(/"/, "", key); index_of[key] = i }
      if (!(column in index_of)) exit 1
      next
    }
    $1 == name {
      value = $(index_of[column])
      if (column == "real_time" || column == "cpu_time") {
        unit = $(index_of["time_unit"])
        scale = unit == "us" ? 1e3 : unit == "ms" ? 1e6 : unit == "s" ? 1e9 : 1
        value *= scale
      }
      print value; found = 1; exit
    }
    END { if (!found) exit 1 }' "$file" || { say "no median of $name in $file"; return 1; }
}

# Fails the run when a benchmark reported an error (its own checks refused the figure).
refuse_errors() {
  local file=$1
  if awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) index_of[$i] = i; next }
              $(index_of["error_occurred"]) == "true" { print; bad = 1 }
              END { exit bad ? 0 : 1 }' "$file" >&2; then
    say "a benchmark refused its figure (above)"
    exit 1
  fi
}

# --- Formatting --------------------------------------------------------------------------

time_text() { # nanoseconds -> "412 ns", "3.2 µs", "41.0 ms"
  awk -v t="$1" 'BEGIN {
    if (t < 1e3) printf "%.0f ns", t
    else if (t < 1e6) printf "%.2f µs", t / 1e3
    else if (t < 1e9) printf "%.1f ms", t / 1e6
    else printf "%.2f s", t / 1e9 }'
}
ratio_of() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "inf" }'; }
at_most() { awk -v a="$1" -v b="$2" 'BEGIN { print (a <= b) ? "yes" : "no" }'; }
below() { awk -v a="$1" -v b="$2" 'BEGIN { print (a < b) ? "yes" : "no" }'; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { print (a >= b) ? "yes" : "no" }'; }
median_of_lines() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

rows=()
row() { rows+=("| $1 | $2 | $3 | $4 | $5 | $6 |"); }
missing_row() { row "$1" "not measured" "" "" "$2" "$3"; }

# --- The minute on the real clock: started first, read at the end -----------------------

# Each turn needs a whole minute's real wait, so the program waits through them on Qt's
# offscreen platform while the other figures are taken; it wakes twice a minute.
minuteTurns=${BENCH_MINUTE_TURNS:-3}
minutePid=""
if [ -x "$build/meridex-bench-minute" ]; then
  say "the minute on the real clock: ${minuteTurns} turns after the next, read at the end"
  mkdir -p "$work/minute-config" "$work/minute-runtime"
  chmod 700 "$work/minute-runtime"
  "$bin/meridex-bench-settings-file" "$work/minute-config/MERDX21.INI"
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/minute-config" XDG_RUNTIME_DIR="$work/minute-runtime" \
    timeout $((minuteTurns * 60 + 180)) "$build/meridex-bench-minute" "$minuteTurns" \
    > "$work/minute.out" 2> "$work/minute.err" &
  minutePid=$!
  background+=($minutePid)
fi

# --- 1, 3: engine and settings file, in process -----------------------------------------

say "texts and settings file (${repetitions} repetitions)"
mkdir -p "$work/settings"
MERIDEX_BENCH_DIRECTORY="$build" "$bin/meridex-bench-engine" \
  --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_format=csv > "$work/engine.csv" 2> "$work/engine.err" || {
  cat "$work/engine.err" >&2
  exit 1
}
refuse_errors "$work/engine.csv"

texts=$(median_of "$work/engine.csv" ComputeDisplayTextsDefaultPlaces)
withClock=$(median_of "$work/engine.csv" ClockReadingAndDisplayTexts)
zoneDatabase=$(median_of "$work/engine.csv" TimeZoneDatabaseDefaultPlaces)
speedup=$(ratio_of "$zoneDatabase" "$texts")
textsMet=$([ "$(at_most "$texts" 1000)" = yes ] && [ "$(at_least "$speedup" 20)" = yes ] && echo yes || echo no)
row "ComputeDisplayTexts, six default places" "$(time_text "$texts")" \
  "tz database, same places: $(time_text "$zoneDatabase")" "${speedup}x faster" "< 1 µs and ≥ 20x faster" "$textsMet"
newYear=$(median_of "$work/engine.csv" ComputeDisplayTextsNewYearEachCall)
row "ComputeDisplayTexts, a new year on every call (summer rules rebuilt)" "$(time_text "$newYear")" "" "" "" ""
row "Clock reading and texts (one refresh's texts)" "$(time_text "$withClock")" "" "" "" ""

save=$(median_of "$work/engine.csv" WriteSettingsAtomicSave)
read=$(median_of "$work/engine.csv" ReadSettingsWholeFile)
row "WriteSettings, atomic save of 37 keys" "$(time_text "$save")" "" "" "" ""
row "ReadSettings, 37 keys" "$(time_text "$read")" "" "" "" ""
limitRead=$(median_of "$work/engine.csv" ReadSettingsFileAtTheLimit)
limitSave=$(median_of "$work/engine.csv" WriteSettingsFileAtTheLimit)
row "ReadSettings and WriteSettings in a file at the size limit (256 KiB of short lines)" \
  "read $(time_text "$limitRead"), save $(time_text "$limitSave")" "" "" "each ≤ 500 ms" \
  "$([ "$(at_most "$limitRead" 500000000)" = yes ] && [ "$(at_most "$limitSave" 500000000)" = yes ] && echo yes || echo no)"

# --- 2: timer ticks on the offscreen platform --------------------------------------------

if [ -x "$bin/meridex-bench-window" ]; then
  say "timer ticks (${repetitions} repetitions)"
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/settings" "$bin/meridex-bench-window" \
    --benchmark_filter='^Tick' \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv > "$work/window.csv" 2> "$work/window.err" || {
    cat "$work/window.err" >&2
    exit 1
  }
  refuse_errors "$work/window.csv"
  sameTime=$(median_of "$work/window.csv" TickWithinTheMinute)
  samePixels=$(median_of "$work/window.csv" TickWithinTheMinute PaintedPixels)
  turnTime=$(median_of "$work/window.csv" TickAtTheMinuteTurn)
  turnPixels=$(median_of "$work/window.csv" TickAtTheMinuteTurn PaintedPixels)
  boxPixels=$(median_of "$work/window.csv" TickAtTheMinuteTurn TimeAndBottomBoxPixels)
  row "Timer tick within the minute" "$(printf '%.0f' "$samePixels") px, $(time_text "$sameTime")" "" "" "0 px" \
    "$(at_most "$samePixels" 0)"
  row "Timer tick at the minute turn" "$(printf '%.0f' "$turnPixels") px, $(time_text "$turnTime")" \
    "six time boxes and bottom box: $(printf '%.0f' "$boxPixels") px" "" "only those boxes" \
    "$(awk -v a="$turnPixels" -v b="$boxPixels" 'BEGIN { print (a == b) ? "yes" : "no" }')"
  # The location list: its own report, since its counters are not the ticks'.
  say "location list (${repetitions} repetitions)"
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/settings" "$bin/meridex-bench-window" \
    --benchmark_filter='^(PlaceListRead|LocationDialogOpens)$' \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv > "$work/places.csv" 2> "$work/places.err" || {
    cat "$work/places.err" >&2
    exit 1
  }
  refuse_errors "$work/places.csv"
  listRead=$(median_of "$work/places.csv" PlaceListRead)
  dialogOpen=$(median_of "$work/places.csv" LocationDialogOpens)
  listEntries=$(median_of "$work/places.csv" LocationDialogOpens Entries)
  row "Location dialog made, its list filled with every place ($(printf '%.0f' "$listEntries") entries) and shown" \
    "$(time_text "$dialogOpen")" "list read on a run's first opening: $(time_text "$listRead")" "" "< 50 ms" \
    "$(at_most "$dialogOpen" 50000000)"
  # The planner: opened, and the moment moved an hour with its rows and strips of hours shown again.
  # Each its own report: a CSV report holds one set of counters, and only the step counts
  # the strips' pixels.
  say "planner (${repetitions} repetitions)"
  for planner in PlannerOpens PlannerMovesTheMoment; do
    QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/settings" "$bin/meridex-bench-window" \
      --benchmark_filter="^${planner}\$" \
      --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
      --benchmark_format=csv > "$work/$planner.csv" 2> "$work/planner.err" || {
      cat "$work/planner.err" >&2
      exit 1
    }
    refuse_errors "$work/$planner.csv"
  done
  plannerOpen=$(median_of "$work/PlannerOpens.csv" PlannerOpens)
  plannerStep=$(median_of "$work/PlannerMovesTheMoment.csv" PlannerMovesTheMoment)
  row "Plan a Time: a step of the moment, its rows and six strips of hours worked out and painted" \
    "$(time_text "$plannerStep")" "the dialog opened: $(time_text "$plannerOpen")" "" "< 16 ms a step" \
    "$(below "$plannerStep" 16000000)"
else
  missing_row "Timer tick within the minute" "0 px" "needs the main window"
  missing_row "Timer tick at the minute turn" "only the time and bottom boxes" "needs the main window"
  missing_row "Plan a Time: a step of the moment" "< 16 ms a step" "needs the main window"
fi

# --- The help viewer: the program's own page and the largest hostile topics ------------

if [ -x "$bin/meridex-bench-help" ]; then
  say "help topics (${repetitions} repetitions)"
  QT_QPA_PLATFORM=offscreen MERIDEX_BUILD_DIR="$build" "$bin/meridex-bench-help" \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv > "$work/help.csv" 2> "$work/help.err" || {
    cat "$work/help.err" >&2
    exit 1
  }
  refuse_errors "$work/help.csv"
  # The main window waits while help is shown: every page, of any file up to the size limit,
  # is shown within the time a user does not notice as a stall.
  helpLimit=100000000
  ownHelp=$(median_of "$work/help.csv" ShowHelpTopic/0/iterations:3)
  ownAgain=$(median_of "$work/help.csv" HelpTopicAgain/0/iterations:3)
  row "Help: the contents page shown (read, parsed, laid out, painted); F1 with the help open" \
    "$(time_text "$ownHelp"); F1 $(time_text "$ownAgain")" "" "" "each < 100 ms" \
    "$([ "$(below "$ownHelp" "$helpLimit")" = yes ] && [ "$(below "$ownAgain" "$helpLimit")" = yes ] && echo yes || echo no)"
  kinds=("quoted lines" "one word" "linked list items" "paragraphs" "long title" "links" "topics")
  for benchmark in ShowHelpTopic HelpTopicAgain; do
    worstHelp=0
    helpTimes=()
    for index in $(seq 1 "${#kinds[@]}"); do
      shown=$(median_of "$work/help.csv" "$benchmark/$index/iterations:3")
      helpTimes+=("${kinds[$((index - 1))]}: $(time_text "$shown")")
      worstHelp=$(awk -v a="$worstHelp" -v b="$shown" 'BEGIN { print (b > a) ? b : a }')
    done
    if [ "$benchmark" = ShowHelpTopic ]; then
      figure="Help: hostile files shown on opening (4 MiB each: one huge topic of each kind, or 200,000 topics; the main window waits meanwhile)"
    else
      figure="Help: the same files open, F1 asks for a topic again (the page made, laid out and painted)"
    fi
    row "$figure" "$(IFS=';'; echo "${helpTimes[*]}" | sed 's/;/; /g')" "" "" "each < 100 ms" "$(below "$worstHelp" "$helpLimit")"
  done
else
  missing_row "Help: hostile files shown on opening and on F1" "each < 100 ms" "needs the help viewer"
fi

# --- A simulated year of ticks and dialogs, in process -----------------------------------

soakDays=${BENCH_SOAK_DAYS:-365}
if [ -x "$bin/meridex-bench-soak" ]; then
  say "a simulated year (${soakDays} days of the program's minute timer, 3000 dialogs); some minutes"
  # malloc's per-thread cache of freed blocks would count as heap in use.
  soak=$(GLIBC_TUNABLES=glibc.malloc.tcache_count=0 "$bin/meridex-bench-soak" "$soakDays" 3000 2> "$work/soak.err") || {
    cat "$work/soak.err" >&2
    exit 1
  }
  soak_field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<< " $soak"; }
  row "Growth after a simulated year (${soakDays} days of the program's minute timer, 3000 dialogs)" \
    "$(soak_field allocations) allocations, $(soak_field heap_bytes) heap bytes; $(soak_field windows) windows, $(soak_field drawing_objects) drawing objects, $(soak_field timers) timers, $(soak_field widgets) widgets, $(soak_field spin_buttons) pending spin buttons" \
    "after the first simulated hour" "" "0 (allocations ±2, heap ±32 KiB: Qt's real-time timers)" "$(soak_field met)"
  row "Minutes shown on time and wakes over the simulated year" \
    "$(soak_field shown) of $(soak_field minutes) minutes, $(soak_field wakes) wakes" "" "" \
    "every minute, at most two wakes a minute" \
    "$([ "$(soak_field shown)" = "$(soak_field minutes)" ] \
       && [ "$(soak_field wakes)" -le $(( 2 * $(soak_field minutes) )) ] && echo yes || echo no)"
else
  missing_row "Growth after a simulated year" "0" "needs the main window"
fi

# --- 4, 5: start-up and idle under Xvfb --------------------------------------------------

start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
  background+=($!)
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { say "Xvfb did not start"; cat "$work/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
  openbox > "$work/openbox.log" 2>&1 &
  background+=($!)
  sleep 1
  mkdir -p "$work/runtime"
  chmod 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
}

# A fresh configuration directory holding a first-start settings file, for one run.
fresh_configuration() {
  local directory
  directory=$(mktemp -d "$work/config.XXXXXX")
  "$bin/meridex-bench-settings-file" "$directory/MERDX21.INI"
  echo "$directory"
}

# CPU time in nanoseconds that all threads of a process have used so far.
cpu_nanoseconds() {
  cat /proc/"$1"/task/*/schedstat 2> /dev/null | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}

startupProbe="$build/meridex-bench-startup"
program="$build/meridex"
minimal="$bin/meridex-bench-minimal-window"
fairFloor=("$minimal" --menu-and-text)

# Instructions one start of a probe executes, to its first complete paint and its end, by
# callgrind. Only the probe's own process counts: a child it forks (the session bus's
# auto-launch) reports separately and is left out.
start_instructions() {
  local log="$work/callgrind.log"
  XDG_CONFIG_HOME=$(fresh_configuration) valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" \
    > /dev/null 2> "$log" || { say "callgrind of $1 failed"; cat "$log" >&2; return 1; }
  awk 'NR == 1 { split($1, head, "=="); main = head[2] }
       $0 ~ "^==" main "== Collected : " { print $NF; found = 1 }
       END { if (!found) exit 1 }' "$log" || { say "no instruction count for $1"; return 1; }
}
millions() { awk -v n="$1" 'BEGIN { printf "%.1f M", n / 1e6 }'; }

if [ -x "$startupProbe" ]; then
  start_display
  say "start-up, ${startupRuns} runs of each, alternated"
  size=""
  : > "$work/startup-meridex"
  : > "$work/startup-minimal"
  : > "$work/startup-fair"
  for run in $(seq "$startupRuns"); do
    line=$(XDG_CONFIG_HOME=$(fresh_configuration) "$bin/meridex-bench-launch" "$startupProbe")
    echo "$line" >> "$work/startup-meridex"
    [ -n "$size" ] || size=$(sed -n 's/.* size=\([0-9]*x[0-9]*\).*/\1/p' <<< "$line")
    XDG_CONFIG_HOME=$(fresh_configuration) "$bin/meridex-bench-launch" "$minimal" --size "$size" \
      >> "$work/startup-minimal"
    XDG_CONFIG_HOME=$(fresh_configuration) "$bin/meridex-bench-launch" "${fairFloor[@]}" --size "$size" \
      >> "$work/startup-fair"
    say "  run $run: $line"
  done
  field_median() { sed -n "s/.*$2=\([0-9]*\).*/\1/p" "$1" | median_of_lines; }
  to_nanoseconds() { awk -v us="$1" 'BEGIN { printf "%.0f", us * 1000 }'; }
  mebibytes() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }
  meridexStart=$(to_nanoseconds "$(field_median "$work/startup-meridex" startup_us)")
  minimalStart=$(to_nanoseconds "$(field_median "$work/startup-minimal" startup_us)")
  fairStart=$(to_nanoseconds "$(field_median "$work/startup-fair" startup_us)")
  meridexMemory=$(field_median "$work/startup-meridex" peak_rss_kb)
  minimalMemory=$(field_median "$work/startup-minimal" peak_rss_kb)
  fairMemory=$(field_median "$work/startup-fair" peak_rss_kb)
  startRatio=$(ratio_of "$meridexStart" "$minimalStart")
  fairStartRatio=$(ratio_of "$meridexStart" "$fairStart")
  memoryRatio=$(ratio_of "$meridexMemory" "$minimalMemory")
  fairMemoryRatio=$(ratio_of "$meridexMemory" "$fairMemory")
  row "Start-up to first complete paint (${startupRuns} runs, ${size})" "$(time_text "$meridexStart")" \
    "minimal Qt window: $(time_text "$minimalStart")" "${startRatio}x" "" ""
  row "Start-up to first complete paint, against the fair floor" "$(time_text "$meridexStart")" \
    "with menu bar and a line of text: $(time_text "$fairStart")" "${fairStartRatio}x" "≤ 1.1x" \
    "$(at_most "$fairStartRatio" 1.1)"
  row "Peak resident memory at start-up" "$(mebibytes "$meridexMemory") MiB" \
    "minimal Qt window: $(mebibytes "$minimalMemory") MiB" "${memoryRatio}x" "" ""
  row "Peak resident memory at start-up, against the fair floor" "$(mebibytes "$meridexMemory") MiB" \
    "with menu bar and a line of text: $(mebibytes "$fairMemory") MiB" "${fairMemoryRatio}x" "≤ 1.05x" \
    "$(at_most "$fairMemoryRatio" 1.05)"

  if command -v valgrind > /dev/null; then
    say "start-up instructions, one callgrind run of each"
    meridexInstructions=$(start_instructions "$startupProbe")
    minimalInstructions=$(start_instructions "$minimal" --size "$size")
    fairInstructions=$(start_instructions "${fairFloor[@]}" --size "$size")
    above=$((meridexInstructions - fairInstructions))
    row "Start-up instructions (callgrind, one run)" "$(millions "$meridexInstructions")" \
      "minimal Qt window: $(millions "$minimalInstructions")" \
      "$(millions $((meridexInstructions - minimalInstructions))) above" "" ""
    row "Start-up instructions, against the fair floor" "$(millions "$meridexInstructions")" \
      "with menu bar and a line of text: $(millions "$fairInstructions")" "$(millions "$above") above" \
      "≤ 5 M above" "$(at_most "$above" 5000000)"
    # The same start under German, with its catalogue, forms and fonts, against the English one.
    germanInstructions=$(LANGUAGE= LC_ALL= LC_MESSAGES= LC_TIME= LANG=de_DE.UTF-8 start_instructions "$startupProbe")
    germanRatio=$(ratio_of "$germanInstructions" "$meridexInstructions")
    row "Start-up instructions under LANG=de_DE.UTF-8, against the English start" "$(millions "$germanInstructions")" \
      "the English start above: $(millions "$meridexInstructions")" "${germanRatio}x" "≤ 1.05x" \
      "$(at_most "$germanRatio" 1.05)"
  else
    missing_row "Start-up instructions, against the fair floor" "≤ 5 M above" "needs valgrind"
    missing_row "Start-up instructions under LANG=de_DE.UTF-8" "≤ 1.05x" "needs valgrind"
  fi
else
  missing_row "Start-up to first complete paint, against the fair floor" "≤ 1.1x" "needs the main window"
  missing_row "Peak resident memory at start-up, against the fair floor" "≤ 1.05x" "needs the main window"
  missing_row "Start-up instructions, against the fair floor" "≤ 5 M above" "needs the main window"
  missing_row "Start-up instructions under LANG=de_DE.UTF-8" "≤ 1.05x" "needs the main window"
fi

if [ -x "$program" ] && [ -x "$startupProbe" ]; then
  say "idle, three programs side by side for ${idleSeconds} s"
  XDG_CONFIG_HOME=$(fresh_configuration) "$program" > "$work/idle-meridex.log" 2>&1 &
  meridexPid=$!
  background+=($meridexPid)
  XDG_CONFIG_HOME=$(fresh_configuration) "$minimal" --size "$size" --idle > "$work/idle-minimal.log" 2>&1 &
  minimalPid=$!
  background+=($minimalPid)
  # The floor of any clock: the minimal window with a 10 s timer that repaints at the minute turn.
  XDG_CONFIG_HOME=$(fresh_configuration) "$minimal" --size "$size" --idle --ticking > "$work/idle-ticking.log" 2>&1 &
  tickingPid=$!
  background+=($tickingPid)
  sleep 3 # past start-up
  meridexBefore=$(cpu_nanoseconds "$meridexPid")
  minimalBefore=$(cpu_nanoseconds "$minimalPid")
  tickingBefore=$(cpu_nanoseconds "$tickingPid")
  sleep "$idleSeconds"
  meridexAfter=$(cpu_nanoseconds "$meridexPid")
  minimalAfter=$(cpu_nanoseconds "$minimalPid")
  tickingAfter=$(cpu_nanoseconds "$tickingPid")
  kill -0 "$meridexPid" 2> /dev/null || { say "meridex ended while idling"; cat "$work/idle-meridex.log" >&2; exit 1; }
  kill -0 "$tickingPid" 2> /dev/null || { say "the ticking floor ended while idling"; cat "$work/idle-ticking.log" >&2; exit 1; }
  perMinute() { awk -v used="$1" -v seconds="$idleSeconds" 'BEGIN { printf "%.0f", used * 60 / seconds }'; }
  meridexIdle=$(perMinute $((meridexAfter - meridexBefore)))
  minimalIdle=$(perMinute $((minimalAfter - minimalBefore)))
  tickingIdle=$(perMinute $((tickingAfter - tickingBefore)))
  say "  CPU used: meridex $meridexBefore -> $meridexAfter ns, minimal window $minimalBefore -> $minimalAfter ns," \
    "ticking minimal window $tickingBefore -> $tickingAfter ns"
  # The minimal window never wakes, so against it there is no ratio, only the figure beside it.
  row "Idle CPU time per minute (${idleSeconds} s measured)" "$(time_text "$meridexIdle")" \
    "minimal Qt window: $(time_text "$minimalIdle")" \
    "$([ "$minimalIdle" -gt 0 ] && echo "$(ratio_of "$meridexIdle" "$minimalIdle")x" || echo "none (floor 0)")" "" ""
  if [ "$tickingIdle" -gt 0 ]; then
    tickingRatio=$(ratio_of "$meridexIdle" "$tickingIdle")
    row "Idle CPU time per minute, against a window ticking every 10 s" "$(time_text "$meridexIdle")" \
      "minimal window with a 10 s clock timer: $(time_text "$tickingIdle")" "${tickingRatio}x" "≤ 1.0x" \
      "$(at_most "$tickingRatio" 1.0)"
  else
    row "Idle CPU time per minute, against a window ticking every 10 s" "$(time_text "$meridexIdle")" \
      "minimal window with a 10 s clock timer: 0 ns" "none (floor 0)" "≤ 1.0x" \
      "$([ "$meridexIdle" -eq 0 ] && echo yes || echo no)"
  fi
else
  missing_row "Idle CPU time per minute, against a window ticking every 10 s" "≤ 1.0x" "needs the main window"
fi

# --- The minute on the real clock: the figure -------------------------------------------

if [ -n "$minutePid" ]; then
  say "waiting for the minute's ${minuteTurns} turns"
  wait "$minutePid" || { say "meridex-bench-minute failed"; cat "$work/minute.err" >&2; exit 1; }
  minute=$(cat "$work/minute.out")
  minute_field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<< " $minute"; }
  worstMinute=$(minute_field worst_ms)
  row "Minute shown after each real turn (${minuteTurns} turns, each after a whole minute's wait)" \
    "late by $(minute_field late_ms | sed 's/,/, /g') ms; $(minute_field early) early" "" "" "≤ 10 ms, none early" \
    "$([ "$(at_most "$worstMinute" 10)" = yes ] && [ "$(minute_field early)" = 0 ] \
       && [ "$(minute_field turns)" = "$minuteTurns" ] && echo yes || echo no)"
else
  missing_row "Minute shown after each real turn" "≤ 10 ms, none early" "needs the main window"
fi

# --- The table ---------------------------------------------------------------------------

cpu=$(awk -F': *' '/^model name/ { print $2; exit }' /proc/cpuinfo)
echo
echo "Meridex benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), ${cpu:-unknown CPU}, $(nproc) cores, $(uname -sr)"
echo "Each figure is a median; each ratio compares two figures of this run."
echo
echo "| Figure | Meridex | Floor or comparison | Ratio | Target | Met |"
echo "| --- | --- | --- | --- | --- | --- |"
printf '%s\n' "${rows[@]}"
