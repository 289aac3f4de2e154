#!/usr/bin/env bash
# Runs zarvo-cli the way a user does and checks what it prints, writes and returns.
set -u
cli=$1
sim=$2
sample=$3
hostile=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# The words follow the locale and Zarvo's settings: these checks read the
# Italian ones, whatever the machine's user chose.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C XDG_CONFIG_HOME=$work/config

check() { # description, then a command that must succeed
    local description=$1
    shift
    if ! "$@"; then
        echo "FAIL: $description" >&2
        failures=$((failures + 1))
    fi
}

status_of() { "$@" >"$work/out" 2>"$work/err"; echo $?; }

# A tiny sound game: « STX PlayerN EOT STX Durata EOT STX token EOT » CR LF.
printf '\xab\x02\x0cAnna\x04\x02\x102\x04\x02+1\x04\xbb\r\n' >"$work/partita.zrv"
printf 'abc' >"$work/corrotto.zrv"
printf '\xab\xbb' >"$work/corto.zrv"

status=$(status_of "$cli" --help)
check "--help exits 0" test "$status" = 0
check "--help lists list, export, replay and repair" grep -q 'replay' "$work/out"
status=$(status_of "$cli" --version)
check "--version exits 0" test "$status" = 0
check "--version prints the version" grep -qx 'zarvo-cli 1.0' "$work/out"

for usage in "" "frobnicate" "list" "list --bogus x"; do
    # shellcheck disable=SC2086
    status=$(status_of "$cli" $usage)
    check "'$usage' is a usage error" test "$status" = 2
done

status=$(status_of "$cli" list "$work/assente.zrv")
check "a missing file exits 1" test "$status" = 1
check "a missing file is said on stderr" test -s "$work/err"

status=$(status_of "$cli" list "$work/corrotto.zrv")
check "a refused file exits 1" test "$status" = 1
check "a refused file gets the refusal text" grep -q 'Il file scelto è corrotto e non può essere aperto.' "$work/err"
check "a refused file prints nothing on stdout" test ! -s "$work/out"

status=$(status_of "$cli" list "$work/corto.zrv")
check "a file too short to test exits 1" test "$status" = 1
check "a file too short to test gets the report of position 5" grep -q '^Posizione: 5' "$work/err"

status=$(status_of "$cli" list "$work/partita.zrv")
check "list exits 0" test "$status" = 0
expected=$'= Inizio Analisi ==================\n0001 PlayerN [Anna]\n0002 Durata [50]\n- Cambio giocatore ------------------\n0003 Token [1]\n= Fine Analisi =================='
check "list prints the event list" test "$(cat "$work/out")" = "$expected"

status=$(status_of "$cli" export "$work/partita.zrv")
check "export exits 0" test "$status" = 0
check "export writes the event list with CR LF" \
    cmp -s "$work/partita.txt" <(printf '%s\r\n' '= Inizio Analisi ==================' '0001 PlayerN [Anna]' \
        '0002 Durata [50]' '- Cambio giocatore ------------------' '0003 Token [1]' '= Fine Analisi ==================')
check "export writes no stock file for a game without stocks" test ! -e "$work/partita_Talloni.txt"

status=$(status_of "$cli" replay --json --user anna "$work/partita.zrv")
check "replay exits 0" test "$status" = 0
check "replay --json finds the user's seat whatever the case" grep -q '"viewer_seat": 1' "$work/out"
check "replay --json has no errors for a sound game" grep -q '"errors": \[\]' "$work/out"

# Two hands of two players, nothing dealt, each ended by seat 1 without a closing; one
# end-of-hand payload is cut to its first byte, so that move fails before
# scoring. Only the hands that were scored are reported, and the victory
# points only once the last hand was.
giocatori='\xab\x02\x0cAnna\x04\x02\x0cBruno\x04\x02\x102\x04'
printf "$giocatori"'\x023\x01\x05\x04\x023\x01\x04\xbb\r\n' >"$work/ultima-tagliata.zrv"
printf "$giocatori"'\x023\x01\x04\x023\x01\x05\x04\x023\x01\x05\x04\xbb\r\n' >"$work/prima-tagliata.zrv"

