#!/usr/bin/env bash
# Adds COMMAND to the display modes of the user's xscreensaver (~/.xscreensaver, or FILE).
# Without a file, writes one that runs COMMAND as the only chosen mode. With one, keeps a copy
# beside it (.xscreensaver.before-glimmer) and changes nothing but the programs entry: COMMAND is
# appended, so the index of the mode chosen by "selected" still names the same program. A
# command already listed is left as it is. The entry carries NAME (default "Glimmer") in quotes,
# the name xscreensaver-settings lists it by: taken from the command, a name starting with "gl"
# would be shown as "GL..." like the OpenGL modes.
# Usage: scripts/add-xscreensaver-program.sh COMMAND [FILE [NAME]]
set -euo pipefail
command=$1
file=${2:-$HOME/.xscreensaver}
name=${3:-Glimmer}
entry="\"$name\"  $command"

if [[ ! -e $file ]]; then
  cat >"$file" <<CONFIG
# Written by the Glimmer demo saver's installer; xscreensaver-settings may rewrite it.
mode:		one
selected:	0
programs:							      \\
				$entry				    \\n
CONFIG
  echo "wrote $file with '$command' as the display mode"
  exit 0
fi

if grep -Fq -- "$command" "$file"; then
  echo "$file already lists '$command'"
  exit 0
fi

backup="$file.before-glimmer"
cp -p -- "$file" "$backup"
edited=$(mktemp "$file.XXXXXX")
trap 'rm -f "$edited"' EXIT
# An entry runs from "programs:" over every line that ends in a backslash. The new command
# becomes its last line; the old last line is continued to reach it. A file without the entry
# gets one at its end.
awk -v command="$entry" '
  function add() { printf "\t\t\t\t%s\t\t\t\t    \\n\n", command; added = 1 }
  !added && !inside && /^[ \t]*programs[ \t]*:/ { inside = 1 }
  inside && !/\\$/ {
    inside = 0
    sub(/[ \t]+$/, "")
    if ($0 ~ /\\n$/) print $0 "\\"
    else if ($0 ~ /^[ \t]*programs[ \t]*:[ \t]*$/) print $0 "\t\\"
    else print $0 " \\n\\"
    add()
    next
  }
  { print }
  END {
    if (inside) add()
    else if (!added) { print "programs:\t\\"; add() }
  }
' "$file" >"$edited"
chmod --reference="$file" "$edited"
mv -f -- "$edited" "$file"
trap - EXIT
echo "added '$command' to $file (the old file is $backup)"
