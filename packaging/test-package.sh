#!/usr/bin/env bash
# Builds the Debian package from a build directory, checks what it holds and
# what it depends on, validates its desktop files and runs the unpacked
# headless tool.
# Usage: test-package.sh BUILD_DIR VERSION HAS_VIEWER(0|1)
set -euo pipefail
build=$1
version=$2
has_viewer=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$scratch/out/zarvo_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $(basename "$deb"); cpack wrote: $(ls "$scratch/out")"

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
expected=(
    ./usr/bin/zarvo-cli
    ./usr/share/applications/zarvo.desktop
    ./usr/share/mime/packages/zarvo.xml
    ./usr/share/icons/hicolor/scalable/apps/zarvo.svg
    ./usr/share/man/man6/zarvo.6.gz
    ./usr/share/man/man6/zarvo-cli.6.gz
)
for size in 16 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/zarvo.png")
done
if ((has_viewer)); then
    expected+=(./usr/bin/zarvo)
else
    echo "skipping the viewer's checks: this build has no zarvo target"
fi
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done

[[ $(dpkg-deb --field "$deb" Section) == games ]] || fail "the section is not games"
depends=$(dpkg-deb --field "$deb" Depends)
names=$(tr ',|' '\n' <<<"$depends" | sed -E 's/\(.*\)//; s/:any//; s/ //g')
for needed in libqt6widgets6 libqt6svg6 libpq5 kdegames-card-data-kf5 fonts-comic-neue fonts-liberation2 libc6 libstdc++6; do
    grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done
[[ $(dpkg-deb --field "$deb" Recommends) == qt6-translations-l10n ]] || fail "Recommends is not Qt's catalogues"
# Every dependency must be a real package of the archive, or the package
# cannot be installed; apt-cache answers from the local lists.
while read -r name; do
    apt-cache show "$name" >/dev/null 2>&1 || fail "Depends names $name, which Debian does not have"
done <<<"$names"

root=$scratch/root
dpkg-deb --extract "$deb" "$root"
share=$root/usr/share

desktop-file-validate "$share/applications/zarvo.desktop" || fail "the desktop entry is invalid"
grep -qxF 'MimeType=application/x-ombrelio-game;' "$share/applications/zarvo.desktop" \
    || fail "the desktop entry does not open the game files' type"

xmllint --noout "$share/mime/packages/zarvo.xml" || fail "the MIME description is not well-formed XML"
# update-mime-database skips what it cannot read, so the compiled database
# shows whether the glob and the magic rule were taken.
mkdir -p "$scratch/mime/packages"
cp "$share/mime/packages/zarvo.xml" "$scratch/mime/packages/"
update-mime-database "$scratch/mime" 2>/dev/null
grep -qxF '50:application/x-ombrelio-game:*.zrv' "$scratch/mime/globs2" || fail "the *.zrv glob was not compiled"
grep -qaF '[50:application/x-ombrelio-game]' "$scratch/mime/magic" || fail "the magic rule was not compiled"

for size in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/zarvo.png
    # A PNG's IHDR holds width and height as big-endian 32-bit numbers at offset 16.
    read -r width height < <(od -An -tx1 -j16 -N8 "$png" | tr -d ' ' | sed -E 's/(.{8})(.{8})/\1 \2/')
    ((16#$width == size && 16#$height == size)) || fail "zarvo.png of ${size}x${size} is $((16#$width))x$((16#$height))"
done

# groff warns about every roff mistake; the pages must render without one.
for page in zarvo zarvo-cli; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$share/man/man6/$page.6.gz" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "the manual page $page(6) has roff warnings: $warnings"
done

[[ $("$root/usr/bin/zarvo-cli" --version) == "zarvo-cli $version" ]] || fail "the unpacked zarvo-cli does not run"
if ((has_viewer)); then
    "$root/usr/bin/zarvo" --version | grep -qF "$version" \
        || fail "the unpacked zarvo does not report version $version"
fi
echo "package $(basename "$deb") checked"
