#!/usr/bin/env bash
# Gives the Windows tools, under Wine, the same requests as the Linux tools
# and compares what they answer: lists, texts, exit statuses, refusals, saved
# pictures and games, and rendered PNGs (byte for byte, else by size, palette
# and pixels). Every picture of the collection is listed and drawn; every
# tenth is repeated and saved, and given quorvel-edit's delete, move, mirror
# and copy-to on copies of it; every game is drawn whole with --all and one
# of its pictures repeated inside a copy of it.
# Usage: compare_tools.sh LINUX_BUILD WINDOWS_BUILD COLLECTION [JOBS]
set -euo pipefail
linux=$1 windows=$2 corpus=$(cd "$3" && pwd) jobs=${4:-4}
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
export WINEDEBUG=-all
# One server for the whole comparison, started before the prefix is made:
# no run starts while it shuts down, and boots the prefix again, between two
# bursts of runs. (A server already running stays as its starter made it.)
[ -n "${WINEPREFIX:-}" ] || {
  export WINEPREFIX="$work/wine"
  mkdir -p "$WINEPREFIX"
  wineserver -p
  wineboot -i >/dev/null 2>&1
  trap 'wineserver -k 2>/dev/null || true; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
}

# The six tools; the Windows ones run under Wine.
linux_render() { "$linux/render_tool/quorvel-render" "$@"; }
linux_repeat() { "$linux/repeat_tool/quorvel-repeat" "$@"; }
linux_edit() { "$linux/edit_tool/quorvel-edit" "$@"; }
windows_render() { wine "$windows/render_tool/quorvel-render.exe" "$@"; }
windows_repeat() { wine "$windows/repeat_tool/quorvel-repeat.exe" "$@"; }
windows_edit() { wine "$windows/edit_tool/quorvel-edit.exe" "$@"; }

# The edits given to every tenth picture, each on a copy of its own (a refusal
# is compared as any answer is); copy-to pastes into another copy.
edits="delete move mirror copy"
edit_arguments() {
  case $1 in
    delete) echo --commands 2-3 --delete ;;
    move) echo --commands 2-3 --move 3 -2 ;;
    mirror) echo --commands 2-4 --mirror horizontal --about canvas ;;
    copy) echo --commands 2-3 --copy-to "$2.target" --after 1 ;;
  esac
}

# run NAME TOOL ARGS...: the tool's output, errors and status under $dir/NAME.
# Wine passes no / to a Windows program as a folder separator in a message,
# so the Windows texts name files with \ where Linux has /; they are compared
# with the separators made alike.
run() {
  local name=$1 tool=$2
  shift 2
  set +e
  "$tool" "$@" >"$dir/$name.out" 2>"$dir/$name.err"
  echo $? >"$dir/$name.status"
  # Wine itself may fail to start a program; that run says nothing of the
  # tool, so it is made once more, and noted, and whatever the second one
  # answers is compared.
  if [[ $tool == windows_* ]] && wine_failed "$dir/$name"; then
    { echo "$name: Wine did not run the program; run again:"; cat "$dir/$name.out" "$dir/$name.err" "$dir/$name.status"; } \
      >>"$dir/wine-retries"
    "$tool" "$@" >"$dir/$name.out" 2>"$dir/$name.err"
    echo $? >"$dir/$name.status"
  fi
  set -e
  sed -i 's#\\#/#g; s#\r$##' "$dir/$name.out" "$dir/$name.err"
}

# Wine's own failure: its loader's or its server's words, or a run that
# ended non-zero having written nothing at all. Every failure of the tools
# says why on standard error, and a crash leaves Wine's report there, so a
# silent one never had usable standard handles: under load, about one run in
# 2,500 ended so (status 1, output and errors empty; a --list, once a render)
# and answered right when made again. A run that failed
# otherwise is the tool's doing and is compared as it is.
wine_failed() {
  grep -qE '^(Application could not be started|wine: |wineserver: )' "$1.out" "$1.err" && return 0
  [ "$(cat "$1.status")" != 0 ] && [ ! -s "$1.out" ] && [ ! -s "$1.err" ]
}

