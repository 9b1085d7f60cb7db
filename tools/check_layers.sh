#!/usr/bin/env bash
# Checks the layering of the source tree: a file may include project headers
# only from its own layer and the layers below it.
#   platform <- kernel <- translation <- rules <- engine; launcher on platform;
#   tools (the dictionary compiler) on kernel.
# Prints every include that points up a layer and fails when there is one.
# Usage: tools/check_layers.sh [source root]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

declare -A allowed=(
  [platform]="platform"
  [kernel]="platform kernel"
  [translation]="platform kernel translation"
  [rules]="platform kernel translation rules"
  [engine]="platform kernel translation rules engine"
  [launcher]="platform launcher"
  [tools]="platform kernel tools"
)

bad=0
for layer in "${!allowed[@]}"; do
  [ -d "$layer" ] || continue
  # file:line:directory for every include of the form "dir/...".
  while IFS=: read -r file line target; do
    [ -d "$target" ] || continue  # a system header such as <sys/stat.h>
    case " ${allowed[$layer]} " in
      *" $target "*) ;;
      *)
        echo "$file:$line: $layer code includes a header of $target/"
        bad=1
        ;;
    esac
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^/">]+/' "$layer" \
             --include='*.h' --include='*.cpp' |
           sed -E 's/^([^:]*):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^/">]+)\/.*/\1:\2:\3/')
done
exit $bad
