# Shared pieces of the fixture scripts: each script writes its scenarios'
# fixture drives and expected sheets beside itself, UTF-8 text here saved in
# code page 932 (iconv) with CR LF line ends.
import os
import shutil
import subprocess

HERE = [os.getcwd()]  # the folder of the calling script (set by init)


def init(script_file):
    HERE[0] = os.path.dirname(os.path.abspath(script_file))


SITE = ["LAUNCHER 現場B", "Ｔ－１２", "1.50", "2.30"]


def put(rel, lines):
    """Writes the lines (UTF-8) to HERE/rel in code page 932 with CR LF."""
    path = os.path.join(HERE[0], rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = "".join(line + "\r\n" for line in lines)
    data = subprocess.run(["iconv", "-f", "UTF-8", "-t", "CP932"], input=text.encode("utf-8"),
                          capture_output=True, check=True).stdout
    with open(path, "wb") as f:
        f.write(data)


def damaged(lines, left_out=(), twice=(), swapped=()):
    """A sheet damaged after it was written: the lines numbered (from 1) in
    left_out are gone, those in twice are written twice in a row, those in
    swapped change places with the line after them."""
    lines = list(lines)
    for number in swapped:
        lines[number - 1], lines[number] = lines[number], lines[number - 1]
    out = []
    for number, line in enumerate(lines, 1):
        if number in left_out:
            continue
        out.append(line)
        if number in twice:
            out.append(line)
    return out


def el(name, control):
    return ("<%s>%%s</%s>" % (name, name), control)


def tag(text):
    return (text, None)


def esc(value):
    return value.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def render(templates, values):
    return [t.replace("%s", esc(values.get(c, ""))) if c else t for t, c in templates]


def work(fixture, edition):
    """The work folder of a fixture drive C (the default base folder)."""
    return "fixtures/%s/c/Brenhol/Vemtra%d/A%d" % (fixture, edition, edition)


def reset():
    for d in ("fixtures", "expected"):
        shutil.rmtree(os.path.join(HERE[0], d), ignore_errors=True)


def blocked(edition, program):
    """A drive whose sheet cannot be written: a folder stands in its place."""
    put(work("blocked", edition) + "/VeskSiti.tmp", SITE)
    put(work("blocked", edition) + "/%s.tmp/README" % program, ["A folder in place of the sheet."])