status=$(status_of "$cli" replay --json --user anna "$work/ultima-tagliata.zrv")
check "replay --json of a cut last hand exits 0" test "$status" = 0
check "a cut last hand adds no hand entry" test "$(grep -c '"hand":' "$work/out")" = 1
check "a cut last hand has no victory points" grep -q '"victory_points": null' "$work/out"
check "a cut last hand reports its failure" grep -q '"position": 127' "$work/out"
status=$(status_of "$cli" replay --user anna "$work/ultima-tagliata.zrv")
check "replay of a cut last hand lists one hand" test "$(grep -c '^Mano ' "$work/out")" = 1
check "replay of a cut last hand shows no victory points" bash -c "! grep -q '^Victory Point' '$work/out'"

status=$(status_of "$cli" replay --json --user anna "$work/prima-tagliata.zrv")
check "replay --json of a cut first hand exits 0" test "$status" = 0
check "a cut first hand lists hands 1 and 2 once each" \
    test "$(grep -o '"hand": [0-9]*' "$work/out" | tr '\n' ' ')" = '"hand": 1 "hand": 2 '
check "the last hand scored gets victory points summing to 20" \
    grep -Pzq '"victory_points": \{\s*"loro": 10,\s*"noi": 10\s*\}' "$work/out"
status=$(status_of "$cli" replay --user anna "$work/prima-tagliata.zrv")
check "replay of a cut first hand lists two hands" test "$(grep -c '^Mano ' "$work/out")" = 2
check "replay of a cut first hand shows the victory points" grep -q '^Victory Point  *10  *10$' "$work/out"

# --to: the usage errors, then the position after a move checked against the
# hands the same replay records: the table before the first end of hand is
# hands[0].table, the totals after it are hands[0]'s.
last=$("$cli" replay --json --user anna "$sample" | python3 -c 'import json,sys; print(json.load(sys.stdin)["num_moves"])')
for to in -1 $((last + 1)); do
    status=$(status_of "$cli" replay --json --to "$to" "$sample")
    check "--to $to is a usage error" test "$status" = 2
    check "--to $to is said in one line" test "$(wc -l <"$work/err")" = 1
done
"$cli" replay --json --user anna "$sample" >"$work/intera.json"
"$cli" replay --json --user anna --to "$last" "$sample" >"$work/fine.json"
check "--to the last move adds only the position" python3 -c '
import json, sys
intera, fine = (json.load(open(f)) for f in sys.argv[1:])
posizione = fine.pop("position")
assert fine == intera, "document differs"
assert posizione["move"] == intera["num_moves"]
assert posizione["TotaleNoi"] == intera["hands"][-1]["TotaleNoi"]
' "$work/intera.json" "$work/fine.json"
check "--to N stops after move N and shows the table there" python3 - "$cli" "$sample" <<'PY'
import json, subprocess, sys
cli, sample = sys.argv[1:]
def alla(n):
    out = subprocess.run([cli, "replay", "--json", "--user", "anna", "--to", str(n), sample],
                         check=True, capture_output=True).stdout
    return json.loads(out)
# The first move after which the second hand has begun.
basso, alto = 0, alla(0)["num_moves"]
while basso < alto:
    mezzo = (basso + alto) // 2
    if alla(mezzo)["position"]["hand"] >= 2:
        alto = mezzo
    else:
        basso = mezzo + 1
prima, dopo = alla(alto - 1), alla(alto)
assert prima["hands"] == [] and len(dopo["hands"]) == 1, "hands past N"
assert prima["position"]["table"] == dopo["hands"][0]["table"], "table before the end of hand"
assert dopo["position"]["TotaleLoro"] == dopo["hands"][0]["TotaleLoro"], "totals after it"
assert set(prima["position"]) == {"move", "hand", "TotaleNoi", "TotaleLoro", "table"}
PY
# Without --json, --to prints where the game stands after the move: the hand,
# the move and the totals, the same as the JSON's position.
mezzo=$((last / 2))
"$cli" replay --json --user anna --to "$mezzo" "$sample" >"$work/mezzo.json"
status=$(status_of "$cli" replay --user anna --to "$mezzo" "$sample")
check "replay --to without --json exits 0" test "$status" = 0
check "replay --to without --json ends with the position the JSON gives" python3 - "$work/mezzo.json" "$work/out" <<'PY'
import json, sys
documento = json.load(open(sys.argv[1], encoding="utf-8"))
righe = open(sys.argv[2], encoding="utf-8").read().splitlines()
p = documento["position"]
assert righe[-3] == "Mano %d di %d — Mossa %d di %d" % (p["hand"], documento["durata"], p["move"], documento["num_moves"]), righe[-3]
assert righe[-1].split() == ["Totale", "Partita", str(p["TotaleNoi"]), str(p["TotaleLoro"])], righe[-1]
PY

