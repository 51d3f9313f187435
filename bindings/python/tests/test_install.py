"""pip installs the package offline (with pip's own build isolation: the backend needs nothing
from an index) into a virtual environment that sees the system's packages (the documented way),
with the Python of the tests and with the first python3 on PATH; the installed package finds the
library by QVL_LIBRARY and as an installed library through the dynamic loader, and, installed
from the checkout, carries its own. qvl.np works where numpy is there, through the array library
beside the library loaded, and says in one line that numpy is missing where it is not. Nothing
of it needs a C compiler."""

import os
import pathlib
import shutil
import subprocess
import sys

import pytest

PACKAGE_ROOT = pathlib.Path(__file__).resolve().parent.parent
CHECK = """
import pathlib, sys
import qvl
assert pathlib.Path(qvl.__file__).resolve().is_relative_to(pathlib.Path(sys.prefix).resolve())
print(qvl.__version__, qvl.library_path, qvl.Vec3(1, 2, 3) + qvl.Vec3(1, 1, 1))
"""


def interpreters():
    """The Python running the tests and the first python3 on PATH, where that is another (a
    Python of one's own, without Debian's setuptools and wheel, must install the package too)."""
    found = {pathlib.Path(sys.executable).resolve(): sys.executable}
    first = shutil.which("python3")
    if first:
        real = subprocess.run([first, "-c", "import sys; print(sys.executable)"],
                              capture_output=True, text=True).stdout.strip()
        if real:
            found.setdefault(pathlib.Path(real).resolve(), first)
    return list(found.values())


def have(python, module):
    return subprocess.run([python, "-c", f"import {module}"], capture_output=True).returncode == 0


def install(root, python, source, **variables):
    """A new virtual environment under root with the package installed from source, as the
    README says (offline here: --no-index), and pip's ordinary output."""
    for module, package in (("ensurepip", "python3-venv"), ("pip", "python3-pip")):
        if not have(python, module):
            pytest.skip(f"the install test needs {module} in {python} (Debian: {package})")
    subprocess.run([python, "-m", "venv", "--system-site-packages", str(root / "venv")],
                   check=True)
    venv_python = root / "venv" / ("Scripts" if os.name == "nt" else "bin") / "python"
    environment = dict(os.environ, PIP_DISABLE_PIP_VERSION_CHECK="1", **variables)
    environment.pop("PYTHONPATH", None)
    environment.pop("QVL_LIBRARY", None)  # building does not load the library
    result = subprocess.run(
        [str(venv_python), "-m", "pip", "install", "--no-index", "--no-deps", str(source)],
        env=environment, capture_output=True, text=True)
    assert result.returncode == 0, result.stdout + result.stderr
    install.output = result.stdout + result.stderr
    return venv_python


def outside_copy(root):
    """The package copied outside the source tree, as a source distribution holds it."""
    source = root / "qvl-python"
    shutil.copytree(PACKAGE_ROOT, source,
                    ignore=shutil.ignore_patterns("__pycache__", "build", "*.egg-info", "tests"))
    return source


@pytest.fixture(scope="module", params=interpreters())
def venv_python(request, tmp_path_factory):
    root = tmp_path_factory.mktemp("install")
    return install(root, request.param, outside_copy(root))


NP_CHECK = """
import pathlib, sys
import qvl
try:
    import numpy
except ImportError:
    try:
        import qvl.np
    except ImportError as error:
        print("no numpy:", error)
else:
    import qvl.np
    print("arrays:", qvl.np.add_vec3(numpy.ones((2, 3), numpy.float32), [1, 2, 3]).tolist())
    print(qvl.np.array_library_path)
"""


def run_installed(python, code=CHECK, **variables):
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("PYTHONPATH", "QVL_LIBRARY", "LD_LIBRARY_PATH")}
    environment.update(variables)
    # Run from elsewhere, so that nothing but the installed package can be imported.
    return subprocess.run([str(python), "-c", code], env=environment, cwd=python.parent,
                          capture_output=True, text=True)


@pytest.fixture(scope="module")
def library():
    path = os.environ.get("QVL_LIBRARY")
    if not path:
        pytest.skip("QVL_LIBRARY is not set")
    return pathlib.Path(path)


def test_installed_package_with_qvl_library(venv_python, library):
    result = run_installed(venv_python, QVL_LIBRARY=str(library))
    assert result.returncode == 0, result.stderr
    version, path, value = result.stdout.split(" ", 2)
    assert path == str(library) and value.strip() == "Vec3(2.0, 3.0, 4.0)"


