#!/usr/bin/env bash
# Fails when the build or the tests use a Debian package that scripts/setup
# would not install on a fresh machine: neither listed nor pulled in by the
# dependencies of a listed package. A machine where everything happens to be
# installed by hand still fails it, so CI cannot hide a missing install step.
# Usage: setup-packages.sh BUILD_DIR SETUP_SCRIPT
set -euo pipefail
build=$1
setup=$2

# Programs that scripts/ and the tests call by name; add one here when a
# script starts calling it.
programs=(
    cmake cpack ninja g++ clang++
    Xvfb xvfb-run xauth xdotool import compare
    rsvg-convert dpkg-shlibdeps file desktop-file-validate xmllint update-mime-database man
    jq /usr/bin/time
    em++ emcmake node npm chromium gzip /usr/bin/python3 openssl
    /usr/lib/qt6/bin/lupdate
    setpriv /usr/lib/postgresql/15/bin/initdb /usr/lib/postgresql/15/bin/pg_ctl
    /usr/lib/postgresql/15/bin/postgres /usr/lib/postgresql/15/bin/psql
)
# What the viewer reads at run time: the card deck and the fonts that stand
# in for the Windows ones.
data=(
    /usr/share/carddecks/svg-tigullio-international/index.desktop
    /usr/share/carddecks/svg-tigullio-international/tigullio-international.svgz
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf
    # The web page copies the deck's notice and the bold faces too.
    /usr/share/doc/kdegames-card-data-kf5/copyright
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    # Qt's own texts in English, for its dialogs.
    /usr/share/qt6/translations/qtbase_en.qm
    # libpq's header, which CMake's FindPostgreSQL finds with no package configuration.
    /usr/include/postgresql/libpq-fe.h
)

problems=()
files=() # every file used, resolved
labels=() # what each of them is

use_file() { # file, what it is
    files+=("$(readlink -f "$1")")
    labels+=("$2")
}

# The package configuration files CMake found, and the programs the build
# itself looked up.
cache=$build/CMakeCache.txt
[[ -f $cache ]] || { echo "FAIL: no $cache" >&2; exit 1; }
while IFS='=' read -r key value; do
    config=$(find "$value" -maxdepth 1 \( -name '*Config.cmake' -o -name '*-config.cmake' \) -print -quit 2>/dev/null)
    [[ -n $config ]] && use_file "$config" "CMake's ${key%%:*}"
done < <(grep -E '^[A-Za-z0-9_]+_DIR:PATH=/' "$cache")
while IFS='=' read -r key value; do
    [[ -x $value ]] && use_file "$value" "CMake's ${key%%:*}"
done < <(grep -E '^(CMAKE_CXX_COMPILER|CMAKE_MAKE_PROGRAM|RSVG_CONVERT|GZIP|DPKG_SHLIBDEPS):FILEPATH=/' "$cache")

for program in "${programs[@]}"; do
    if path=$(command -v "$program"); then
        use_file "$path" "the program $program"
    else
        problems+=("the program $program is not installed")
    fi
done
# The fuzzer links clang's libFuzzer and sanitizer runtimes, which clang
# only recommends.
if resources=$(clang++ --print-resource-dir 2>/dev/null); then
    for runtime in fuzzer asan ubsan_standalone; do
        data+=("$resources/lib/linux/libclang_rt.$runtime-$(uname -m).a")
    done
fi
for file in "${data[@]}"; do
    if [[ -e $file ]]; then
        use_file "$file" "the file $file"
    else
        problems+=("the file $file is not installed")
    fi
done

# Which package installed each file, in one look-up. Debian's merged /usr
# registers some programs under /bin, so both spellings are asked for.
declare -A owners=()
aliases=()
for file in "${files[@]}"; do
    aliases+=("$file")
    [[ $file == /usr/bin/* || $file == /usr/sbin/* ]] && aliases+=("${file#/usr}")
done
while IFS= read -r line; do
    path=${line#*: }
    for package in $(tr ',' ' ' <<<"${line%%: *}"); do
        owners[$path]=${package%%:*}
    done
done < <(dpkg -S "${aliases[@]}" 2>/dev/null || true)
used=() # "package what-uses-it"
for i in "${!files[@]}"; do
    file=${files[$i]}
    package=${owners[$file]:-${owners[${file#/usr}]:-}}
    if [[ -z $package ]]; then
        problems+=("${labels[$i]} ($file) belongs to no Debian package")
    else
        used+=("$package ${labels[$i]}")
    fi
done

# What a fresh machine gets from scripts/setup: the listed packages, every
# installed package they depend on, and the essential packages every Debian
# system has. Each dependency is a list of alternatives: whichever of them is
# installed, or an installed package that provides the virtual name, counts.
declare -A reached=()
while read -r package; do
    reached[$package]=1
done < <(
    {
        "$setup" --list | sed 's/^/listed\t/'
        dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Essential}\t${Pre-Depends}, ${Depends}\t${Provides}\n'
    } | awk -F'\t' '
        function names(text, out,    n, i, parts) {
            gsub(/\([^)]*\)|\[[^]]*\]|:any|[ ]/, "", text)
            n = split(text, parts, /[,|]/)
            for (i = 1; i <= n; i++) if (parts[i] != "") out[parts[i]] = 1
        }
        $1 == "listed" { start[$2] = 1; next }
        $1 ~ /^ii/ {
            installed[$2] = 1
            deps[$2] = $4
            if ($3 == "yes") start[$2] = 1
            split("", provided); names($5, provided)
            for (v in provided) providers[v] = providers[v] " " $2
        }
        END {
            for (p in start) stack[++top] = p
            while (top > 0) {
                p = stack[top--]
                if (p in seen) continue
                seen[p] = 1
                print p
                split("", wanted); names(deps[p], wanted)
                for (w in wanted) {
                    if (w in installed) stack[++top] = w
                    n = split(providers[w], via, " ")
                    for (i = 1; i <= n; i++) stack[++top] = via[i]
                }
            }
        }'
)

for entry in "${used[@]}"; do
    package=${entry%% *}
    [[ -n ${reached[$package]:-} ]] || problems+=("$package, for ${entry#* }, is not installed by scripts/setup")
done

if ((${#problems[@]})); then
    printf 'FAIL: %s\n' "${problems[@]}" | sort -u >&2
    exit 1
fi
echo "scripts/setup installs the $(printf '%s\n' "${used[@]%% *}" | sort -u | wc -l) packages the build and the tests use"
