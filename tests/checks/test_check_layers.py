"""The layering check finds each kind of fault in a small tree, and passes a clean one."""
import importlib.util
import tempfile
import unittest
from pathlib import Path

SPEC = importlib.util.spec_from_file_location(
    "check_layers", Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py")
check_layers = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(check_layers)

README = """# folders
| layer | folder | holds |
|---|---|---|
| 1 | low | - |
| 2 | mid | - |
| 2 | side | - |
| 3 | top | - |
"""


class LayerCheck(unittest.TestCase):
    def tree(self, files):
        temp = tempfile.TemporaryDirectory()
        self.addCleanup(temp.cleanup)
        root = Path(temp.name)
        base = {"game/README.md": README, "game/low/A.h": "#pragma once\n", "game/mid/B.cpp": "",
                "game/side/C.cpp": "", "game/top/D.cpp": "", "platform/x/P.cpp": "", "server/S.cpp": "",
                "app/M.cpp": ""}
        base.update(files)
        for rel, text in base.items():
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text(text)
        return check_layers.check(root)

    def test_a_clean_tree_passes(self):
        self.assertEqual(self.tree({
            "game/top/D.cpp": '#include "game/mid/B.h"\n#include "game/low/A.h"\n#include "platform/x/P.h"\n',
            "game/mid/B.cpp": '#include "game/low/A.h"\n#include "game/mid/B.h"\n',
            "game/mid/CMakeLists.txt": "wrigglo_library(NAME wrigglo_game_mid DEPS wrigglo_game_low)\n",
            "app/M.cpp": '#include "game/top/D.h"\n#include "server/S.h"\n'}), [])

    def test_each_fault_is_reported(self):
        cases = {
            "game/low/A.h": ('#include "game/mid/B.h"\n', "game/low (layer 1) must not include game/mid"),
            "game/mid/B.cpp": ('#include "game/side/C.h"\n', "game/mid (layer 2) must not include game/side"),
            "game/top/D.cpp": ('#include "app/GameTypes.h"\n', "game/ must not include app/"),
            "platform/x/P.cpp": ('#include "game/low/A.h"\n', "platform/ must not include game/"),
            "server/S.cpp": ('#include "game/low/A.h"\n', "server/ must not include the client"),
            "app/M.cpp": ('#include "platform//x/P.h"\n', "without '//' or '..'"),
            "game/low/CMakeLists.txt": ("wrigglo_library(NAME wrigglo_game_low DEPS wrigglo_game_top)\n",
                                        "wrigglo_game_top (layer 3) is not below game/low"),
            "game/extra/E.cpp": ("", "game/extra: not in the layer table"),
        }
        for rel, (text, expected) in cases.items():
            with self.subTest(rel):
                faults = self.tree({rel: text})
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(expected, faults[0])


if __name__ == "__main__":
    unittest.main()
