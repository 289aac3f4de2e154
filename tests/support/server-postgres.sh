#!/usr/bin/env bash
# A PostgreSQL server of Debian's own for the tests and the benchmarks, in a
# folder of its own: its data, its log and its socket (no TCP port, so that
# it meets no other server). It runs as an unprivileged user: as root, as
# nobody, the folder made theirs, since initdb refuses root.
#   server-postgres.sh avvia  FOLDER PASSWORD [PID]  initdb, start; the superuser
#                     "zarvo" with PASSWORD and the database "zarvo". With PID,
#                     a watchdog stops the server and removes FOLDER once PID
#                     is gone, however it ended.
#   server-postgres.sh ferma  FOLDER   stop it (fast) and remove FOLDER
#   server-postgres.sh uccidi FOLDER   kill it as a crash would, keeping FOLDER
#   server-postgres.sh riavvia FOLDER  start it again after uccidi
# The server's address is postgresql://zarvo@/zarvo?host=FOLDER
set -euo pipefail
bin=/usr/lib/postgresql/15/bin
azione=$1
cartella=$2

come_proprietario() {
    if ((EUID == 0)); then
        setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
    else
        "$@"
    fi
}

avvia_server() {
    # No flush to the disk, since the data is thrown away at the end; but a
    # commit is written before it is told, so that a server killed keeps it.
    come_proprietario "$bin/pg_ctl" -D "$cartella/dati" -l "$cartella/log" -w -t 60 \
        -o "-k $cartella -c listen_addresses= -c fsync=off -c full_page_writes=off" \
        start >/dev/null 2>"$cartella/pg_ctl.log" || { cat "$cartella/pg_ctl.log" "$cartella/log" >&2; return 1; }
}

case $azione in
avvia)
    password=$3
    mkdir -p "$cartella"
    ((EUID == 0)) && chown nobody:nogroup "$cartella"
    come_proprietario bash -c 'umask 077; printf "%s\n" "$1" >"$2/.password"' _ "$password" "$cartella"
    come_proprietario "$bin/initdb" -D "$cartella/dati" -U zarvo --pwfile="$cartella/.password" \
        --auth=scram-sha-256 -E UTF8 --locale=C -N >"$cartella/initdb.log" 2>&1 ||
        { cat "$cartella/initdb.log" >&2; exit 1; }
    avvia_server
    PGPASSWORD=$password "$bin/psql" -X -q -h "$cartella" -U zarvo -d postgres -c 'CREATE DATABASE zarvo'
    if (($# > 3)); then
        proprietario=$4
        # Detached from the caller's output, so that a caller that waits for its output does not wait for this.
        nohup bash -c 'while kill -0 "$1" 2>/dev/null; do sleep 1; done; "$2" ferma "$3"' _ \
            "$proprietario" "$0" "$cartella" >/dev/null 2>&1 &
    fi
    ;;
ferma)
    if [[ -f $cartella/dati/postmaster.pid ]]; then
        come_proprietario "$bin/pg_ctl" -D "$cartella/dati" -m fast -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$cartella"
    ;;
uccidi)
    # The postmaster and every process of it at once, as a crash of the machine would.
    postmaster=$(head -1 "$cartella/dati/postmaster.pid")
    processi=("$postmaster")
    for stato in /proc/[0-9]*/stat; do
        # The fourth field is the parent; the name before it has no space here.
        read -r pid _ _ genitore _ <"$stato" 2>/dev/null || continue
        [[ $genitore == "$postmaster" ]] && processi+=("$pid")
    done
    kill -KILL "${processi[@]}" 2>/dev/null || true
    for _ in $(seq 100); do
        kill -0 "${processi[@]}" 2>/dev/null || break
        sleep 0.1
    done
    ;;
riavvia)
    avvia_server
    ;;
*)
    echo "usage: server-postgres.sh avvia|ferma|uccidi|riavvia FOLDER ..." >&2
    exit 2
    ;;
esac
