# Installs the manual page, its FILES naming the folders under the prefix of this install:
# /usr/local after cmake --install, /usr in the package. Given GRIM_MANUAL, GRIM_DOC_DIR and
# the install's DATADIR and MANDIR.
file(READ "${GRIM_MANUAL}" page)
string(REPLACE "@DATADIR@" "${CMAKE_INSTALL_PREFIX}/${GRIM_DATADIR}" page "${page}")
file(WRITE "${GRIM_DOC_DIR}/grimhollow.6" "${page}")
execute_process(COMMAND gzip -9nf "${GRIM_DOC_DIR}/grimhollow.6" COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL "${GRIM_DOC_DIR}/grimhollow.6.gz"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${GRIM_MANDIR}/man6")
