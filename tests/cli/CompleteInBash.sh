#!/usr/bin/env bash
# Completes each line given as bash does on Tab, with bash-completion loaded and the
# completion script sourced: the line is split into words at blanks and at the characters
# of COMP_WORDBREAKS that readline splits at ("=" and ":"), and the function that
# `complete -p` names for the command is called. Prints for each line one line of the
# matches, sorted.
# Usage: CompleteInBash.sh SCRIPT LINE...
set -u
# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion || exit 1
# shellcheck source=/dev/null
source "$1" || exit 1
shift

# COMP_WORDS of a line, as readline splits it.
split_line() {
    local line=$1 word='' c i
    COMP_WORDS=()
    for ((i = 0; i < ${#line}; i++)); do
        c=${line:i:1}
        if [[ $c == ' ' ]]; then
            [[ -n $word ]] && COMP_WORDS+=("$word")
            word=''
        elif [[ $c == '=' || $c == ':' ]]; then
            [[ -n $word ]] && COMP_WORDS+=("$word")
            COMP_WORDS+=("$c")
            word=''
        else
            word+=$c
        fi
    done
    if [[ -n $word ]]; then
        COMP_WORDS+=("$word")
    elif [[ $line == *' ' ]]; then
        COMP_WORDS+=('')
    fi
}

for line in "$@"; do
    split_line "$line"
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_TYPE=9
    COMP_KEY=9
    read -ra registered <<<"$(complete -p "${COMP_WORDS[0]}")"
    function=''
    for ((i = 0; i < ${#registered[@]}; i++)); do
        [[ ${registered[i]} == -F ]] && function=${registered[i + 1]}
    done
    [[ -n $function ]] || exit 1
    COMPREPLY=()
    "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" \
        "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort -u | paste -sd ' ' -
done
