#!/usr/bin/env python3
"""Runs the generator, the package tools/generate/, whose __main__.py says what it writes:
python3 tools/generate.py [--check [--scratch DIR]]."""

import sys

from generate.__main__ import main

sys.exit(main())
