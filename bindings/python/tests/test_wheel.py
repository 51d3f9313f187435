"""The wheel that stands alone: built from a copy of the checkout (the library with the built-in
math and the array library that qvl.np calls inside, tagged for this platform), that copy removed, installed offline
into a new virtual environment where nothing else of QVL can be reached, the golden corpus of the
built-in math replayed through the installed package, per record and as arrays: zero
differences."""

import os
import pathlib
import shutil
import subprocess
import sys
import sysconfig
import zipfile

import pytest

PACKAGE_ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE_ROOT = PACKAGE_ROOT.parent.parent
CORPUS = SOURCE_ROOT / "tests" / "conformance" / "corpus-builtin-math.bin"
# The tests that replay the corpus, run against the installed package.
REPLAY_TESTS = ("conftest.py", "test_corpus.py", "test_np.py", "test_functions.py")
CHECK = """
import pathlib, sys
import qvl
package = pathlib.Path(qvl.__file__).parent
assert package.is_relative_to(pathlib.Path(sys.prefix).resolve()), package
assert pathlib.Path(qvl.library_path).parent == package, qvl.library_path
try:
    import numpy
except ImportError:
    print("no numpy")
else:
    import qvl.np
    assert pathlib.Path(qvl.np.array_library_path).parent == package, qvl.np.array_library_path
    print(qvl.np.sin_f(numpy.float32([0.5])).view(numpy.uint32).tolist())
"""


def isolated_environment():
    """The environment without any way to the checkout's build or an installed library."""
    return {k: v for k, v in os.environ.items()
            if k not in ("PYTHONPATH", "QVL_LIBRARY", "LD_LIBRARY_PATH", "QVL_CORPUS",
                         "QVL_PLATFORM_MATH")}


@pytest.fixture(scope="module")
def installed(tmp_path_factory):
    for module, package in (("ensurepip", "python3-venv"), ("pip", "python3-pip")):
        if subprocess.run([sys.executable, "-c", f"import {module}"]).returncode != 0:
            pytest.skip(f"the wheel test needs {module} in {sys.executable} (Debian: {package})")
    if not CORPUS.is_file() or not (SOURCE_ROOT / "src" / "qvl-functions.def").is_file():
        pytest.skip("the wheel test needs the QVL checkout")
    root = tmp_path_factory.mktemp("wheel")
    tree = root / "tree"
    shutil.copytree(SOURCE_ROOT, tree, symlinks=True, ignore=shutil.ignore_patterns(
        ".git", "build", "node_modules", ".venv", "__pycache__"))
    environment = dict(isolated_environment(), PIP_DISABLE_PIP_VERSION_CHECK="1")
    result = subprocess.run(
        [sys.executable, "-m", "pip", "wheel", "--no-index", "--no-deps", "-w", str(root / "dist"),
         str(tree / "bindings" / "python")], env=environment, capture_output=True, text=True)
    assert result.returncode == 0, result.stdout + result.stderr
    assert "WARNING" not in result.stdout + result.stderr, result.stdout + result.stderr
    shutil.rmtree(tree)  # nothing of the tree it was built from remains
    wheel, = (root / "dist").glob("qvl-*.whl")
    subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", str(root / "venv")],
                   check=True)
    python = root / "venv" / "bin" / "python"
    result = subprocess.run([str(python), "-m", "pip", "install", "--no-index", "--no-deps",
                             str(wheel)], env=environment, capture_output=True, text=True)
    assert result.returncode == 0, result.stdout + result.stderr
    tests = root / "tests"
    tests.mkdir()
    for name in REPLAY_TESTS:
        shutil.copy(PACKAGE_ROOT / "tests" / name, tests)
    shutil.copy(CORPUS, root)
    return root, wheel, python


def test_the_wheel_carries_the_library_and_the_array_library(installed):
    root, wheel, python = installed
    platform = sysconfig.get_platform().replace("-", "_").replace(".", "_")
    assert wheel.name.endswith(f"-py3-none-{platform}.whl")
    names = zipfile.ZipFile(wheel).namelist()
    assert "qvl/libqvl.so.1" in names and "qvl/libqvl-array.so.1" in names
    assert "qvl/_origin.py" not in names  # it names no tree of the machine it was built on
    result = subprocess.run([str(python), "-c", CHECK], env=isolated_environment(), cwd=root,
                            capture_output=True, text=True)
    assert result.returncode == 0, result.stderr
    assert result.stdout in ("no numpy\n", "[1056274244]\n")  # sin(0.5) correctly rounded


def test_the_installed_wheel_replays_the_corpus(installed):
    root, wheel, python = installed
    environment = dict(isolated_environment(), QVL_CORPUS=str(root / CORPUS.name),
                       QVL_PLATFORM_MATH="0", PYTHONDONTWRITEBYTECODE="1")
    result = subprocess.run(
        [str(python), "-m", "pytest", "-q", "-s", "-p", "no:cacheprovider", "-k", "corpus",
         "--rootdir", str(root), str(root / "tests" / "test_corpus.py"),
         str(root / "tests" / "test_np.py")],
        env=environment, cwd=root, capture_output=True, text=True)
    assert result.returncode == 0, result.stdout + result.stderr
    # Per record (the Python and the raw functions), and as arrays where numpy is there.
    replays = result.stdout.count(" 0 library differences")
    assert replays in (2, 4) and "failed" not in result.stdout, result.stdout
