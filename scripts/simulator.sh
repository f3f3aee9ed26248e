# Sourced by the scripts that run the window against brevant-sim, from the repository's top folder.
# start_simulator LOG starts build/sim/brevant-sim on a free port of 127.0.0.1, writing its output to LOG, and sets
# sim_pid and port; the simulator is stopped when the script exits.

sim_pid=""
stop_simulator() {
    if [ -n "$sim_pid" ]; then
        kill "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
        sim_pid=""
    fi
}

start_simulator() {
    trap stop_simulator EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    # Without --root the simulator serves a fresh copy of the demo workshop and removes it when it stops, so the demo
    # in sim/demo stays as shipped. Port 0 lets it take a free port, which its first line names.
    ./build/sim/brevant-sim --port 0 >"$1" 2>&1 &
    sim_pid=$!
    port=""
    waited=0
    while [ -z "$port" ]; do
        if ! kill -0 "$sim_pid" 2>/dev/null || [ "$waited" -ge 100 ]; then
            echo "brevant-sim did not start:" >&2
            cat "$1" >&2
            exit 1
        fi
        port=$(sed -n '1s/^listening on 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$1")
        if [ -z "$port" ]; then
            sleep 0.1
            waited=$((waited + 1))
        fi
    done
}
