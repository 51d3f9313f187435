"""The peer table against the list: every function has its row in tests/peers/peers.cpp (an
Agree(QVL(QVL_Name), ...) entry, GLM's and cglm's equivalents) or is tagged /* nopeer */, never
both and never twice. Checked here, where it runs on every build, since the peer tests build
only where GLM and cglm are installed; nothing is written."""

import re

from .functions import CHECKLIST, LIST, Failure, read, read_list

PEERS = "tests/peers/peers.cpp"
ROW = re.compile(r"\bQVL\((QVL_\w+)\)")


def check_peer_rows(functions, source):
    rows = ROW.findall(source)
    listed = {f.name for f in functions}
    problems = []
    for name in sorted(set(rows)):
        if rows.count(name) > 1:
            problems.append(f"{name} has {rows.count(name)} rows in {PEERS}: keep one")
        if name not in listed:
            problems.append(f"{PEERS} has a row for {name}, which {LIST} does not list")
    for f in functions:
        tagged = "nopeer" in f.tags
        if f.name in rows and tagged:
            problems.append(f"{f.name} has a row in {PEERS} but its line in {LIST} is tagged "
                            "/* nopeer */: drop the tag")
        elif f.name not in rows and not tagged:
            problems.append(f"{f.name} has no row in the peer table {PEERS}: add its GLM and cglm "
                            f"equivalents there, or tag its line in {LIST} /* nopeer */ where "
                            f"neither has one ({CHECKLIST})")
    if problems:
        raise Failure("\n".join(problems))


def outputs(root):
    functions, _ = read_list(root / LIST)
    check_peer_rows(functions, read(root, PEERS))
    return {}
