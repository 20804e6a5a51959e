#!/usr/bin/env bash
# Runs one stage of scripts/test, a function of the shared libraries, in a
# process of its own, so that /usr/bin/time can count what it costs.
#
#   stage.sh FUNCTION [ARG...]
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/windows.sh"
cd "$BRICKYARD_ROOT"
"$@"
