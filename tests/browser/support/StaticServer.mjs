// Serves one folder over HTTP on the loopback interface, on a port the system picks, the way a
// web server would serve a published site: files only, no listings, nothing outside the folder.
// By default it is a plain server (no compression, nothing cached); `compress` adds what a
// production server does: text compressed with Brotli or gzip as the browser accepts, and
// cache headers (the pages revalidated, everything else kept for a year).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import zlib from 'node:zlib';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
  '.pdf': 'application/pdf',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// Already compressed formats (WOFF2, PNG, PDF) gain nothing from it.
const compressible = new Set(['.html', '.css', '.js', '.svg', '.ttf']);

export const loopbackHost = '127.0.0.1';

function fileOfRequest(root, requestUrl) {
  const { pathname } = new URL(requestUrl, 'http://localhost');
  const relative = decodeURIComponent(pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.resolve(root, relative);
  return file.startsWith(root + path.sep) ? file : null;
}

function encodedBody(body, acceptEncoding) {
  if (/\bbr\b/.test(acceptEncoding)) return { encoding: 'br', body: zlib.brotliCompressSync(body) };
  if (/\bgzip\b/.test(acceptEncoding)) return { encoding: 'gzip', body: zlib.gzipSync(body, { level: 9 }) };
  return { encoding: null, body };
}

export async function startStaticServer(folder, { compress = false } = {}) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    const file = fileOfRequest(root, request.url);
    let body;
    try {
      if (!file) throw new Error('outside the site');
      body = await readFile(file);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
      return;
    }
    const extension = path.extname(file).toLowerCase();
    const headers = { 'Content-Type': contentTypes[extension] ?? 'application/octet-stream' };
    if (!compress) {
      headers['Cache-Control'] = 'no-store';
    } else {
      headers['Cache-Control'] = extension === '.html' ? 'no-cache' : 'public, max-age=31536000';
      if (compressible.has(extension)) {
        headers.Vary = 'Accept-Encoding';
        const encoded = encodedBody(body, request.headers['accept-encoding'] ?? '');
        if (encoded.encoding) headers['Content-Encoding'] = encoded.encoding;
        body = encoded.body;
      }
    }
    response.writeHead(200, headers);
    response.end(body);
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
