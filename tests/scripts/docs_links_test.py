#!/usr/bin/env python3
"""The README, the pages of docs/ and the folders' READMEs point at what is
there: every relative link reaches a file of the checkout (and a heading
of it, when it names one), and every file or folder of the checkout that a
page names in backticks (`src/game/...`, `tests/scenario/`) exists. Files
move as the code changes; a recipe that names a file no longer there sends
the next engineer the wrong way.

    docs_links_test.py SOURCE_DIR
"""
import os
import re
import sys
import unittest

ROOT = None
# A name in backticks is taken for a path of the checkout when it starts
# with one of its folders.
TOP_FOLDERS = ("src/", "tests/", "scripts/", "bench/", "packaging/", "docs/", "cmake/", ".ci/")
LINK = re.compile(r"\]\(([^)\s]+)\)")
CODE = re.compile(r"`([^`\s]+)`")


def pages(root):
    """The README, the pages of docs/ and the README of every folder."""
    yield os.path.join(root, "README.md")
    docs = os.path.join(root, "docs")
    for name in sorted(os.listdir(docs)):
        if name.endswith(".md"):
            yield os.path.join(docs, name)
    for top in ("src", "tests", "bench", "packaging", "scripts"):
        for folder, subfolders, files in os.walk(os.path.join(root, top)):
            subfolders[:] = sorted(name for name in subfolders if name != "node_modules")
            if "README.md" in files:
                yield os.path.join(folder, "README.md")


def slug(heading):
    """The anchor a Markdown renderer gives a heading."""
    text = heading.strip().lower().replace("`", "")
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    with open(path, encoding="utf-8") as page:
        return {slug(line.lstrip("#")) for line in page if line.startswith("#")}


def broken_links(page_path):
    with open(page_path, encoding="utf-8") as page:
        text = page.read()
    folder = os.path.dirname(page_path)
    for target in LINK.findall(text):
        if re.match(r"[a-z]+:", target):
            continue
        file_part, _, anchor = target.partition("#")
        destination = os.path.normpath(os.path.join(folder, file_part)) if file_part else page_path
        if not os.path.exists(destination):
            yield f"{target}: no such file"
        elif anchor and destination.endswith(".md") and anchor not in anchors(destination):
            yield f"{target}: no such heading"


def missing_paths(page_path, root):
    with open(page_path, encoding="utf-8") as page:
        text = page.read()
    for name in CODE.findall(text):
        if not name.startswith(TOP_FOLDERS) or re.search(r"[<>*]|\.\.\.", name):
            continue
        if not os.path.exists(os.path.join(root, name)):
            yield name


class DocsLinks(unittest.TestCase):
    def test_links_reach_their_files_and_headings(self):
        for page in pages(ROOT):
            with self.subTest(page=os.path.relpath(page, ROOT)):
                self.assertEqual(list(broken_links(page)), [])

    def test_named_paths_exist(self):
        for page in pages(ROOT):
            with self.subTest(page=os.path.relpath(page, ROOT)):
                self.assertEqual(list(missing_paths(page, ROOT)), [])


if __name__ == "__main__":
    ROOT = os.path.realpath(sys.argv.pop(1))
    unittest.main()
