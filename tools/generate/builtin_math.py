"""The built-in math's constants, src/builtin-math/tables.h, computed and laid out by
tools/builtin-math/ (which needs mpmath, Debian: python3-mpmath)."""

import sys

from .functions import MissingTool

TABLES = "src/builtin-math/tables.h"


def outputs(root):
    directory = str(root / "tools" / "builtin-math")
    sys.path.insert(0, directory)
    try:
        import tables
    except ModuleNotFoundError as error:
        if error.name != "mpmath":
            raise
        raise MissingTool(f"{TABLES}: its constants are computed with the Python module mpmath, "
                          "which is not installed (Debian: python3-mpmath)")
    finally:
        sys.path.remove(directory)
    return {TABLES: tables.tables_h()}
