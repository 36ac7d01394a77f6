# Runs the program once and checks, byte for byte, that it writes exactly the expected standard
# output and standard error and ends with the expected exit status. Set with -D:
#   COMMAND          the command line as a list; a launcher (faketime, Wine) may come first
#   CAPTURE_DIR      a folder of this case's own, for the captured output
#   EXPECTED_STDOUT  file with the exact standard output; with several files, any one of them
#   STDOUT_FILE      file to send standard output to instead; then it is not compared
#   EXPECTED_STDERR  file with the exact standard error; without it, standard error must be empty
#   EXPECTED_STATUS  the exit status; 0 when not set
#   CRLF             set when the program ends its lines with CR LF: each expected file (LF only)
#                    is compared as a copy in CAPTURE_DIR with every LF made CR LF
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED EXPECTED_STATUS)
    set(EXPECTED_STATUS 0)
endif()
set(stdout_checked TRUE)
if(DEFINED STDOUT_FILE)
    set(stdout_checked FALSE)
else()
    set(STDOUT_FILE "${CAPTURE_DIR}/stdout")
endif()
set(stderr_file "${CAPTURE_DIR}/stderr")
file(REMOVE_RECURSE "${CAPTURE_DIR}")
file(MAKE_DIRECTORY "${CAPTURE_DIR}")

# Captured into files, since execute_process drops CR and NUL bytes from what it captures in
# variables. A whole run takes well under a second, even under Wine; a run cut off here fails.
execute_process(
    COMMAND ${COMMAND}
    OUTPUT_FILE "${STDOUT_FILE}"
    ERROR_FILE "${stderr_file}"
    RESULT_VARIABLE actual_status
    TIMEOUT 30)

set(passed TRUE)
if(NOT "${actual_status}" STREQUAL "${EXPECTED_STATUS}")
    message("exit status: expected ${EXPECTED_STATUS}, actual ${actual_status}")
    set(passed FALSE)
endif()

# Passes when the captured file holds exactly the bytes of one of the expected files given after
# it, or nothing when none is given; otherwise shows how it differs from each, CR as ^M.
function(check_stream captured_file)
    set(candidates ${ARGN})
    if(NOT candidates)
        set(candidates "${CAPTURE_DIR}/empty")
        file(WRITE "${CAPTURE_DIR}/empty" "")
    elseif(CRLF)
        list(TRANSFORM candidates REPLACE "^.*/" "${CAPTURE_DIR}/" OUTPUT_VARIABLE copies)
        foreach(file copy IN ZIP_LISTS candidates copies)
            file(READ "${file}" text)
            string(REPLACE "\n" "\r\n" text "${text}")
            file(WRITE "${copy}" "${text}")
        endforeach()
        set(candidates ${copies})
    endif()
    foreach(file IN LISTS candidates)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${file}" "${captured_file}"
                        RESULT_VARIABLE different)
        if(different EQUAL 0)
            return()
        endif()
    endforeach()
    foreach(file IN LISTS candidates)
        execute_process(COMMAND diff -u "${file}" "${captured_file}" COMMAND cat -v
                        OUTPUT_VARIABLE difference)
        message("${difference}")
    endforeach()
    set(passed
        FALSE
        PARENT_SCOPE)
endfunction()

if(stdout_checked)
    check_stream("${STDOUT_FILE}" ${EXPECTED_STDOUT})
endif()
check_stream("${stderr_file}" ${EXPECTED_STDERR})

if(NOT passed)
    list(JOIN COMMAND " " command_line)
    message(FATAL_ERROR "${command_line} did not write or end as expected")
endif()
