"""Build and test times, on a copy of the sources and with no cache."""

import os
import shutil
import subprocess
import time

EDITED_DIALOG = "settings_dialog.cpp"


def measure(root, folder):
    copy = folder / "sources"
    shutil.copytree(root, copy, ignore=lambda at, names: {"build", ".git"} if at == str(root) else ())
    environment = os.environ | {"CCACHE_DISABLE": "1", "XDG_CACHE_HOME": str(folder / "cache")}

    def seconds(command):
        began = time.monotonic()
        subprocess.run(command, shell=True, cwd=copy, env=environment, check=True, stdout=subprocess.DEVNULL)
        return time.monotonic() - began

    build = "cmake --build build --target programs"
    yield "Clean release build", f"{seconds(f'cmake --preset release && {build}') / 60:.1f} min", "6 min"
    next((copy / "src").rglob(EDITED_DIALOG)).touch()
    yield "Rebuild after editing a dialog", f"{seconds(build):.1f} s", "15 s"
    seconds("cmake --build build")
    yield "./test.sh, once built", f"{seconds('./test.sh') / 60:.1f} min", "10 min"
