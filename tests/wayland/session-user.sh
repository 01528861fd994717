# shellcheck shell=bash
# Sourced by the session scripts. The user the session and its command run
# as: the caller, or as root the ordinary user lindavo-test (created when
# missing), since compositors refuse to run as root; as_user runs a command
# as that user. runtime is the session's XDG_RUNTIME_DIR, the user's alone;
# the caller removes it when the session ends.
user=$(id -un)
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    user=lindavo-test
    id -u "$user" >/dev/null 2>&1 || useradd --create-home --shell /usr/sbin/nologin "$user"
    as_user=(runuser -u "$user" --)
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
chown "$user" "$runtime"
