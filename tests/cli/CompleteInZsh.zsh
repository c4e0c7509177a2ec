#!/usr/bin/env zsh
# Completes each line given in a real interactive zsh on a pseudo-terminal (zpty), with the
# completion script's folder on fpath and compinit run, as a user's shell does. Prints for
# each line one line of the matches offered, sorted, then each match's description line
# (as a listing shows it) indented by two blanks.
# Usage: zsh -f CompleteInZsh.zsh FOLDER LINE...
emulate -L zsh
zmodload zsh/zpty || exit 1
folder=$1
shift
work=$(mktemp -d) || exit 1
trap 'zpty -d quorvex 2>/dev/null; rm -rf -- $work' EXIT

zpty -b quorvex zsh -f -i || exit 1
# The matches and descriptions every compadd adds go to the file $__out; the command itself
# does nothing, so that a line never runs it.
zpty -w quorvex "PS1='' PS2='' RPS1=''; unsetopt beep; fpath=(${(q)folder} \$fpath)"
zpty -w quorvex 'autoload -Uz compinit && compinit -u -D; quorvex-cli() { : }'
# Tab completes, then leaves a mark that it is done: input typed ahead would cut the
# completion short.
zpty -w quorvex '__tab() { zle complete-word; : >$__out.done }; zle -N __tab; bindkey "^I" __tab'
zpty -w quorvex 'compadd() { local -a __m; local __d=; if [[ ${@[(I)-[OAD]*]} -eq 0 ]]; then builtin compadd -O __m "$@"; print -rl -- "M$^__m[@]" >> $__out; if (( ${@[(I)-d]} )); then __d=${@[${@[(i)-d]}+1]}; local -a __dd; __dd=("${(@P)__d}"); print -rl -- "D${^__dd[@]}" >> $__out; fi; fi; builtin compadd "$@"; }'
n=0
for line in "$@"; do
    (( n++ ))
    : >$work/$n
    zpty -w quorvex "__out=$work/$n"
    # The line, Tab, then the line emptied and a mark that the completion is done.
    zpty -wn quorvex "$line"$'\t'
    for _ in {1..100}; do
        [[ -e $work/$n.done ]] && break
        sleep 0.05
    done
    zpty -wn quorvex $'\C-e\C-u'
    zpty -w quorvex 'print MARK""DONE'
    zpty -r -t quorvex out '*MARKDONE*' || { sleep 0.2; zpty -r quorvex out '*MARKDONE*'; }
    print -r -- ${(j: :)${(ou)${(M)${(f)"$(<$work/$n)"}:#M*}#M}}
    for d in ${(u)${(M)${(f)"$(<$work/$n)"}:#D*}#D}; do
        print -r -- "  $d"
    done
done
