#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project names its licence in its first line (after a
# "#!" line). Lists the files that do not and fails; with --fix, adds the line.
#   tools/spdx_lines.sh [--fix] [ROOT]
set -eu
fix=0
[ "${1:-}" = --fix ] && { fix=1; shift; }
root=${1:-.}
id='SPDX-License-Identifier: GPL-3.0-or-later'
status=0
cd "$root"
# The sources, scripts and build files; data, pictures and the build's output are not sources.
files=$(find . \( -path ./.git -o -path './build*' -o -path ./data \) -prune -o -type f \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name '*.cmake' \
     -o -name CMakeLists.txt -o -name Makefile -o -path ./.ci/run \) -print | sort)
for f in $files; do
  case $f in
    *.cpp|*.h) line="// $id" ;;
    *) line="# $id" ;;
  esac
  first=$(head -n 1 "$f")
  case $first in
    '#!'*) have=$(sed -n 2p "$f") ;;
    *) have=$first ;;
  esac
  [ "$have" = "$line" ] && continue
  if [ $fix = 1 ]; then
    case $first in
      '#!'*) sed -i "1a $line" "$f" ;;
      *) sed -i "1i $line" "$f" ;;
    esac
  else
    echo "no licence line: $f"
    status=1
  fi
done
exit $status
