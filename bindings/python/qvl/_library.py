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

The array library libqvl-array, which qvl.np calls (import qvl does not need it), is looked for
by array_candidates(): the path in QVL_ARRAY_LIBRARY, and nothing else when it is set; else
first beside the libqvl that was loaded (the directory of its path, or, loaded by name, of the
file the dynamic loader found), then in the same places as libqvl under its own file name. Its
calls reach the libqvl loaded here whichever copy of it is loaded: the dynamic loader gives the
array library's dependency libqvl.so.1 the library of that name it has already loaded.
"""

import ctypes
import ctypes.util
import os
import pathlib
import sys

ENVIRONMENT_VARIABLE = "QVL_LIBRARY"
ARRAY_ENVIRONMENT_VARIABLE = "QVL_ARRAY_LIBRARY"

# The library's major version is 1: its ABI is that of libqvl.so.1.
if sys.platform == "win32" or sys.platform == "cygwin":
    FILE_NAMES = ("qvl.dll", "libqvl.dll")
    ARRAY_FILE_NAMES = ("qvl-array.dll", "libqvl-array.dll")
elif sys.platform == "darwin":
    FILE_NAMES = ("libqvl.1.dylib", "libqvl.dylib")
    ARRAY_FILE_NAMES = ("libqvl-array.1.dylib", "libqvl-array.dylib")
else:
    FILE_NAMES = ("libqvl.so.1",)
    ARRAY_FILE_NAMES = ("libqvl-array.so.1",)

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


def _search(environ, variable, file_names, short_name, first=()):
    """The paths and names tried for one library: the variable's path alone when it is set,
    else the paths of first, then the package's own copy, the source tree's build directories
    and the installed library."""
    environ = os.environ if environ is None else environ
    explicit = environ.get(variable)
    if explicit:
        return [explicit]
    found = list(first)
    found += [str(_PACKAGE / name) for name in file_names if (_PACKAGE / name).is_file()]
    tree = _source_tree()
    if tree is not None:
        for directory in _BUILD_DIRECTORIES:
            for name in file_names:
                found.append(str(tree / directory / name))
    name = ctypes.util.find_library(short_name)
    if name:
        found.append(name)
    found.extend(file_names)
    for prefix in _PREFIXES:
        for name in file_names:
            found.append(str(pathlib.Path(prefix).expanduser() / "lib" / name))
    # The same path can come twice (find_library gives the file name on Linux).
    return list(dict.fromkeys(found))


def candidates(environ=None):
    """The paths and names tried for libqvl, in order (the module's docstring gives the order)."""
    return _search(environ, ENVIRONMENT_VARIABLE, FILE_NAMES, "qvl")


def array_candidates(environ=None, beside=None):
    """The paths and names tried for the array library, in order: beside (a directory, that of
    the libqvl loaded) first, then libqvl's places."""
    first = [str(pathlib.Path(beside) / name) for name in ARRAY_FILE_NAMES] if beside else []
    return _search(environ, ARRAY_ENVIRONMENT_VARIABLE, ARRAY_FILE_NAMES, "qvl-array", first)


def _open(candidates_tried):
    """The first of the candidates that loads, as (ctypes.CDLL, the path or name it was), or
    (None, the lines that say why each did not)."""
    tried = []
    for candidate in candidates_tried:
        if os.sep in candidate and not os.path.exists(candidate):
            tried.append(f"  {candidate}: no such file")
            continue
        try:
            return ctypes.CDLL(candidate), candidate
        except OSError as error:
            tried.append(f"  {candidate}: {error}")
    return None, tried


def load(environ=None):
    """The first of candidates() that loads, as (ctypes.CDLL, the path or name it was)."""
    loaded, found = _open(candidates(environ))
    if loaded is not None:
        return loaded, found
    raise ImportError(
        f"qvl: cannot load the QVL library ({FILE_NAMES[0]}); build it: `cmake --workflow "
        "--preset release` in the QVL checkout, or set `QVL_LIBRARY` to its path (or install "
        "the library, or a wheel built from the checkout, which carries it). Tried:\n"
        + "\n".join(found)
    )


class _DlInfo(ctypes.Structure):
    _fields_ = [("fname", ctypes.c_char_p), ("fbase", ctypes.c_void_p),
                ("sname", ctypes.c_char_p), ("saddr", ctypes.c_void_p)]


def _loaded_file(function):
    """The file the dynamic loader mapped the function's library from (dladdr), or None."""
    if sys.platform in ("win32", "cygwin"):
        return None
    for name in (None, ctypes.util.find_library("dl")):
        try:
            dladdr = ctypes.CDLL(name).dladdr
        except (OSError, AttributeError):
            continue
        dladdr.restype = ctypes.c_int
        dladdr.argtypes = (ctypes.c_void_p, ctypes.POINTER(_DlInfo))
        info = _DlInfo()
        if dladdr(ctypes.cast(function, ctypes.c_void_p), ctypes.byref(info)) and info.fname:
            return os.fsdecode(info.fname)
    return None


def library_directory():
    """The directory of the libqvl that was loaded, or None where it cannot be told."""
    if os.sep in path or (os.altsep and os.altsep in path):
        return str(pathlib.Path(path).parent)
    found = _loaded_file(library["QVL_SinF"])
    return str(pathlib.Path(found).parent) if found and os.sep in found else None


def load_array_library(environ=None):
    """The array library (libqvl-array), as (ctypes.CDLL, the path or name it was): the first
    of array_candidates() beside the libqvl loaded that loads."""
    loaded, found = _open(array_candidates(environ, library_directory()))
    if loaded is not None:
        return loaded, found
    raise ImportError(
        f"qvl.np: cannot load QVL's array library ({ARRAY_FILE_NAMES[0]}), which qvl.np calls "
        f"(the rest of qvl works without it); build it: `cmake --workflow --preset release` in "
        "the QVL checkout, which builds it beside libqvl, or set `QVL_ARRAY_LIBRARY` to its path "
        "(or install it, Debian's libqvl-array1, or a wheel built from the checkout, which "
        f"carries it). libqvl is {path}. Tried:\n" + "\n".join(found)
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
