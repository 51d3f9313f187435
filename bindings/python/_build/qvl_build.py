"""The package's build backend (PEP 517 and PEP 660), with nothing but the standard library.

The package is Python over ctypes, so a wheel is a zip of the package directory and its
metadata, plus the compiled array loops of qvl.np: one C file (_build/qvl_np_loops.c, generated
from the function list), compiled here with the C compiler against qvl.h into a library that
the package loads with ctypes. Building it needs no setuptools, no wheel package, no Python
headers and no network, with any Python 3.9 or later: `pip install --no-build-isolation
./bindings/python` works with whichever python3 comes first, a Debian one or one of one's own (a
setuptools before 70.1 cannot make a wheel without the separate wheel package, which a Python
of one's own often lacks).

The compiler is $CC, else cc; qvl.h is the source tree's (include/), the copy in a source
distribution (_build/include/), else the compiler's own search (an installed library's header,
as in /usr/include or /usr/local/include). Where none compiles, the wheel is built without the
loops, says so, and qvl.np says at import what is missing; the rest of the package works.
"""

import base64
import hashlib
import io
import os
import pathlib
import re
import shlex
import subprocess
import sys
import sysconfig
import tarfile
import tempfile
import time
import zipfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
PACKAGE = "qvl"
NAME = "qvl"
SUMMARY = (
    "Python binding of QVL, bit-exact single-precision 3-D math (ctypes; numpy arrays optional)"
)
CLASSIFIERS = (
    "License :: OSI Approved :: MIT License",
    "Programming Language :: Python :: 3",
    "Topic :: Multimedia :: Graphics :: 3D Rendering",
    "Topic :: Scientific/Engineering :: Mathematics",
)
# The files of the source distribution besides the package (and qvl.h, below).
SDIST_FILES = ("pyproject.toml", "README.md", "_build/qvl_build.py", "_build/qvl_np_loops.c")
LOOPS_SOURCE = ROOT / "_build" / "qvl_np_loops.c"
# The file name the package loads the loops from (qvl/_np.py).
LOOPS_FILE = "qvl_np_loops.dll" if sys.platform in ("win32", "cygwin") else "qvl_np_loops.so"
# Only copies of bits happen in the loops, but they are held to the library's rules all the same:
# no contraction, no fast math (whose start-up code would set flush-to-zero in every process that
# loads them).
LOOPS_FLAGS = ("-std=c99", "-O2", "-fPIC", "-shared", "-fvisibility=hidden", "-ffp-contract=off",
               "-fno-fast-math")
# A fixed time for the archives' entries, so that a build of the same files gives the same
# bytes (the zip format cannot store times before 1980).
EPOCH = int(os.environ.get("SOURCE_DATE_EPOCH", 315532800))


def _version():
    text = (ROOT / PACKAGE / "__init__.py").read_text(encoding="utf-8")
    return re.search(r'^__version__ = "([^"]+)"', text, re.MULTILINE).group(1)


def _metadata():
    lines = [
        "Metadata-Version: 2.1",
        f"Name: {NAME}",
        f"Version: {_version()}",
        f"Summary: {SUMMARY}",
        "License: MIT",
        "Requires-Python: >=3.9",
    ]
    lines += [f"Classifier: {c}" for c in CLASSIFIERS]
    lines += [
        "Provides-Extra: numpy",
        'Requires-Dist: numpy; extra == "numpy"',
        "Description-Content-Type: text/markdown",
        "",
        (ROOT / "README.md").read_text(encoding="utf-8"),
    ]
    return "\n".join(lines)


def _package_files():
    """The package's files, in a fixed order, without caches and compiled loops."""
    for path in sorted((ROOT / PACKAGE).rglob("*")):
        if (path.is_file() and "__pycache__" not in path.parts
                and path.suffix not in (".pyc", ".so", ".dll", ".dylib")):
            yield path.relative_to(ROOT).as_posix(), path.read_bytes()


def _include_directories():
    """Where qvl.h is looked for before the compiler's own search."""
    tree = _source_tree()
    found = [tree / "include"] if tree is not None else []
    found.append(ROOT / "_build" / "include")
    return [d for d in found if (d / "qvl.h").is_file()]


def _compile_loops():
    """The compiled loops' bytes, or None (with the reason on standard error)."""
    compiler = shlex.split(os.environ.get("CC") or "cc")
    with tempfile.TemporaryDirectory() as scratch:
        target = pathlib.Path(scratch) / LOOPS_FILE
        command = compiler + list(LOOPS_FLAGS)
        command += [f"-I{d}" for d in _include_directories()]
        command += [str(LOOPS_SOURCE), "-o", str(target)]
        try:
            result = subprocess.run(command, capture_output=True, text=True)
        except OSError as error:
            result = None
            reason = f"{compiler[0]}: {error}"
        if result is not None and result.returncode == 0:
            return target.read_bytes()
        if result is not None:
            reason = (result.stderr or result.stdout).strip().splitlines()[-1:] or ["failed"]
            reason = reason[0]
    print(
        f"qvl_build: the array loops of qvl.np were not compiled ({reason}); the package is "
        "built without them (needs a C compiler, $CC or cc, and qvl.h)",
        file=sys.stderr,
    )
    return None


