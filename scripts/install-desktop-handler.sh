#!/usr/bin/env bash
# Registers the game as the desktop's handler of its link scheme (wrigglo3d://), so that the payment
# service's answer in the browser comes back into the game: the desktop runs `wrigglo --deeplink URL`,
# which hands the link to the running game (or starts the game with it).
#
#   scripts/install-desktop-handler.sh [PATH_TO_WRIGGLO]     (default: build/default/app/wrigglo)
#   scripts/install-desktop-handler.sh --uninstall
#
# Installs for the current user only, with xdg-utils (xdg-desktop-menu, xdg-mime), into
# $XDG_DATA_HOME/applications and $XDG_CONFIG_HOME/mimeapps.list.
set -euo pipefail

scheme="wrigglo3d"
desktop_file="wrigglo3d.desktop"
root="$(cd "$(dirname "$0")/.." && pwd)"

for tool in xdg-desktop-menu xdg-mime; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (Debian package xdg-utils)" >&2; exit 1; }
done

if [[ "${1:-}" == "--uninstall" ]]; then
  xdg-desktop-menu uninstall --mode user "$desktop_file"
  echo "Removed the $scheme:// handler."
  exit 0
fi

binary="${1:-$root/build/default/app/wrigglo}"
if [[ ! -x "$binary" ]]; then
  echo "No game binary at $binary (build it first, or give its path)" >&2
  exit 1
fi
binary="$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")"
case "$binary" in
  *[[:space:]\"\'\\\`\$%]*) echo "The game's path must not contain blanks, quotes or % ($binary)" >&2; exit 1 ;;
esac

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat > "$work/$desktop_file" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Wrigglo 3D
Comment=A 3D snake level game
Exec=$binary --deeplink %u
Terminal=false
NoDisplay=true
MimeType=x-scheme-handler/$scheme;
Categories=Game;ArcadeGame;
DESKTOP

xdg-desktop-menu install --mode user --novendor "$work/$desktop_file"
xdg-mime default "$desktop_file" "x-scheme-handler/$scheme"
echo "The game now opens $scheme:// links: $(xdg-mime query default "x-scheme-handler/$scheme")"
