# A build tree keeps the help page beside its programs, where they look for it first.
# cmake -DPROGRAM_DIR=<folder of the programs> -P checkbuildtree.cmake
if(NOT EXISTS ${PROGRAM_DIR}/numora1.htm)
    message(FATAL_ERROR "No numora1.htm beside the programs in ${PROGRAM_DIR}")
endif()