# repair: case, bytes before, exit status, message, bytes after.
sano='\xab\x02+1\x04\xbb\r\n'
while IFS='|' read -r caso prima atteso messaggio dopo; do
    # shellcheck disable=SC2059
    printf "$prima" >"$work/riparare.zrv"
    status=$(status_of "$cli" repair "$work/riparare.zrv")
    check "repair of $caso exits $atteso" test "$status" = "$atteso"
    canale=$([ "$atteso" = 0 ] && echo out || echo err)
    check "repair of $caso says '$messaggio'" grep -qx "$messaggio" "$work/$canale"
    # shellcheck disable=SC2059
    check "repair of $caso leaves the right bytes" cmp -s "$work/riparare.zrv" <(printf "$dopo")
done <<TABELLA
healthy|$sano|0|Il file non è danneggiato.|$sano
cut by 1|\xab\x02+1\x04\xbb\r|0|Riparato.|\xab\x02+1\x04\xbb\r\xbb
cut by 2|\xab\x02+1\x04\xbb|0|Riparato.|\xab\x02+1\x04\xbb\xbb\xbb
cut by 3|\xab\x02+1\x04|0|Riparato.|\xab\x02+1\x04\xbb\xbb\xbb
empty||1|Il file non può essere riparato.|
text renamed|abc|1|Il file non può essere riparato.|abc
first byte wrong|\xbb\x02+1\x04\xbb\r|1|Il file non può essere riparato.|\xbb\x02+1\x04\xbb\r
TABELLA
printf '\xab\x02+1\x04\xbb' >"$work/riparare.zrv"
"$cli" repair "$work/riparare.zrv" >/dev/null
status=$(status_of "$cli" list "$work/riparare.zrv")
check "a file cut by 2 opens after one repair" test "$status" = 0
status=$(status_of "$cli" repair "$work/assente.zrv")
check "repair of a missing file exits 1" test "$status" = 1

# stats: a folder of simulated games, one refused file, one missing path.
mkdir -p "$work/storia/vecchie"
"$sim" --players 4 --hands 3 --seed 21 -o "$work/storia/a.zrv" --truth "$work/a.json"
"$sim" --players 2 --hands 2 --seed 22 -o "$work/storia/vecchie/B.ZRV" --truth "$work/b.json"
cp "$work/corrotto.zrv" "$work/storia/rotta.zrv"

status=$(status_of "$cli" stats --games "$work/storia" "$work/assente.zrv")
check "stats exits 0 when a game was read, even with unreadable files" test "$status" = 0
cp "$work/out" "$work/tabella"
check "stats lists the refused file with its reason" \
    grep -qx "$work/storia/rotta.zrv: Il file scelto è corrotto e non può essere aperto." "$work/tabella"
check "stats lists the missing path" grep -qx "$work/assente.zrv: Il file non esiste." "$work/tabella"
check "stats --games has one row per game" test "$(grep -c '  mani ' "$work/tabella")" = 2

status=$(status_of "$cli" stats --json "$work/storia" "$work/assente.zrv")
check "stats --json exits 0" test "$status" = 0
cp "$work/out" "$work/json"
check "stats --json lists both games in path order" \
    test "$(jq -r '.games[].file' "$work/json")" = "$work/storia/a.zrv"$'\n'"$work/storia/vecchie/B.ZRV"
check "stats --json gives the totals the simulator recorded" test "$(jq -c '[.games[].sides[].total]' "$work/json")" \
    = "$(jq -sc '[.[].totals | .team13, .team24]' "$work/a.json" "$work/b.json")"
check "stats --json lists two unreadable files" test "$(jq '.unreadable | length' "$work/json")" = 2

status=$(status_of "$cli" stats --csv "$work/storia")
check "stats --csv exits 0" test "$status" = 0
cp "$work/out" "$work/csv"

