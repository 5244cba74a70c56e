// The suite of a test file once in each browser, on the page's folder served for the file: the
// browser started before the first test and closed after its last, or the suite skipped with
// the reason it could not start.
import { after, describe } from 'node:test';
import { browserKinds, startBrowser } from './browsers.mjs';
import { pageFolder } from './paths.mjs';
import { serveFolder } from './served_folder.mjs';

// define({ browserName, browser, address }) declares the suite's tests.
export async function inEachBrowser(title, define) {
    const served = await serveFolder(pageFolder);
    after(() => served.close());
    const started = await Promise.all(browserKinds.map(startBrowser));
    browserKinds.forEach((kind, at) => {
        const { browser, skip } = started[at];
        describe(`${title} in ${kind.name}`, { skip: skip ?? false }, () => {
            define({ browserName: kind.name, browser, address: served.address });
            // After the suite's own hooks, which may close its tabs.
            after(() => browser?.close());
        });
    });
}
