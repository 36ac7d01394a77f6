# Runs the program once and checks that it writes exactly the expected standard output and
# standard error and ends with the expected exit status. Set with -D:
#   COMMAND          the command line as a list; a launcher (faketime, Wine) may come first
#   EXPECTED_STDOUT  file with the exact standard output
#   STDOUT_FILE      file to send standard output to instead; then it is not compared
#   EXPECTED_STDERR  file with the exact standard error; without it, standard error must be empty
#   EXPECTED_STATUS  the exit status; 0 when not set
#   CRLF             set when the program ends its lines with CR LF, compared as LF
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED EXPECTED_STATUS)
    set(EXPECTED_STATUS 0)
endif()
foreach(stream IN ITEMS stdout stderr)
    string(TOUPPER "${stream}" upper)
    set(expected_${stream} "")
    if(DEFINED EXPECTED_${upper})
        file(READ "${EXPECTED_${upper}}" expected_${stream})
    endif()
endforeach()

set(redirect "")
if(DEFINED STDOUT_FILE)
    set(redirect OUTPUT_FILE "${STDOUT_FILE}")
endif()
# A whole run takes well under a second, even under Wine; a run cut off here reads as failed.
execute_process(
    COMMAND ${COMMAND} ${redirect}
    OUTPUT_VARIABLE actual_stdout
    ERROR_VARIABLE actual_stderr
    RESULT_VARIABLE actual_status
    TIMEOUT 30)
if(CRLF)
    string(REPLACE "\r\n" "\n" actual_stdout "${actual_stdout}")
    string(REPLACE "\r\n" "\n" actual_stderr "${actual_stderr}")
endif()

# Each line is shown between bars, so that spaces and missing or extra empty lines stand out.
function(show label text)
    string(REPLACE "\n" "|\n  |" shown "|${text}")
    message("${label}:\n  ${shown}")
endfunction()

set(passed TRUE)
if(NOT "${actual_status}" STREQUAL "${EXPECTED_STATUS}")
    message("exit status: expected ${EXPECTED_STATUS}, actual ${actual_status}")
    set(passed FALSE)
endif()
foreach(stream IN ITEMS stdout stderr)
    if(NOT "${actual_${stream}}" STREQUAL "${expected_${stream}}")
        show("expected ${stream}" "${expected_${stream}}")
        show("actual ${stream}" "${actual_${stream}}")
        set(passed FALSE)
    endif()
endforeach()
if(NOT passed)
    message(FATAL_ERROR "${COMMAND} did not write or end as expected")
endif()
