"""Which library the package loads, and what it says when it cannot."""

import os
import pathlib
import subprocess
import sys

import pytest

import qvl
from qvl import _library

PACKAGE_ROOT = pathlib.Path(__file__).resolve().parent.parent


def run_import(library):
    """import qvl in a fresh interpreter with QVL_LIBRARY set to library."""
    environment = dict(os.environ, QVL_LIBRARY=library, PYTHONPATH=str(PACKAGE_ROOT))
    return subprocess.run([sys.executable, "-c", "import qvl; print(qvl.library_path)"],
                          env=environment, capture_output=True, text=True)


@pytest.mark.skipif(not os.environ.get("QVL_LIBRARY"), reason="QVL_LIBRARY is not set")
def test_the_environment_variable_names_the_library():
    assert qvl.library_path == os.environ["QVL_LIBRARY"]


def test_search_order():
    assert _library.candidates({"QVL_LIBRARY": "/somewhere/libqvl.so.1"}) == [
        "/somewhere/libqvl.so.1"]
    found = _library.candidates({})
    assert len(found) == len(set(found))
    assert _library.FILE_NAMES[0] in found
    local = [p for p in found if p.startswith(str(pathlib.Path("~/.local").expanduser()))]
    assert local and found.index(local[0]) > found.index(_library.FILE_NAMES[0])
    # Imported from the source tree, its build directories come first, release before test.
    source = PACKAGE_ROOT.parent.parent
    assert found[0] == str(source / "build" / "release" / _library.FILE_NAMES[0])
    assert found[len(_library.FILE_NAMES)] == str(source / "build" / "test" /
                                                 _library.FILE_NAMES[0])


def test_a_missing_library_is_an_import_error_that_says_what_was_tried():
    result = run_import("/nonexistent/libqvl.so.1")
    assert result.returncode != 0
    assert "ImportError" in result.stderr and "/nonexistent/libqvl.so.1" in result.stderr
    assert "QVL_LIBRARY" in result.stderr
    # The next command, not only the places tried.
    assert "build it: `cmake --workflow --preset release`" in result.stderr
    assert "or set `QVL_LIBRARY`" in result.stderr


@pytest.mark.skipif(sys.platform != "linux", reason="names the C library by its Linux name")
def test_another_library_is_refused():
    result = run_import("libm.so.6")
    assert result.returncode != 0
    assert "has no function QVL_SinF" in result.stderr


@pytest.mark.skipif(not os.environ.get("QVL_VERSION"), reason="QVL_VERSION is not set")
def test_version_is_the_library_version():
    assert qvl.__version__ == os.environ["QVL_VERSION"]
