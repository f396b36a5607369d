"""Runs one end-to-end test with pyte out of reach (python3 -S: no
site-packages, so no distribution modules) in the environment ctest gives
the end-to-end tests, and passes only when that test fails: neither a skip
(77) nor a pass may come of a missing pyte.

    python3 without_pyte.py <test script> <build directory>
"""
import os
import subprocess
import sys

if __name__ == "__main__":
    script, build = sys.argv[1], sys.argv[2]
    probe = subprocess.run([sys.executable, "-S", "-c", "import pyte"], capture_output=True)
    if probe.returncode == 0:
        print("FAIL: python3 -S still finds pyte; this check cannot hide it")
        sys.exit(1)
    ran = subprocess.run([sys.executable, "-S", script, build], env=os.environ)
    if ran.returncode in (0, 77):
        print(f"FAIL: without pyte the end-to-end test ended with {ran.returncode}, not a failure")
        sys.exit(1)
    print(f"without pyte the end-to-end test failed ({ran.returncode}), as it must")
