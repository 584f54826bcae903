#!/usr/bin/env python3
"""usage: program_test.py PATH_OF_QUILLVANE_SERVER"""

import http.client
import json
import pathlib
import subprocess
import sys
import tempfile

program = pathlib.Path(sys.argv[1])
config = json.loads((program.parent / "assets/config/net.json").read_text())

with tempfile.TemporaryDirectory() as folder:
    command = [program, "--data-dir", folder, "--port", "0", "--now", "2031-03-05T10:00:00"]
    server = subprocess.Popen(command, stdout=subprocess.PIPE, text=True, env={"TZ": "MSK-3"})
    try:
        port = server.stdout.readline().removeprefix("listening on http://127.0.0.1:").strip()
        for endpoint in ("feedbackEndpoint", "feedbackWordsEndpoint", "purchaseEndpoint"):
            client = http.client.HTTPConnection("127.0.0.1", int(port))
            body = json.dumps({"text": "hello", "receipt": "paid"})
            client.request("POST", "/" + config[endpoint], body, {"x-api-key": config["prodApiKey"]})
            answer = client.getresponse()
            assert answer.status == 200, endpoint
            assert answer.headers["Date"].startswith("Wed, 05 Mar 2031 07:0"), answer.headers["Date"]

        # 2 for a misused command line, as with the game and the driver; 1 for one that cannot be served.
        refusals = [(["--port", port], 1), (["--now", "2031-02-30T10:00:00"], 1), (["--now", "soon"], 1)]
        refusals += [(["--unknown"], 2), (["--port", "65536"], 2), (["--port"], 2)]
        for bad, status in refusals:
            refused = subprocess.run([program, "--data-dir", folder, *bad], capture_output=True, text=True)
            assert refused.returncode == status and refused.stderr.count("\n") == 1, refused
    finally:
        server.terminate()
    assert server.wait() == 0
