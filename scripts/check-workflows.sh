#!/usr/bin/env bash
# The GitHub workflows, which cannot run here: yamllint on each file, and shellcheck on each
# step's script as bash runs it there (-eo pipefail), with every ${{ expression }} read as a
# plain word; an expression in a script may name only the workflow's own matrix. Fails, naming
# the workflow and the step, on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
workflows=(.github/workflows/*.yml)

yamllint --strict "${workflows[@]}"

scripts=$(mktemp -d)
trap 'rm -rf "$scripts"' EXIT
# Debian's python3, which has the YAML module that yamllint itself depends on.
/usr/bin/python3 - "$scripts" "${workflows[@]}" <<'PYTHON'
import pathlib, re, sys, yaml

out = pathlib.Path(sys.argv[1])
failed = False
for workflow in sys.argv[2:]:
    document = yaml.safe_load(open(workflow))
    shell = document.get("defaults", {}).get("run", {}).get("shell", "bash")
    for job_name, job in document["jobs"].items():
        job_shell = job.get("defaults", {}).get("run", {}).get("shell", shell)
        for number, step in enumerate(job.get("steps", []), 1):
            if "run" not in step:
                continue
            if step.get("shell", job_shell) != "bash":
                sys.exit(f"{workflow}: {job_name} step {number}: only bash steps are checked")
            name = f"{pathlib.Path(workflow).stem}.{job_name}.{number:02d}"
            # An expression is pasted into the script before bash reads it: only the workflow's
            # own matrix values may be; anything else comes in through the environment.
            for expression in re.findall(r"\$\{\{(.*?)\}\}", step["run"]):
                if not expression.strip().startswith("matrix."):
                    print(f"{workflow}: {job_name} step {number} ({step.get('name', '')}): "
                          f"${{{{{expression}}}}} in a script; pass it through env: instead")
                    failed = True
            script = re.sub(r"\$\{\{.*?\}\}", "GITHUB_EXPRESSION", step["run"])
            header = f"#!/usr/bin/env bash\n# {workflow}: {step.get('name', step['run'][:40])}\nset -eo pipefail\n"
            (out / f"{name}.sh").write_text(header + script)
sys.exit(1 if failed else 0)
PYTHON
# SC2012 (ls in a pipeline) is left out: the workflows list Xcode's folders, whose names are known.
status=0
for script in "$scripts"/*.sh; do
  shellcheck --shell=bash --exclude=SC2012 "$script" || status=1
done
[ "$status" -eq 0 ] && echo "check-workflows: ${workflows[*]} pass yamllint and shellcheck"
exit "$status"
