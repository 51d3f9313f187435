"""Which library the package loads, and what it says when it cannot."""

import os
import pathlib
import shutil
import subprocess
import sys

import pytest

import qvl
from qvl import _library

PACKAGE_ROOT = pathlib.Path(__file__).resolve().parent.parent


def run_import(library, code="import qvl; print(qvl.library_path)", **variables):
    """code in a fresh interpreter with QVL_LIBRARY set to library."""
    environment = dict(os.environ, QVL_LIBRARY=library, PYTHONPATH=str(PACKAGE_ROOT), **variables)
    return subprocess.run([sys.executable, "-c", code], env=environment, capture_output=True,
                          text=True)


def have_numpy():
    return subprocess.run([sys.executable, "-c", "import numpy"]).returncode == 0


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


def test_the_array_library_is_looked_for_beside_the_library_first():
    variable = {"QVL_ARRAY_LIBRARY": "/somewhere/libqvl-array.so.1"}
    assert _library.array_candidates(variable, "/elsewhere") == ["/somewhere/libqvl-array.so.1"]
    found = _library.array_candidates({}, "/elsewhere")
    names = _library.ARRAY_FILE_NAMES
    assert found[: len(names)] == [str(pathlib.Path("/elsewhere") / name) for name in names]
    # Then libqvl's places under the array library's names.
    source = PACKAGE_ROOT.parent.parent
    assert found[len(names)] == str(source / "build" / "release" / names[0])
    assert names[0] in found and len(found) == len(set(found))
    assert not any(pathlib.Path(p).name in _library.FILE_NAMES for p in found)
    # The directory of the libqvl loaded, by its path or (loaded by name) the loader's file.
    assert pathlib.Path(_library.library_directory(), pathlib.Path(qvl.library_path).name
                        ).resolve() == pathlib.Path(qvl.library_path).resolve()


@pytest.mark.skipif(not os.environ.get("QVL_LIBRARY"), reason="QVL_LIBRARY is not set")
def test_without_the_array_library_only_qvl_np_fails():
    if not have_numpy():
        pytest.skip("numpy is not installed")
    code = ("import qvl\nprint(qvl.to_radians(180.0))\ntry:\n    import qvl.np\n"
            "except ImportError as error:\n    print(error)")
    result = run_import(os.environ["QVL_LIBRARY"], code,
                        QVL_ARRAY_LIBRARY="/nonexistent/libqvl-array.so.1")
    assert result.returncode == 0, result.stderr
    value, message = result.stdout.split("\n", 1)
    assert value == str(qvl.to_radians(180.0))
    assert message.startswith("qvl.np: cannot load QVL's array library"), message
    assert "/nonexistent/libqvl-array.so.1: no such file" in message
    assert "`cmake --workflow --preset release`" in message and "QVL_ARRAY_LIBRARY" in message


@pytest.mark.skipif(not sys.platform.startswith("linux"), reason="reads /proc/self/maps")
@pytest.mark.skipif(not os.environ.get("QVL_LIBRARY"), reason="QVL_LIBRARY is not set")
def test_the_array_library_calls_the_library_that_qvl_loaded(tmp_path):
    # libqvl copied elsewhere, the array library taken from the build: its calls still reach
    # the copy, the only libqvl in the process.
    if not have_numpy():
        pytest.skip("numpy is not installed")
    build = pathlib.Path(os.environ["QVL_LIBRARY"]).parent
    copy = tmp_path / _library.FILE_NAMES[0]
    shutil.copy(os.environ["QVL_LIBRARY"], copy)
    code = ("import qvl, qvl.np\nprint(qvl.np.array_library_path)\n"
            "print(qvl.np.sin_f([0.5]).tobytes() == bytes(qvl.raw.QVL_SinF(0.5)))\n"
            "print(sorted({l.split()[-1] for l in open('/proc/self/maps') if 'libqvl.so' in l}))")
    array = build / _library.ARRAY_FILE_NAMES[0]
    result = run_import(str(copy), code, QVL_ARRAY_LIBRARY=str(array))
    assert result.returncode == 0, result.stderr
    assert result.stdout.splitlines() == [str(array), "True", str([str(copy)])]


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
