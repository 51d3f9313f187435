"""The package's build backend (PEP 517 and PEP 660), with nothing but the standard library.

The package is Python over ctypes, so a wheel is a zip of the package directory and its
metadata, plus the shared libraries that the package loads with ctypes (no Python headers, no
numpy headers, nothing to download; no setuptools and no wheel package, so any Python 3.9 or
later builds it, with or without build isolation):

- built from a QVL checkout, the wheel carries the library and the array library that qvl.np
  calls: CMake builds both, with the built-in math (the same bits on every platform), in a
  scratch directory, with the project's own flags; the wheel is tagged for this platform and
  stands alone;
- where that cannot be done (no CMake or C++ compiler), and from a source distribution (which has
  no library sources), the package alone, for any platform: it loads the libraries of the
  checkout's build or the installed ones.

A checkout whose libraries cannot be built is said in a warning line on standard error, and,
since pip shows a backend's output only with -v, also on the standard error of the front end
that runs this backend (pip), where that is a terminal or a pipe. Nothing else needs a compiler.
"""

import base64
import hashlib
import io
import os
import pathlib
import re
import shutil
import stat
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
SDIST_FILES = ("pyproject.toml", "README.md", "_build/qvl_build.py")
# The libraries' file names that the package loads from its own directory (qvl/_library.py):
# libqvl and the array library, which finds it beside itself.
if sys.platform == "darwin":
    LIBRARY_FILES = ("libqvl.1.dylib", "libqvl-array.1.dylib")
elif sys.platform in ("win32", "cygwin"):
    LIBRARY_FILES = ("qvl.dll", "libqvl-array.dll")
else:
    LIBRARY_FILES = ("libqvl.so.1", "libqvl-array.so.1")
# Their CMake targets.
TARGETS = ("qvl", "qvl_array")
# The libraries' build for the wheel: the release build with the built-in math, nothing else;
# the libraries' run path is their own directory ($ORIGIN, where the wheel puts libqvl beside the
# array library) rather than the scratch build directory's.
CMAKE_OPTIONS = ("-DCMAKE_BUILD_TYPE=Release", "-DQVL_BUILTIN_MATH=ON", "-DQVL_BUILD_TESTS=OFF",
                 "-DQVL_BUILD_EXAMPLES=OFF", "-DQVL_BUILD_BENCH=OFF", "-DQVL_BUILD_DOCS=OFF",
                 "-DQVL_BUILD_JS=OFF", "-DCMAKE_BUILD_WITH_INSTALL_RPATH=ON",
                 "-DCMAKE_INSTALL_RPATH=$ORIGIN")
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
    """The package's files, in a fixed order, without caches and libraries."""
    for path in sorted((ROOT / PACKAGE).rglob("*")):
        if (path.is_file() and "__pycache__" not in path.parts
                and path.suffix not in (".pyc", ".so", ".dll", ".dylib")):
            yield path.relative_to(ROOT).as_posix(), path.read_bytes()


def warn(text):
    """One warning line, on standard error and on the front end's (pip shows a backend's own
    output only with -v): there only where that is a terminal or a pipe, which a write of ours
    cannot disturb (a file would be written at another offset than the front end's)."""
    line = f"WARNING: qvl: {text}\n"
    sys.stderr.write(line)
    sys.stderr.flush()
    front_end = f"/proc/{os.getppid()}/fd/2"
    try:
        mode = os.stat(front_end).st_mode
        if stat.S_ISFIFO(mode) or stat.S_ISCHR(mode) or stat.S_ISSOCK(mode):
            if os.path.realpath(front_end) != os.path.realpath("/proc/self/fd/2"):
                with open(front_end, "w") as stream:
                    stream.write(line)
    except OSError:
        pass


def _reason(result, program):
    """The line that says why a command failed."""
    if isinstance(result, OSError):
        return f"{program}: {result.strerror or result}"
    lines = [line.strip() for line in (result.stderr + result.stdout).splitlines() if line.strip()]
    for index, line in enumerate(lines):
        if line.startswith("CMake Error") and index + 1 < len(lines):
            return lines[index + 1]  # the message, below the place it comes from
        if "error" in line.lower() and not line.startswith("--"):
            return line
    return lines[-1] if lines else f"{program} failed"


def _run(command, **options):
    """The completed process, or the OSError that kept it from starting."""
    try:
        return subprocess.run(command, capture_output=True, text=True, **options)
    except OSError as error:
        return error


def _build_with_cmake(tree):
    """{file name: bytes} of the libraries (LIBRARY_FILES), built by the project's CMake build
    with the built-in math in a scratch directory, or None (with a warning)."""
    cmake = os.environ.get("CMAKE") or shutil.which("cmake")
    if not cmake:
        warn("the wheel does not carry the QVL libraries: CMake is not found (Debian: cmake); "
             "the package loads the libraries of the checkout's build, or the installed ones")
        return None
    with tempfile.TemporaryDirectory() as scratch:
        command = [cmake, "-S", str(tree), "-B", scratch] + list(CMAKE_OPTIONS)
        if shutil.which("ninja"):
            command += ["-G", "Ninja"]
        result = _run(command)
        if not isinstance(result, OSError) and result.returncode == 0:
            result = _run([cmake, "--build", scratch, "--target"] + list(TARGETS))
        if isinstance(result, OSError) or result.returncode != 0:
            warn("the wheel does not carry the QVL libraries: their build failed ("
                 + _reason(result, "cmake") + "); the package loads the libraries of the "
                 "checkout's build, or the installed ones")
            return None
        return {name: (pathlib.Path(scratch) / name).resolve().read_bytes()
                for name in LIBRARY_FILES}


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

    def add(self, name, data, executable=False):
        if isinstance(data, str):
            data = data.encode("utf-8")
        info = zipfile.ZipInfo(name, date_time=time.gmtime(EPOCH)[:6])
        info.external_attr = (0o755 if executable else 0o644) << 16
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
    tree = _source_tree()
    built = _build_with_cmake(tree) if tree is not None else None
    if built is not None:  # the libraries, for this platform, which any Python 3 loads
        wheel = _Wheel(wheel_directory, f"py3-none-{_platform_tag()}", purelib=False)
        for name, data in built.items():
            wheel.add(f"{PACKAGE}/{name}", data, executable=True)
    else:
        wheel = _Wheel(wheel_directory)
    for name, data in _package_files():
        wheel.add(name, data)
    # Built from a checkout without its own libraries, the installed package also looks for them
    # in that tree's build directories, as the package does when it is imported from the tree
    # itself.
    if tree is not None and built is None:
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
    files.append(("PKG-INFO", _metadata().encode("utf-8")))
    with tarfile.open(pathlib.Path(sdist_directory) / name, "w:gz", format=tarfile.PAX_FORMAT) as tar:
        for relative, data in files:
            info = tarfile.TarInfo(f"{base}/{relative}")
            info.size, info.mtime, info.mode = len(data), EPOCH, 0o644
            tar.addfile(info, io.BytesIO(data))
    return name
