# Completes each line given as fish does on Tab, with the completion script sourced: prints
# for each line one line of the matches, sorted, then each match's description indented by
# two blanks.
# Usage: fish --no-config CompleteInFish.fish SCRIPT LINE...
source $argv[1]; or exit 1
for line in $argv[2..-1]
    set -l matches
    set -l descriptions
    for entry in (complete -C "$line")
        set -l parts (string split -m 1 \t -- $entry)
        set -a matches $parts[1]
        set -q parts[2]; and set -a descriptions "  $parts[2]"
    end
    if set -q matches[1]
        string join -- ' ' (printf '%s\n' $matches | sort -u)
    else
        echo
    end
    if set -q descriptions[1]
        printf '%s\n' $descriptions
    end
end
