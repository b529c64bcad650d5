#!/usr/bin/env bash
# The user's xscreensaver file after adding a program, one folder per case: "before" is the file
# as found (none: no file), "after" the file expected. A changed file keeps its mode and leaves
# the old one beside it as the backup; an unchanged or new one leaves no backup.
# Usage: add_xscreensaver_program_test.sh SCRIPT CASES_DIR
set -euo pipefail
script=$1
cases=$2
command='/home/user/.local/bin/glimmer-demo --root'
work=$(mktemp -d "${TMPDIR:-/tmp}/glimmer-xss-edit.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL $1: $2" >&2
  failures=$((failures + 1))
}

for case_dir in "$cases"/*/; do
  name=$(basename "$case_dir")
  file="$work/$name/.xscreensaver"
  mkdir -p "$work/$name"
  if [[ -f $case_dir/before ]]; then
    cp "$case_dir/before" "$file"
    chmod 600 "$file"
  fi
  "$script" "$command" "$file" >/dev/null || { fail "$name" "the script failed"; continue; }
  cmp -s "$file" "$case_dir/after" || fail "$name" "$(diff "$case_dir/after" "$file")"
  backup="$file.before-glimmer"
  if [[ -f $case_dir/before ]] && ! cmp -s "$case_dir/before" "$case_dir/after"; then
    cmp -s "$backup" "$case_dir/before" || fail "$name" "no faithful backup"
    [[ $(stat -c %a "$file") == 600 ]] || fail "$name" "mode $(stat -c %a "$file") instead of 600"
  else
    [[ ! -e $backup ]] || fail "$name" "a backup of an unchanged or new file"
  fi
  # A second run finds the program listed and changes nothing.
  cp "$file" "$work/$name/first"
  "$script" "$command" "$file" >/dev/null
  cmp -s "$file" "$work/$name/first" || fail "$name" "a second run changed the file"
done
((failures == 0)) || exit 1
echo "PASS: every case gives the expected file"
