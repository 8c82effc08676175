#!/usr/bin/env bash
# Rewrites the include paths of files moved when the window kit, the scene's assembly and the
# level tool got folders of their own, in the files given (default: every source of the tree),
# so a file written against the old folders builds against the new ones.
#   tools/rewrite_includes.sh [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# == 0)); then
  mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.hpp' 'tests/*.cpp' 'tests/*.hpp' 'bench/*.cpp' \
                                    'bench/*.hpp' 'fuzz/*.cpp' 'tools/*.cpp' 'tools/*.hpp')
else
  files=("$@")
fi
((${#files[@]})) || exit 0
sed -i -E \
  -e 's#"screens/window_kit/(modal_window|window_anime_manager)\.hpp"#"window_kit/\1.hpp"#' \
  -e 's#"screens/(ui_sheet|widget_kit|screen_support|ui_pulse)\.hpp"#"window_kit/\1.hpp"#' \
  -e 's#"screens/game_screens\.hpp"#"app/game_screens.hpp"#' \
  -e 's#"app/(tune_[a-z_]+)\.hpp"#"tune/\1.hpp"#' \
  -e 's#"core/player/player_manager\.hpp"#"rewards/daily/player_manager.hpp"#' \
  -e 's#"economy/skins/(skin_data|edit_skin_data|skin_catalogue_text)\.hpp"#"core/skins/\1.hpp"#' \
  -e 's#"economy/table_rows\.hpp"#"core/table_rows.hpp"#' \
  "${files[@]}"
