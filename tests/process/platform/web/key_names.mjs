// The keys of a session, named as tmux's send-keys names them, and the key each is in the
// browser. "C-" before a name holds Control. The keypad's keys with NumLock off are its cursor
// keys, sent from the keypad; WebDriver BiDi names keys by its own code points.
const browserKeys = {
    Enter: { chromium: 'Enter', firefox: '\uE006' },
    Escape: 'Escape',
    Space: ' ',
    BSpace: 'Backspace',
    Left: 'ArrowLeft',
    Right: 'ArrowRight',
    Up: 'ArrowUp',
    Down: 'ArrowDown',
    Home: 'Home',
    End: 'End',
    IC: 'Insert',
    DC: 'Delete',
    KPEnter: { chromium: 'NumpadEnter', firefox: '\uE007' },
    KP4: { chromium: 'Numpad4', firefox: '\uE058' },
    'KP.': { chromium: 'NumpadDecimal', firefox: '\uE05D' },
};

// The modifier held and the browser's key for the name, in the browser of that kind.
export function browserKey(name, browserName) {
    const control = name.length > 2 && name.startsWith('C-');
    const base = control ? name.slice(2) : name;
    const key = browserKeys[base] ?? base;
    const inBrowser = typeof key === 'string' ? key : key[browserName];
    return { modifier: control ? 'Control' : null, key: inBrowser };
}

// "0.5 Enter" is the keys 0 . 5 Enter: a word that is no key name is its characters.
export function keyNames(words) {
    return words
        .split(' ')
        .filter((word) => word !== '')
        .flatMap((word) => (word in browserKeys || /^C-./.test(word) ? [word] : [...word]));
}
