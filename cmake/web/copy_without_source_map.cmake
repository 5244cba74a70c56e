# Copies SOURCE to DESTINATION without its source-map comment: the page ships no map, and a
# browser's developer tools would warn that the one named is missing.
file(READ ${SOURCE} text)
string(REGEX REPLACE "\n//# sourceMappingURL=[^\n]*\n?$" "\n" text "${text}")
file(WRITE ${DESTINATION} "${text}")
