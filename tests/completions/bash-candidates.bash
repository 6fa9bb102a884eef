# Prints, for each command line read from standard input, the words bash would complete it to
# at its end, bash-completion loaded: sorted, on one line. Bash asks a completion function as
# readline sees the line; this sets the same variables and arguments.
#   bash bash-candidates.bash SCRIPT|PREFIX < lines
# SCRIPT is sourced; with an install PREFIX instead (on XDG_DATA_DIRS), bash-completion finds the
# script where it looks when korvel's line is first completed.
source /usr/share/bash-completion/bash_completion
[[ -f $1 ]] && source "$1"

# The function `complete` names for korvel, or the default one, which can load korvel's.
completion_function() {
  complete -p "$@" 2>/dev/null | sed -E 's/.* -F ([^ ]+) .*/\1/'
}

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
  function=$(completion_function korvel)
  if [[ -z $function ]]; then
    # As bash does: the default function's status 124 says to look again.
    "$(completion_function -D)" korvel "$current" "${COMP_WORDS[COMP_CWORD - 1]}"
    function=$(completion_function korvel)
  fi
  "$function" korvel "$current" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  # Each completed word as it then stands on the line.
  start=${line%"$current"}
  start=${start##*[[:space:]]}
  printf '%s\n' "${COMPREPLY[@]/#/$start}" | LC_ALL=C sort | paste -sd ' '
done
