"""Finding and loading the QVL shared library.

In this order, the first that loads:

1. the path in the environment variable QVL_LIBRARY, and nothing else when it is set;
2. the library the package carries in its own directory (a wheel built from a QVL checkout does:
   the library with the built-in math, whose bits are the same on every platform);
3. when the package is imported from its place in a QVL source tree (bindings/python/qvl), the
   library of that tree's build directories build/release and build/test; for a package
   installed from a source tree, those of the tree it was built from (qvl/_origin.py, which the
   build writes), where they still exist;
4. the installed library: the name that ctypes.util.find_library("qvl") gives, then the
   library's file name (libqvl.so.1 on Linux) through the dynamic loader's own search
   (LD_LIBRARY_PATH, the loader's cache, the system directories), then the lib directories
   of the prefixes the library is usually installed to, ~/.local and /usr/local, in which the
   loader does not look by itself.
"""

import ctypes
import ctypes.util
import os
import pathlib
import sys

ENVIRONMENT_VARIABLE = "QVL_LIBRARY"

# The library's major version is 1: its ABI is that of libqvl.so.1.
if sys.platform == "win32" or sys.platform == "cygwin":
    FILE_NAMES = ("qvl.dll", "libqvl.dll")
elif sys.platform == "darwin":
    FILE_NAMES = ("libqvl.1.dylib", "libqvl.dylib")
else:
    FILE_NAMES = ("libqvl.so.1",)

_PACKAGE = pathlib.Path(__file__).resolve().parent
_SOURCE_TREE = _PACKAGE.parent.parent.parent
_BUILD_DIRECTORIES = ("build/release", "build/test")
_PREFIXES = ("~/.local", "/usr/local")


def _in_source_tree():
    return (
        _PACKAGE.parent.name == "python"
        and _PACKAGE.parent.parent.name == "bindings"
        and (_SOURCE_TREE / "src" / "qvl-functions.def").is_file()
    )


def _source_tree():
    """The QVL source tree whose build directories are searched, or None."""
    if _in_source_tree():
        return _SOURCE_TREE
    try:
        from ._origin import SOURCE_TREE
    except ImportError:
        return None
    return pathlib.Path(SOURCE_TREE)


def candidates(environ=None):
    """The paths and names tried, in order (the module's docstring gives the order)."""
    environ = os.environ if environ is None else environ
    explicit = environ.get(ENVIRONMENT_VARIABLE)
    if explicit:
        return [explicit]
    found = [str(_PACKAGE / name) for name in FILE_NAMES if (_PACKAGE / name).is_file()]
    tree = _source_tree()
    if tree is not None:
        for directory in _BUILD_DIRECTORIES:
            for name in FILE_NAMES:
                found.append(str(tree / directory / name))
    name = ctypes.util.find_library("qvl")
    if name:
        found.append(name)
    found.extend(FILE_NAMES)
    for prefix in _PREFIXES:
        for name in FILE_NAMES:
            found.append(str(pathlib.Path(prefix).expanduser() / "lib" / name))
    # The same path can come twice (find_library gives the file name on Linux).
    return list(dict.fromkeys(found))


def load(environ=None):
    """The first of candidates() that loads, as (ctypes.CDLL, the path or name it was)."""
    tried = []
    for candidate in candidates(environ):
        if os.sep in candidate and not os.path.exists(candidate):
            tried.append(f"  {candidate}: no such file")
            continue
        try:
            return ctypes.CDLL(candidate), candidate
        except OSError as error:
            tried.append(f"  {candidate}: {error}")
    raise ImportError(
        f"qvl: cannot load the QVL library ({FILE_NAMES[0]}); build it: `cmake --workflow "
        "--preset release` in the QVL checkout, or set `QVL_LIBRARY` to its path (or install "
        "the library, or a wheel built from the checkout, which carries it). Tried:\n"
        + "\n".join(tried)
    )


library, path = load()


def bind(name, restype, *argtypes):
    """The library's function name as a new ctypes function object with these types."""
    try:
        function = library[name]
    except AttributeError:
        raise ImportError(
            f"qvl: {path} has no function {name}: it is not the QVL library this package "
            "was made for"
        ) from None
    # The generated functions give a float parameter a Python float or a c_float, which ctypes
    # passes rounded once; they convert any other number first (_records.single).
    function.restype = restype
    function.argtypes = argtypes
    return function
