# choices.sh TARGET FOLDER: for the targets that damage one of several sound files, an input that leaves each of them
# whole. The first byte chooses the file; for the game, an input of four bytes damages the file and not its rows.
set -eu
folder=$2
choices() {
    choice=0
    while [ "$choice" -lt "$1" ]; do
        octal=$(printf '%03o' "$choice")
        printf "\\$octal" > "$folder/choice-$choice"
        [ -z "${2:-}" ] || printf "\\$octal\\000\\000\\000" > "$folder/file-$choice"
        choice=$((choice + 1))
    done
}

case $1 in
    game) choices 8 with-files ;;
    map) choices 5 ;;
    adventure) choices 3 ;;
esac
