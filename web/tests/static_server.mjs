// A plain static file server for the browser tests: Python's http.server on
// 127.0.0.1, as the README tells a user to run it.
//
// Rule: serve() resolves once the server listens; stop() resolves once it has
// ended, so that the same port can be served again at once.
import {spawn} from 'node:child_process';

// Serves `folder` on `port` (0: any free one); resolves to {origin, port, stop}.
export function serve(folder, port = 0) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', String(port)], {
    cwd: folder,
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const ended = new Promise((done) => server.once('exit', done));
  const stop = () => {
    server.kill();
    return ended;
  };
  return new Promise((done, fail) => {
    server.stdout.on('data', (data) => {
      const listening = Number(/port (\d+)/.exec(data.toString())?.[1]);
      if (listening) done({origin: `http://127.0.0.1:${listening}`, port: listening, stop});
    });
    ended.then((code) => fail(new Error(`http.server ended with ${code}`)));
  });
}