# Each player's figures, one line each, in one form whichever output they come from.
figures='games hands wins draws losses unfinished victory_points_for victory_points_against average_hand_total clean_burraco clean_burraco_per_hand dirty_burraco dirty_burraco_per_hand closings pozzetti discards piles_given pile_cards_given piles_given_per_hand discards_used wild_discarded caught caught_points'
columns=$(wc -w <<<"$figures")
normalise() { awk -F'\t' -v OFS='\t' '{ for (i = 2; i <= NF; i++) $i = sprintf("%.2f", $i) } 1'; }
from_json=$(jq -r --arg f "$figures" '.players[] | [.name] + [.[($f | split(" "))[]]] | @tsv' "$work/json" | normalise)
from_table=$(awk -v OFS='\t' -v n="$columns" 'NR == 1 { next } NF == 0 { exit } {
        name = $1; for (i = 2; i <= NF - n; i++) name = name " " $i
        s = name; for (i = NF - n + 1; i <= NF; i++) s = s OFS $i; print s }' "$work/tabella" | normalise)
check "stats --json and the table give the same figures" test "$from_json" = "$from_table"
check "the figures name the five players of the two games" test "$(printf '%s\n' "$from_table" | wc -l)" = 5
# The CSV read back by its header's names, as a spreadsheet would, against the JSON.
check "stats --csv names every column as the JSON does" python3 - "$work/csv" "$work/json" <<'PY'
import csv, io, json, sys
blocco = open(sys.argv[1], encoding="utf-8").read().split("\n\n")[0]
righe = list(csv.DictReader(io.StringIO(blocco)))
documento = json.load(open(sys.argv[2], encoding="utf-8"))
attese = [("player", p) for p in documento["players"]] + [("partnership", p) for p in documento["partnerships"]]
assert len(righe) == len(attese) > 0, (len(righe), len(attese))
for riga, (tipo, figure) in zip(righe, attese):
    assert riga["kind"] == tipo and riga["name"] == figure["name"], (riga, figure)
    assert riga["players"].split(";") == figure["players"], (riga, figure)
    numeri = {k: v for k, v in figure.items() if k not in ("name", "players", "vp_series")}
    assert set(riga) - {"kind", "name", "players"} == set(numeri), sorted(riga)
    for chiave, valore in numeri.items():
        assert float(riga[chiave]) == valore, (figure["name"], chiave, riga[chiave], valore)
PY

# review: the marks are facts of the log, the same from every chair, and
# stats gives each player's tallies summed over the games.
for usage in "review" "review --bogus $sample"; do
    # shellcheck disable=SC2086
    status=$(status_of "$cli" $usage)
    check "'$usage' is a usage error" test "$status" = 2
done
status=$(status_of "$cli" review "$work/assente.zrv")
check "review of a missing file exits 1" test "$status" = 1
status=$(status_of "$cli" review --json "$work/corrotto.zrv")
check "review of a refused file exits 1" test "$status" = 1
check "review of a refused file gets the refusal text" grep -q 'Il file scelto è corrotto' "$work/err"
status=$(status_of "$cli" review --json "$work/storia/a.zrv")
check "review --json exits 0" test "$status" = 0
cp "$work/out" "$work/review.json"
check "review --json has marks of every kind, each with its members" python3 - "$work/review.json" <<'PY'
import json, sys
documento = json.load(open(sys.argv[1]))
assert list(documento) == ["marks", "players"]
membri = ["move", "hand", "player", "kind", "card", "card_text", "cards", "points"]
assert all(list(m) == membri for m in documento["marks"])
assert {m["kind"] for m in documento["marks"]} == {"pile_given", "discard_used", "wild_discarded", "caught"}
for m in documento["marks"]:
    assert (m["points"] is None) == (m["kind"] != "caught") and (m["card"] is None) == (m["kind"] == "caught")
chiavi = [(m["move"], ["pile_given", "discard_used", "wild_discarded", "caught"].index(m["kind"]))
          for m in documento["marks"]]
assert chiavi == sorted(chiavi), "marks out of order"
PY
for seat in 1 2 3 4; do
    name=$(jq -r ".names[\"$seat\"]" "$work/a.json")
    "$cli" review --json --user "$name" "$work/storia/a.zrv" >"$work/dalla-sedia.json"
    check "review --json is the same from seat $seat" cmp -s "$work/review.json" "$work/dalla-sedia.json"
