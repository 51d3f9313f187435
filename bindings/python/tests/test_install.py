"""pip installs the package offline, without build isolation, into a virtual environment that
sees the system's packages (the documented way), and the installed package finds the library
by QVL_LIBRARY or, as an installed library, through the dynamic loader."""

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


def have(module):
    return subprocess.run([sys.executable, "-c", f"import {module}"],
                          capture_output=True).returncode == 0


@pytest.fixture(scope="module")
def venv_python(tmp_path_factory):
    for module, package in (("ensurepip", "python3-venv"), ("pip", "python3-pip"),
                            ("setuptools", "python3-setuptools"), ("wheel", "python3-wheel")):
        if not have(module):
            pytest.skip(f"the install test needs {module} (Debian: {package})")
    root = tmp_path_factory.mktemp("install")
    # A copy, because building writes build/ and qvl.egg-info beside the sources.
    source = root / "qvl-python"
    shutil.copytree(PACKAGE_ROOT, source,
                    ignore=shutil.ignore_patterns("__pycache__", "build", "*.egg-info", "tests"))
    subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", str(root / "venv")],
                   check=True)
    python = root / "venv" / ("Scripts" if os.name == "nt" else "bin") / "python"
    environment = dict(os.environ, PIP_DISABLE_PIP_VERSION_CHECK="1")
    environment.pop("PYTHONPATH", None)
    environment.pop("QVL_LIBRARY", None)  # building does not load the library
    install = subprocess.run(
        [str(python), "-m", "pip", "install", "--no-build-isolation", "--no-index", "--no-deps",
         str(source)], env=environment, capture_output=True, text=True)
    assert install.returncode == 0, install.stdout + install.stderr
    return python


def run_installed(python, **variables):
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("PYTHONPATH", "QVL_LIBRARY", "LD_LIBRARY_PATH")}
    environment.update(variables)
    # Run from elsewhere, so that nothing but the installed package can be imported.
    return subprocess.run([str(python), "-c", CHECK], env=environment, cwd=python.parent,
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


@pytest.mark.skipif(not sys.platform.startswith("linux"), reason="LD_LIBRARY_PATH is Linux's")
def test_installed_package_finds_an_installed_library(venv_python, library):
    # As an installed libqvl.so.1 is found: by its name, through the loader's search.
    result = run_installed(venv_python, LD_LIBRARY_PATH=str(library.parent))
    assert result.returncode == 0, result.stderr
    assert result.stdout.split(" ")[1] == "libqvl.so.1"
