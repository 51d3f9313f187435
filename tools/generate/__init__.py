"""The generator of every committed file that is derived rather than written by hand: run it as
python3 tools/generate.py, or python3 -m generate from tools/ (see __main__.py)."""
