// Serves a folder over HTTP on a free port of 127.0.0.1, as a static host would: the page's own
// files and nothing else.
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
};

async function answer(folder, request, response) {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(folder, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(folder + path.sep)) {
        response.writeHead(403).end();
        return;
    }
    try {
        const body = await fs.readFile(file);
        const type = types[path.extname(file)] ?? 'application/octet-stream';
        response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store' }).end(body);
    } catch {
        response.writeHead(404).end();
    }
}

// The address ("http://127.0.0.1:PORT/") and a close() that stops the server.
export async function serveFolder(folder) {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => answer(root, request, response));
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        address: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((resolve) => server.close(resolve)),
    };
}
