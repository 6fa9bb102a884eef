# Prints, for each command line read from standard input, the words fish offers at its end:
# sorted, on one line.
#   fish fish-candidates.fish SCRIPT|PREFIX < lines
# SCRIPT is sourced; with an install PREFIX instead (on XDG_DATA_DIRS), fish finds the script
# where it looks.
test -f $argv[1]; and source $argv[1]
while read -l line
    set -l words (complete -C"$line" | string replace -r '\t.*' '' | LC_ALL=C sort)
    echo "$words"
end
