// The builds the tests hold side by side: the page (make web) and this machine's program.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const sourceRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../..');

export const pageFolder = path.join(sourceRoot, 'build-web');
export const nativeProgram = path.join(sourceRoot, 'build/arcsine');
