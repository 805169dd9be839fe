#!/usr/bin/env bash
# The Windows packages: the zip holds the three programs, the README and the
# licence; the installer, run silently under a Wine prefix of its own, puts
# them in Program Files with a Start-menu folder, Quorvel and its uninstaller
# there, and the entry in the list of installed programs; the installed tools
# run; the uninstaller takes all of it away again.
#   installer_test.sh ZIP INSTALLER
set -euo pipefail

zip=$1
installer=$2
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

expected="Quorvel/LICENSE.txt Quorvel/README.txt Quorvel/quorvel-edit.exe Quorvel/quorvel-render.exe Quorvel/quorvel-repeat.exe Quorvel/quorvel.exe"
listed=$(unzip -Z1 "$zip" | grep -v '/$' | sort | paste -sd ' ' -)
[ "$listed" = "$expected" ] || fail "the zip holds [$listed]"

export WINEPREFIX="$work/prefix" WINEDEBUG=-all
wineboot -i >/dev/null 2>&1 || fail "wineboot could not make the Wine prefix"
wine "$installer" /S >/dev/null 2>&1 || fail "the installer failed"
folder="$WINEPREFIX/drive_c/Program Files/Quorvel"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvel"
for file in quorvel.exe quorvel-render.exe quorvel-repeat.exe quorvel-edit.exe README.txt LICENSE.txt Uninstall.exe; do
  [ -f "$folder/$file" ] || fail "the installer did not install $file"
done
for link in Quorvel.lnk "Uninstall Quorvel.lnk"; do
  [ -f "$menu/$link" ] || fail "the Start menu has no $link"
done
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel' /v UninstallString 2>/dev/null |
  grep -q 'Uninstall.exe' || fail "the installed programs do not list Quorvel"
version=$(wine "C:\\Program Files\\Quorvel\\quorvel-render.exe" --version 2>&1 | tr -d '\r')
[ -n "$version" ] || fail "the installed quorvel-render.exe says nothing to --version"
echo "installed: $version"

wine "C:\\Program Files\\Quorvel\\Uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
# The uninstaller runs on from a copy of itself in the temporary folder.
for _ in $(seq 100); do
  [ ! -e "$folder" ] && [ ! -e "$menu" ] && break
  sleep 0.1
done
[ ! -e "$folder" ] || fail "the uninstaller left $(ls "$folder")"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu folder"
if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel' >/dev/null 2>&1; then
  fail "the uninstaller left the entry in the installed programs"
fi
echo "the installer installed Quorvel with its Start-menu entries, and the uninstaller removed it"