same_png() {
  cmp -s "$1" "$2" && return 0
  [ "$(identify -format '%w %h %k' "$1")" = "$(identify -format '%w %h %k' "$2")" ] &&
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

# compare_runs TAG: the Linux and Windows answers of one request, side by side.
# Every part that differs is shown, so that a Windows run that failed as a
# whole (its status and errors) is told from one that answered otherwise.
compare_runs() {
  local tag=$1 part differs=0
  for part in out err status; do
    if ! cmp -s "$work/linux/$tag.$part" "$work/windows/$tag.$part"; then
      echo "differs: $tag.$part"
      diff "$work/linux/$tag.$part" "$work/windows/$tag.$part" | head -5
      differs=1
    fi
  done
  return "$differs"
}

# one_picture SYSTEM INDEX PATH: the requests for one picture, by one system's tools.
one_picture() {
  local system=$1 n=$2 picture=$3
  local render=${system}_render repeat=${system}_repeat edit=${system}_edit name
  dir="$work/$system"
  cd "$dir"
  # The collection is read-only, and so would be a plain copy: the saves are to be made.
  install -m 644 "$picture" "p$n"
  run "$n.list" "$repeat" "p$n" --list
  run "$n.render" "$render" "p$n" --visual "$n.v.png" --priority "$n.p.png" --scale 2
  if [ $((n % 10)) = 0 ]; then
    run "$n.dry" "$repeat" "p$n" --command 2 --x-offset 2 --y-offset 1 --dry-run
    run "$n.repeat" "$repeat" "p$n" --command 2 --x-offset 2 --y-offset 1 --max-repetitions 7
    for name in $edits; do
      install -m 644 "$picture" "p$n.$name"
      [ "$name" = copy ] && install -m 644 "$picture" "p$n.$name.target"
      # shellcheck disable=SC2046 # the arguments are words without spaces
      run "$n.$name" "$edit" "p$n.$name" $(edit_arguments "$name" "p$n.$name")
    done
  fi
}
export -f one_picture run wine_failed edit_arguments linux_render linux_repeat linux_edit windows_render \
  windows_repeat windows_edit
export work linux windows edits

mkdir -p "$work/linux" "$work/windows"
find "$corpus/pictures" -type f -name 'picture.*' | sort | awk '{print NR "\t" $0}' >"$work/pictures"
for system in linux windows; do
  awk -F'\t' -v s="$system" '{print s "\t" $1 "\t" $2}' "$work/pictures"
done | xargs -P "$jobs" -d '\n' -n 1 bash -c 'IFS=$'"'"'\t'"'"' read -r s n p <<<"$0"; one_picture "$s" "$n" "$p"'

failures=0
count=0
while IFS=$'\t' read -r n picture; do
  count=$((count + 1))
  tags="$n.list $n.render"
  [ $((n % 10)) = 0 ] && tags="$tags $n.dry $n.repeat $(printf " $n.%s" $edits)"
  for tag in $tags; do compare_runs "$tag" || { failures=$((failures + 1)); echo "  ($picture)"; }; done
  if [ $((n % 10)) = 0 ]; then
    for file in $(printf " p$n.%s" $edits) "p$n.copy.target"; do
      cmp -s "$work/linux/$file" "$work/windows/$file" ||
        { failures=$((failures + 1)); echo "edited picture differs: $picture ($file)"; }
    done
  fi
  for png in "$n.v.png" "$n.p.png"; do
    [ -e "$work/linux/$png" ] || continue
    same_png "$work/linux/$png" "$work/windows/$png" || { failures=$((failures + 1)); echo "PNG differs: $picture $png"; }
  done
  cmp -s "$work/linux/p$n" "$work/windows/p$n" || { failures=$((failures + 1)); echo "saved picture differs: $picture"; }
done <"$work/pictures"

# Games: every picture drawn with its page, and a picture repeated inside a copy.
games=0
for game in "$corpus"/games/*/; do
  name=$(basename "$game")
  games=$((games + 1))
  for system in linux windows; do
    dir="$work/$system"
    mkdir -p "$dir/games/$name"
    cp -r "$game." "$dir/games/$name/game"
    chmod -R u+w "$dir/games/$name/game"
    render=${system}_render repeat=${system}_repeat
    (cd "$dir/games/$name" && run "games/$name.all" "$render" game --all all &&
      first=$(sed -n 's/^picture\.\([0-9]*\)\.visual\.png$/\1/p' <(ls all) | head -1) &&
      run "games/$name.repeat" "$repeat" game --picture "$((10#${first:-0}))" --command 1 --x-offset 1 --max-repetitions 3)
  done &
  [ $((games % jobs)) = 0 ] && wait
done
wait
for game in "$corpus"/games/*/; do
  name=$(basename "$game")
  for tag in "games/$name.all" "games/$name.repeat"; do compare_runs "$tag" || failures=$((failures + 1)); done
  (cd "$work/linux/games/$name/all" && ls) >"$work/names.linux" 2>/dev/null || true
  (cd "$work/windows/games/$name/all" && ls) >"$work/names.windows" 2>/dev/null || true
  cmp -s "$work/names.linux" "$work/names.windows" || { failures=$((failures + 1)); echo "pages differ: $name"; }
  while read -r file; do
    case $file in
      *.png) same_png "$work/linux/games/$name/all/$file" "$work/windows/games/$name/all/$file" ;;
      *) cmp -s "$work/linux/games/$name/all/$file" "$work/windows/games/$name/all/$file" ;;
    esac || { failures=$((failures + 1)); echo "differs: $name/all/$file"; }
  done <"$work/names.linux"
  diff -r "$work/linux/games/$name/game" "$work/windows/games/$name/game" >/dev/null ||
    { failures=$((failures + 1)); echo "saved game differs: $name"; }
done

# Refusals and a bad command line.
for system in linux windows; do
  dir="$work/$system"
  cd "$dir"
  run refuse.missing ${system}_repeat nosuch.pic --list
  run refuse.usage ${system}_render --scale 0
  run refuse.rendermissing ${system}_render nosuch.pic --visual x.png
  printf '\xF0\x01\xF8\x05\x06\xFF' >readonly.pic
  chmod 444 readonly.pic
  run refuse.readonly ${system}_repeat readonly.pic --command 1 --x-offset 1 --max-repetitions 2
done
for tag in refuse.missing refuse.usage refuse.rendermissing refuse.readonly; do compare_runs "$tag" || failures=$((failures + 1)); done

retries=$(cat "$work/windows/wine-retries" 2>/dev/null | grep -c ': Wine did not run the program' || true)
[ "$retries" = 0 ] || { echo "runs that Wine itself failed to start, made again:"; cat "$work/windows/wine-retries"; }
[ "$count" -gt 0 ] && [ "$games" -gt 0 ] || { echo "the collection $corpus held no pictures or no games" >&2; exit 1; }
echo "windows tools against linux tools: $count pictures, $games games, $failures differences, $retries runs made again after Wine failed to start them"
[ "$failures" = 0 ]
