# Prints, for each command line read from standard input, the words fish offers at its end once
# SCRIPT is loaded: sorted, on one line.
#   fish fish-candidates.fish SCRIPT < lines
source $argv[1]
while read -l line
    set -l words (complete -C"$line" | string replace -r '\t.*' '' | LC_ALL=C sort)
    echo "$words"
end