def arrays_beside(result, directory):
    """Whether NP_CHECK's qvl.np worked, through the array library in directory."""
    lines = result.stdout.splitlines()
    return (result.returncode == 0 and lines[0] == "arrays: [[2.0, 3.0, 4.0], [2.0, 3.0, 4.0]]"
            and pathlib.Path(lines[1]).parent == directory)


def test_installed_package_calls_the_array_library(venv_python, library):
    result = run_installed(venv_python, NP_CHECK, QVL_LIBRARY=str(library))
    assert result.returncode == 0, result.stderr
    if result.stdout.startswith("no numpy:"):
        # A Python that does not see Debian's numpy (pyenv's, say): the message says that this
        # interpreter cannot import it, and how to make one that can.
        assert result.stdout == (
            f"no numpy: qvl.np needs numpy, which this Python ({venv_python}) cannot import: "
            f"install it into this environment ({venv_python} -m pip install numpy), or make the "
            "environment from Debian's Python, which sees python3-numpy: "
            "/usr/bin/python3 -m venv --system-site-packages DIRECTORY\n")
    else:
        assert arrays_beside(result, library.parent), result.stdout


@pytest.mark.skipif(not sys.platform.startswith("linux"), reason="LD_LIBRARY_PATH is Linux's")
def test_installed_package_finds_an_installed_library(venv_python, library):
    # As an installed libqvl.so.1 is found: by its name, through the loader's search.
    result = run_installed(venv_python, LD_LIBRARY_PATH=str(library.parent))
    assert result.returncode == 0, result.stderr
    assert result.stdout.split(" ")[1] == "libqvl.so.1"
    # The array library beside the file the loader found.
    result = run_installed(venv_python, NP_CHECK, LD_LIBRARY_PATH=str(library.parent))
    assert result.stdout.startswith("no numpy:") or arrays_beside(result, library.parent), (
        result.stdout + result.stderr)


def test_installed_from_the_checkout_carries_its_library(tmp_path):
    # The quick start: pip install ./bindings/python from the checkout, and no variable.
    if not (PACKAGE_ROOT.parent.parent / "src" / "qvl-functions.def").is_file():
        pytest.skip("the package is not in a QVL checkout")
    python = install(tmp_path, sys.executable, PACKAGE_ROOT, CMAKE=os.environ.get("CMAKE", "cmake"))
    assert "WARNING" not in install.output, install.output
    result = run_installed(python)
    assert result.returncode == 0, result.stderr
    found = pathlib.Path(result.stdout.split(" ")[1])
    assert found.parent.name == "qvl" and found.parent.parent.name == "site-packages"
    result = run_installed(python, NP_CHECK)
    assert result.stdout.startswith("no numpy:") or arrays_beside(result, found.parent), (
        result.stdout + result.stderr)


def test_without_a_compiler_nothing_is_missing(tmp_path, library):
    # The package alone (a source distribution's build) compiles nothing: no warning, and qvl.np
    # calls the array library beside the library loaded.
    python = install(tmp_path, sys.executable, outside_copy(tmp_path), CC="/nonexistent")
    assert "WARNING" not in install.output, install.output
    result = run_installed(python, QVL_LIBRARY=str(library))
    assert result.returncode == 0 and result.stdout.endswith("Vec3(2.0, 3.0, 4.0)\n"), (
        result.stdout + result.stderr)
    result = run_installed(python, NP_CHECK, QVL_LIBRARY=str(library))
    assert result.stdout.startswith("no numpy:") or arrays_beside(result, library.parent), (
        result.stdout + result.stderr)


def test_without_cmake_pip_warns_and_installs_the_rest(tmp_path):
    # From the checkout, what is really missing is the libraries the wheel would carry: one
    # warning, and the package loads those of the checkout's build.
    if not (PACKAGE_ROOT.parent.parent / "src" / "qvl-functions.def").is_file():
        pytest.skip("the package is not in a QVL checkout")
    python = install(tmp_path, sys.executable, PACKAGE_ROOT, CMAKE="",
                     PATH="/nonexistent")
    warnings = [line for line in install.output.splitlines() if line.startswith("WARNING: qvl:")]
    assert len(warnings) == 1 and "the wheel does not carry the QVL libraries: CMake is not found" \
        in warnings[0], install.output
    result = run_installed(python, NP_CHECK)
    lines = result.stdout.splitlines()
    assert result.returncode == 0 and lines, result.stderr
    if lines[0].startswith("arrays:"):  # the array library of the checkout's build
        assert pathlib.Path(lines[1]).parent.parent == PACKAGE_ROOT.parent.parent / "build", lines
