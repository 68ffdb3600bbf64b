# Sourced by the recording scripts: scratch_game_folder DIST [SKIP...] makes a temporary game folder whose
# data are links into DIST (the program, profiles, settings and log stay out, and any SKIP names), removed
# when the script exits, and sets $dir to it.
scratch_game_folder() {
  local dist=$1
  shift
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
  local item name
  for item in "$dist"/*; do
    name=$(basename "$item")
    case " profiles config.ini debug.log blotvale $* " in
    *" $name "*) ;;
    *) ln -sfn "$item" "$dir/$name" ;;
    esac
  done
}
