# Prints, for each command line read from standard input, the words bash would complete it to
# at its end once SCRIPT is loaded, bash-completion included: sorted, on one line. Bash asks a
# completion function as readline sees the line; this sets the same variables and arguments.
#   bash bash-candidates.bash SCRIPT < lines
source /usr/share/bash-completion/bash_completion
source "$1"
function=$(complete -p korvel | sed -E 's/.* -F ([^ ]+) .*/\1/')

# Readline's words: split at blanks and at COMP_WORDBREAKS, a run of break characters being a
# word of its own.
split_words() {
  local line=$1 word="" kind="" c
  COMP_WORDS=()
  for ((i = 0; i < ${#line}; i++)); do
    c=${line:i:1}
    if [[ $c == [[:space:]] ]]; then
      [[ -n $word ]] && COMP_WORDS+=("$word")
      word="" kind=""
    elif [[ $COMP_WORDBREAKS == *"$c"* ]]; then
      [[ $kind == text ]] && COMP_WORDS+=("$word") && word=""
      word+=$c kind=break
    else
      [[ $kind == break ]] && COMP_WORDS+=("$word") && word=""
      word+=$c kind=text
    fi
  done
  COMP_WORDS+=("$word")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
}

while IFS= read -r line; do
  split_words "$line"
  # The text readline replaces: what follows the last blank or break character.
  current=${line##*[[:space:]$COMP_WORDBREAKS]}
  COMP_LINE=$line COMP_POINT=${#line} COMPREPLY=()
  "$function" korvel "$current" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  # Each completed word as it then stands on the line.
  start=${line%"$current"}
  start=${start##*[[:space:]]}
  printf '%s\n' "${COMPREPLY[@]/#/$start}" | LC_ALL=C sort | paste -sd ' '
done
