// Serves one folder over HTTP on the loopback interface, on a port the system picks, the way a
// web server would serve a published site: files only, no listings, nothing outside the folder.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.ttf': 'font/ttf',
  '.pdf': 'application/pdf',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

export const loopbackHost = '127.0.0.1';

function fileOfRequest(root, requestUrl) {
  const { pathname } = new URL(requestUrl, 'http://localhost');
  const relative = decodeURIComponent(pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.resolve(root, relative);
  return file.startsWith(root + path.sep) ? file : null;
}

export async function startStaticServer(folder) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    const file = fileOfRequest(root, request.url);
    try {
      if (!file) throw new Error('outside the site');
      const body = await readFile(file);
      const type = contentTypes[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
      response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store' });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, loopbackHost, resolve);
  });
  const { port } = server.address();
  return {
    origin: `http://${loopbackHost}:${port}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
