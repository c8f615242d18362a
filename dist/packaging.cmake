# The Debian package, built by CPack (scripts/package.sh): everything `cmake --install` puts
# under the prefix, with its run-time dependencies worked out by dpkg-shlibdeps from the
# libraries the programs are actually linked with.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lorvane)
set(CPACK_PACKAGE_VENDOR "The Lorvane developers")
set(CPACK_PACKAGE_CONTACT "The Lorvane developers <lorvane@lorvane.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "check legal database exports against their titles
Lorvane checks the attribute blocks of legal documents in text exports of a
legal database (plain text, .otk or .rla files in code page 866, code page
1251 or UTF-8). For every document it recognises the document kinds, issuing
bodies, dates and numbers that the title names, compares them with the
attribute fields and lists every mismatch.
.
The package holds the desktop application, the command-line check
lorvane-check, the dictionary tool lorvane-dict and the default dictionaries.")
include(CPack)
