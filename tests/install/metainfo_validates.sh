#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The software-centre metadata passes appstreamcli's pedantic check. The one complaint
# accepted: the id has capitals, and renaming it would orphan installed copies' data.
set -u
appstreamcli=$1 metainfo=$2
report=$("$appstreamcli" validate --no-net --pedantic --no-color "$metainfo" 2>&1)
echo "$report"
complaints=$(echo "$report" | grep -E '^[EWIP]: ' | grep -v ' cid-contains-uppercase-letter ' || true)
[ -z "$complaints" ] || { echo "not accepted:"; echo "$complaints"; exit 1; }
