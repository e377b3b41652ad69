# Sourced by the tests that install the game into a private Wine prefix (start_private_wine of
# tools/private-services.sh): where the installer puts it for a user whose name is Japanese, how
# a Windows program is run to its end, and the prefix's files to compare before and after.

# Sets folder, the install folder as Windows names it, and unix_folder, where it lies in the prefix.
wine_install_folder() { # NAME
    folder="C:\\users\\たろう\\AppData\\Local\\Programs\\$1"
    unix_folder="$WINEPREFIX/drive_c/users/たろう/AppData/Local/Programs/$1"
}

# Runs a Windows program and waits for every process it started; its output without the CRs.
run() {
    local status=0
    wine "$@" | tr -d '\r' || status=$?
    wineserver --wait
    return "$status"
}

# The files of the prefix but the temporary ones (the uninstaller runs from a copy there).
prefix_files() { (cd "$WINEPREFIX/drive_c" && find . -type f ! -path './users/*/Temp/*' | sort); }
