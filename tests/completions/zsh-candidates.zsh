# Prints, for each command line read from standard input, the words zsh's completion offers at
# its end: sorted, on one line. Completion runs only inside the line editor, so an interactive
# zsh on a pseudo-terminal gets each line typed with a tab after it; every word added to the
# completion list is recorded on the way.
#   zsh -f zsh-candidates.zsh SCRIPT|PREFIX < lines
# SCRIPT is sourced; with an install PREFIX instead, compinit finds the script on the fpath.
zmodload zsh/zpty
load=${1:A}
work=$(mktemp -d)
trap 'zpty -d shell 2>/dev/null; rm -rf $work' EXIT

cat >$work/setup.zsh <<SETUP
PS1='(ready)' RPS1=''
# One tab completes without listing or a menu, so the next keys reach the line editor.
unsetopt auto_list list_ambiguous auto_menu beep
[[ -d ${(q)load} ]] && fpath=(${(q)load}/share/zsh/site-functions \$fpath)
autoload -Uz compinit && compinit -u -d $work/zcompdump
[[ -f ${(q)load} ]] && source ${(q)load}
# Records the words each call adds. Calls that only filter words (-O, -A, -D) add none.
compadd() {
    if (( \${@[(I)-[OAD]*]} )); then
        builtin compadd "\$@"
        return
    fi
    local -a added
    builtin compadd -O added "\$@"
    (( \$#added )) && print -rl -- \$added >>$work/words
    builtin compadd "\$@"
}
SETUP

# Waits for a command's output, which the typed text cannot contain, and then for the prompt: keys
# typed before the line editor takes the terminal again can be lost.
n=0
settle() {
    n=$((n + 1))
    zpty -w shell "print -r -- \$((1000 + $n))done"
    zpty -r shell output "*$((1000 + n))done*(ready)"
}

zpty shell "TERM=xterm zsh -f -i"
zpty -w shell "source $work/setup.zsh"
settle
while IFS= read -r line; do
    : >$work/words
    zpty -w -n shell "$line"$'\t'$'\C-u'
    settle
    print -r -- ${(j: :)${(ou)${(f)"$(<$work/words)"}}}
done