done
check "review --json names the players in seat order" \
    test "$(jq -c '[.players[].name]' "$work/review.json")" = "$(jq -c '[.names[]]' "$work/a.json")"
status=$(status_of "$cli" review "$work/storia/a.zrv")
check "review exits 0" test "$status" = 0
check "review lists the marks in Italian" grep -q '^Mossa [0-9]* — Scarto regalato: .* di .*, [0-9]* cart[ae]$' "$work/out"
check "review ends with each player's tally" test "$(tail -n 4 "$work/out" | cut -c1-6)" \
    = "$(jq -r '.players[].name' "$work/review.json" | cut -c1-6)"
for game in "$work/storia/a.zrv" "$work/storia/vecchie/B.ZRV"; do "$cli" review --json "$game"; done >"$work/reviews"
check "stats --json players carry the review tallies summed over the games" python3 - "$work/reviews" "$work/json" <<'PY'
import collections, json, sys
tallies = ["discards", "piles_given", "pile_cards_given", "discards_used", "wild_discarded", "caught", "caught_points"]
summed = collections.defaultdict(collections.Counter)
text, decoder, at, documents = open(sys.argv[1]).read(), json.JSONDecoder(), 0, []
while text[at:].strip():
    document, end = decoder.raw_decode(text, at + len(text[at:]) - len(text[at:].lstrip()))
    documents.append(document)
    at = end
for document in documents:
    for player in document["players"]:
        summed[player["name"]].update({k: player[k] for k in tallies})
players = json.load(open(sys.argv[2]))["players"]
assert len(players) == len(summed)
for player in players:
    assert all(player[k] == summed[player["name"]][k] for k in tallies), player["name"]
    assert player["piles_given_per_hand"] == round(player["piles_given"] / player["hands"], 2)
PY

for usage in "stats" "stats --json --csv $work/storia" "stats --bogus $work/storia"; do
    # shellcheck disable=SC2086
    status=$(status_of "$cli" $usage)
    check "'$usage' is a usage error" test "$status" = 2
done
status=$(status_of "$cli" stats "$work/corrotto.zrv" "$work/assente.zrv")
check "stats exits 1 when no game could be read" test "$status" = 1

# library: the same folder through the database, a rescan after a change, a damaged database.
db=$work/archivio.sqlite
status=$(status_of "$cli" library --db "$db" scan "$work/storia")
check "library scan exits 0" test "$status" = 0
check "library scan counts the games and the unreadable file" \
    grep -qx 'Partite aggiunte: 2. Aggiornate: 0. Rimosse: 0. File non letti: 1.' "$work/out"
check "library scan lists the unreadable file with its reason" \
    grep -qx "$work/storia/rotta.zrv: Il file scelto è corrotto e non può essere aperto." "$work/out"
"$cli" stats --json "$work/storia" | jq -S . >"$work/stats.json"
status=$(status_of "$cli" library --db "$db" stats --json)
check "library stats exits 0" test "$status" = 0
check "library stats --json is stats --json of the same folder" cmp -s <(jq -S . "$work/out") "$work/stats.json"
status=$(status_of "$cli" library --db "$db" games --json)
check "library games --json lists both games with an id each" \
    test "$(jq '[.[] | select(.id > 0)] | length' "$work/out")" = 2
check "library games --json has the games of stats --json" \
    test "$(jq -S 'map(del(.id)) | sort_by(.file)' "$work/out")" = "$(jq -S '.games' "$work/stats.json")"
status=$(status_of "$cli" library --db "$db" games --player "$(jq -r '.games[0].players[0]' "$work/stats.json")")
check "library games --player keeps only that player's games" test "$(wc -l <"$work/out")" = 1
status=$(status_of "$cli" library --db "$db" ranking --json)
check "library ranking --json exits 0" test "$status" = 0
check "library ranking --json has exactly its members, rank 1 first" test "$(jq -c '(.[0] | keys), .[0].rank' "$work/out")" = \
    $'["deviation","draws","losses","matches","name","rank","rating","victory_points_against","victory_points_for","volatility","wins"]\n1'