def _platform_tag():
    return re.sub(r"[^A-Za-z0-9]", "_", sysconfig.get_platform())


class _Wheel:
    """A wheel being written: its entries, and the RECORD of their hashes last."""

    def __init__(self, directory, tag="py3-none-any", purelib=True):
        self.dist_info = f"{NAME}-{_version()}.dist-info"
        self.name = f"{NAME}-{_version()}-{tag}.whl"
        self.tag = tag
        self.purelib = purelib
        self.path = pathlib.Path(directory) / self.name
        self.records = []
        self.zip = zipfile.ZipFile(self.path, "w", compression=zipfile.ZIP_DEFLATED)

    def add(self, name, data):
        if isinstance(data, str):
            data = data.encode("utf-8")
        info = zipfile.ZipInfo(name, date_time=time.gmtime(EPOCH)[:6])
        info.external_attr = 0o644 << 16
        info.compress_type = zipfile.ZIP_DEFLATED
        self.zip.writestr(info, data)
        digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=")
        self.records.append(f"{name},sha256={digest.decode()},{len(data)}")

    def close(self):
        self.add(f"{self.dist_info}/METADATA", _metadata())
        self.add(
            f"{self.dist_info}/WHEEL",
            "Wheel-Version: 1.0\nGenerator: qvl_build\n"
            f"Root-Is-Purelib: {'true' if self.purelib else 'false'}\n"
            f"Tag: {self.tag}\n",
        )
        self.add(f"{self.dist_info}/top_level.txt", f"{PACKAGE}\n")
        record = f"{self.dist_info}/RECORD"
        self.records.append(f"{record},,")
        info = zipfile.ZipInfo(record, date_time=time.gmtime(EPOCH)[:6])
        info.external_attr = 0o644 << 16
        self.zip.writestr(info, "\n".join(self.records) + "\n")
        self.zip.close()
        return self.name


def get_requires_for_build_wheel(config_settings=None):
    return []


def get_requires_for_build_sdist(config_settings=None):
    return []


def get_requires_for_build_editable(config_settings=None):
    return []


def prepare_metadata_for_build_wheel(metadata_directory, config_settings=None):
    dist_info = pathlib.Path(metadata_directory) / f"{NAME}-{_version()}.dist-info"
    dist_info.mkdir(parents=True, exist_ok=True)
    (dist_info / "METADATA").write_text(_metadata(), encoding="utf-8")
    return dist_info.name


prepare_metadata_for_build_editable = prepare_metadata_for_build_wheel


def _source_tree():
    """The QVL source tree the package is built from, or None (as from a source distribution)."""
    tree = ROOT.parent.parent
    if ROOT.parent.name == "bindings" and (tree / "src" / "qvl-functions.def").is_file():
        return tree
    return None


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    loops = _compile_loops()
    if loops is None:
        wheel = _Wheel(wheel_directory)
    else:  # a compiled library, for this platform, which any Python 3 loads with ctypes
        wheel = _Wheel(wheel_directory, f"py3-none-{_platform_tag()}", purelib=False)
        wheel.add(f"{PACKAGE}/{LOOPS_FILE}", loops)
    for name, data in _package_files():
        wheel.add(name, data)
    # Built from a checkout, the installed package also looks for the library in that tree's
    # build directories, as the package does when it is imported from the tree itself: so the
    # quick start (the release preset, then pip install) needs no QVL_LIBRARY.
    tree = _source_tree()
    if tree is not None:
        wheel.add(
            f"{PACKAGE}/_origin.py",
            '"""Written by the build: the QVL source tree this package was built from."""\n\n'
            f"SOURCE_TREE = {str(tree)!r}\n",
        )
    return wheel.close()


def build_editable(wheel_directory, config_settings=None, metadata_directory=None):
    """A wheel whose .pth file puts this directory on the path: the sources are used in place."""
    wheel = _Wheel(wheel_directory)
    wheel.add(f"__editable__.{NAME}.pth", f"{ROOT}\n")
    return wheel.close()


def build_sdist(sdist_directory, config_settings=None):
    base = f"{NAME}-{_version()}"
    name = f"{base}.tar.gz"
    files = [(f, (ROOT / f).read_bytes()) for f in SDIST_FILES]
    files += list(_package_files())
    # The header the loops are compiled against, so that the source distribution builds them
    # where no QVL is installed.
    tree = _source_tree()
    if tree is not None:
        files.append(("_build/include/qvl.h", (tree / "include" / "qvl.h").read_bytes()))
    files.append(("PKG-INFO", _metadata().encode("utf-8")))
    with tarfile.open(pathlib.Path(sdist_directory) / name, "w:gz", format=tarfile.PAX_FORMAT) as tar:
        for relative, data in files:
            info = tarfile.TarInfo(f"{base}/{relative}")
            info.size, info.mtime, info.mode = len(data), EPOCH, 0o644
            tar.addfile(info, io.BytesIO(data))
    return name
