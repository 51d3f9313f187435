"""Shared set-up of the binding's tests.

Under CTest, QVL_LIBRARY names the library just built, and QVL_CORPUS the source tree's
corpus. Run by hand from a checkout (python3 -m pytest bindings/python/tests), the package finds
the library of build/release or build/test, and the corpus is found in the tree.
"""

import os
import pathlib
import sys

import pytest

PACKAGE_ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE_ROOT = PACKAGE_ROOT.parent.parent

if str(PACKAGE_ROOT) not in sys.path:
    sys.path.insert(0, str(PACKAGE_ROOT))


def _path(variable, default):
    path = pathlib.Path(os.environ.get(variable) or default)
    if not path.is_file():
        pytest.skip(f"{path} is not there (set {variable})")
    return path


@pytest.fixture(scope="session")
def corpus_path():
    return _path("QVL_CORPUS", SOURCE_ROOT / "tests" / "conformance" / "corpus.bin")