check "library ranking ranks every player of the finished games" \
    test "$(jq length "$work/out")" = "$(jq '[.games[] | select(.winner != null or .sides[0].victory_points != null) | .players[]] | unique | length' "$work/stats.json")"
status=$(status_of "$cli" library --db "$db" ranking)
check "library ranking prints a table with a row per player" \
    test "$(grep -c . "$work/out")" = "$(($(jq length <("$cli" library --db "$db" ranking --json)) + 1))"
status=$(status_of "$cli" library copy --from "$db" --to "$work/copia.sqlite")
check "library copy into a new SQLite file exits 0" test "$status" = 0
check "library copy brings every game" test "$(jq -S . <("$cli" library --db "$work/copia.sqlite" ranking --json))" = \
    "$(jq -S . <("$cli" library --db "$db" ranking --json))"
status=$(status_of "$cli" library copy --from "$work/assente.sqlite" --to "$work/copia.sqlite")
check "library copy from no library exits 1" test "$status" = 1
check "library copy from no library makes none" test ! -e "$work/assente.sqlite"
status=$(status_of "$cli" library --db postgresql://anna:segreta@localhost/circolo games)
check "a shared library's address with a password exits 1" test "$status" = 1
check "a shared library's address with a password is refused before anything is sent" \
    grep -q "non deve contenere la password" "$work/err"

rm "$work/storia/vecchie/B.ZRV"
"$sim" --players 2 --hands 2 --seed 23 -o "$work/storia/c.zrv"
status=$(status_of "$cli" library --db "$db" scan)
check "library scan with no path reads the folders again" \
    grep -qx 'Partite aggiunte: 1. Aggiornate: 0. Rimosse: 1. File non letti: 1.' "$work/out"

printf 'non un archivio' >"$db"
rm -f "$db-wal" "$db-shm"
status=$(status_of "$cli" library --db "$db" games)
check "library games on a damaged database exits 0" test "$status" = 0
check "a damaged database is said once" test "$(grep -c "L'archivio è danneggiato e verrà ricostruito." "$work/err")" = 1
check "a damaged database is kept as .bak" test "$(cat "$db.bak")" = 'non un archivio'
status=$(status_of "$cli" library --db "$work/storia/a.zrv/archivio.sqlite" games)
check "library exits 1 when no database can be written" test "$status" = 1
for usage in "library" "library frobnicate" "library games --since 2026-13-01" "library stats --bogus" \
    "library copy --from $db" "library ranking --bogus"; do
    # shellcheck disable=SC2086
    status=$(status_of "$cli" $usage)
    check "'$usage' is a usage error" test "$status" = 2
done

# Each player's victory points game by game, in the order of the games: his
# side's against the other's, only the finished games he played.
check "stats --json gives each player his victory points game by game" python3 - "$work/json" <<'PY'
import json, sys
documento = json.load(open(sys.argv[1], encoding="utf-8"))
for giocatore in documento["players"]:
    serie = []
    for partita in documento["games"]:
        lati = partita["sides"]
        suoi = [i for i, lato in enumerate(lati) if giocatore["name"] in lato["players"]]
        if suoi and None not in (lati[0]["victory_points"], lati[1]["victory_points"]):
            serie.append([lati[suoi[0]]["victory_points"], lati[1 - suoi[0]]["victory_points"]])
    assert giocatore["vp_series"] == serie, (giocatore["name"], giocatore["vp_series"], serie)
    assert len(serie) == giocatore["wins"] + giocatore["draws"] + giocatore["losses"], giocatore["name"]
assert all("vp_series" not in coppia for coppia in documento["partnerships"])
PY

# A folder linked into the player's folder counts alike for stats and the library.
mkdir -p "$work/collegamenti" "$work/fuori"
cp "$work/storia/a.zrv" "$work/collegamenti/"
cp "$work/storia/c.zrv" "$work/fuori/"
ln -s ../fuori "$work/collegamenti/collegata"
ln -s ../collegamenti "$work/fuori/giro"
"$cli" stats --json "$work/collegamenti" >"$work/collegamenti.json"
check "stats counts the games of a linked folder" test "$(jq '.games | length' "$work/collegamenti.json")" = 2
status=$(status_of "$cli" library --db "$work/collegamenti.sqlite" scan "$work/collegamenti")
check "library scan counts the same games as stats" grep -qx 'Partite aggiunte: 2. Aggiornate: 0. Rimosse: 0. File non letti: 0.' "$work/out"

# table: the table after a move as data, in the language of the texts, from
# a chair, covered as the user saw it or not.
samples=$(dirname "$sample")
for game in "$samples/partita-2-giocatori.zrv" "$samples/partita-4-giocatori.zrv"; do
    name=$(basename "$game")
    status=$(status_of "$cli" table "$game" --to 60)
    check "table of $name exits 0" test "$status" = 0
    cp "$work/out" "$work/tavolo-it.json"
    "$cli" --lang en table "$game" --to 60 >"$work/tavolo-en.json"
    "$cli" table --lang en --as-seen "$game" --to 60 >"$work/tavolo-coperto.json"
    check "table of $name speaks the language of the texts, the rest alike" python3 - \
        "$work/tavolo-it.json" "$work/tavolo-en.json" "$work/tavolo-coperto.json" <<'PY'
import json, sys
it, en, coperto = (json.load(open(f, encoding="utf-8")) for f in sys.argv[1:])
testi = lambda tavolo: {e["name"]: e["text"] for e in tavolo["labels"]}
fissi = ("Label1", "Label2", "Label3", "Label4", "lblDi")
assert (it["language"], en["language"], it["as_seen"], coperto["as_seen"]) == ("it", "en", False, True)
assert it["move"] == en["move"] == 60 and it["viewer_seat"] == en["viewer_seat"]
assert [testi(it)[n] for n in fissi] == ["Tallone", "Mano", "Turno di:", "Azione", " di "], testi(it)
assert [testi(en)[n] for n in fissi] == ["Stock", "Hand", "Turn:", "Action", " of "], testi(en)
assert " a " in testi(it)["lblScore"] and " to " in testi(en)["lblScore"]
assert it["cards"] == en["cards"] and len(it["cards"]) > 0
assert all(c["element"] for c in it["cards"])
facce = lambda tavolo: sum(c["picture"] == "face" for c in tavolo["cards"])
assert facce(coperto) < facce(en) and len(coperto["cards"]) == len(en["cards"])
assert en["stock_bar"]["tooltip"] == "Stock gauge" and it["stock_bar"]["tooltip"] == "Indicatore Tallone"
PY
done
last=$("$cli" replay --json "$sample" | jq .num_moves)
status=$(status_of "$cli" table "$sample" --to "$((last + 1))")
check "table --to past the last move is a usage error" test "$status" = 2
status=$(status_of "$cli" table "$sample")
check "table needs --to" test "$status" = 2
status=$(status_of "$cli" table "$work/assente.zrv" --to 0)
check "table of a missing file exits 1" test "$status" = 1
"$cli" table --user "$(jq -r '.players[1]' <("$cli" replay --json "$sample"))" "$sample" --to 0 >"$work/sedia.json"
check "table --user sees from that chair" test "$(jq .viewer_seat "$work/sedia.json")" = 2

# Languages: the words for people follow --lang, then Zarvo's settings, then
# the locale; the data never does.
in_language() { # LANG value, then the command; stdout to $work/out, stderr to $work/err
    local lang=$1
    shift
    LANG=$lang "$@" >"$work/out" 2>"$work/err"
}
in_language C "$cli" --help
check "the help is Italian under the C locale" grep -q 'Stampa la lista degli eventi' "$work/out"
in_language it_IT.UTF-8 "$cli" stats "$work/storia"
check "the stats table is Italian under it_IT" grep -q '^Giocatore .*Partite' "$work/out"
in_language en_US.UTF-8 "$cli" --help
check "the help is English under en_US" grep -q 'Print the event list of a game' "$work/out"
in_language en_US.UTF-8 "$cli" stats "$work/storia"
check "the stats table is English under en_US" grep -q '^Player .*Games' "$work/out"
in_language en_GB.UTF-8 "$cli" list "$work/assente.zrv"
check "a message is English under en_GB" grep -q 'no such file' "$work/err"
mkdir -p "$work/config/Zarvo"
printf '[Aspetto]\nLingua=it\n' >"$work/config/Zarvo/Zarvo.conf"
in_language en_US.UTF-8 "$cli" --help
check "Zarvo's settings win over the locale" grep -q 'Stampa la lista degli eventi' "$work/out"
in_language en_US.UTF-8 "$cli" --lang en --help
check "--lang wins over the settings" grep -q 'Print the event list of a game' "$work/out"
in_language C "$cli" stats --lang=en "$work/storia"
check "--lang is taken after the subcommand too" grep -q '^Player .*Games' "$work/out"
status=$(status_of "$cli" --lang fr --help)
check "--lang takes only it and en" test "$status" = 2
rm "$work/config/Zarvo/Zarvo.conf"

# The same data in every language: the event list, the exports, every JSON.
cp "$sample" "$work/lingue.zrv"
"$cli" library --db "$work/lingue.sqlite" scan "$work/storia" >/dev/null 2>&1
data_commands=(
    "list $work/lingue.zrv"
    "replay --json --user anna $work/lingue.zrv"
    "replay --json --to 40 $work/lingue.zrv"
    "review --json $work/lingue.zrv"
    "stats --json $work/storia"
    "stats --csv --games $work/storia"
    "library --db $work/lingue.sqlite games --json"
    "library --db $work/lingue.sqlite stats --json"
)
for language in C it_IT.UTF-8 en_US.UTF-8 "en_US.UTF-8 --lang en"; do
    read -r lang option <<<"$language"
    folder=$work/dati-${lang}${option:+-en}
    mkdir -p "$folder"
    for i in "${!data_commands[@]}"; do
        # shellcheck disable=SC2086
        LANG=$lang "$cli" $option ${data_commands[$i]} >"$folder/$i" 2>/dev/null
    done
    # shellcheck disable=SC2086
    LANG=$lang "$cli" $option export "$work/lingue.zrv" 2>/dev/null
    cp "$work/lingue.txt" "$folder/export.txt"
    cp "$work/lingue_Talloni.txt" "$folder/export_Talloni.txt"
done
for folder in "$work"/dati-it_IT.UTF-8 "$work"/dati-en_US.UTF-8 "$work"/dati-en_US.UTF-8-en; do
    check "the data under $(basename "$folder") is byte for byte that under LANG=C" \
        diff -r "$work/dati-C" "$folder"
done
check "the data compared is not empty" test -s "$work/dati-C/0" -a -s "$work/dati-C/6" -a -s "$work/dati-C/export.txt"

# A game whose names are attacks, quotes, control bytes and the bytes 80..9F
# (tests/fixtures/ostile.py tells how it was made), in a file whose name is
# not UTF-8: every JSON output is valid and holds each name as Windows-1252
# gives it, the five bytes it leaves undefined as the C1 controls.
hostile_copy=$work/$'ostile-\xe8.zrv'
cp "$hostile" "$hostile_copy"
names='["<img src=x onerror=window.pwned=(window.pwned||0)+1>","<svg onload=window.pwned=(window.pwned||0)+1></svg>",'
names+='"</script><script>window.pwned=(window.pwned||0)+1</script>\"'"'"'\\&amp;&",'
names+='"\u0001\u0007\b\t\n\u000b\f\r\u001b\u007f€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ'
names+="$(printf 'Z%.0s' {1..158})\"]"
"$cli" replay --json "$hostile_copy" >"$work/ostile-replay.json"
check "replay --json of hostile names is valid JSON with the names" \
    test "$(jq -c '.players' "$work/ostile-replay.json")" = "$(jq -c . <<<"$names")"
"$cli" stats --json "$hostile_copy" "$sample" >"$work/ostile-stats.json"
hostile_game() { jq -c --arg file "$work/ostile-"$'\xef\xbf\xbd'".zrv" ".games[] | select(.file == \$file) | $1" "$work/ostile-stats.json"; }
check "stats --json gives a file name that is not UTF-8 with U+FFFD" test "$(hostile_game .hands)" = 2
check "stats --json of hostile names is valid JSON with the names" \
    test "$(hostile_game .players)" = "$(jq -c . <<<"$names")"
"$cli" review --json "$hostile_copy" >"$work/ostile-review.json"
check "review --json of hostile names is valid JSON with the names" \
    test "$(jq -c '[.players[].name] | sort' "$work/ostile-review.json")" = "$(jq -c 'sort' <<<"$names")"

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all zarvo-cli checks passed"
