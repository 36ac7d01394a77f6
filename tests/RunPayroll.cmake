# Runs the program once and checks, byte for byte, that it writes exactly the expected standard
# output and standard error and ends with the expected exit status. Set with -D:
#   COMMAND          the command line as a list; a launcher (faketime, Wine) may come first
#   CAPTURE_DIR      a folder of this case's own, for the captured output
#   EXPECTED_STDOUT  file with the exact standard output; with several files, any one of them
#   STDOUT_FILE      file to send standard output to instead; then it is not compared
#   EXPECTED_STDERR  file with the exact standard error; without it, standard error must be empty
#   EXPECTED_STATUS  the exit status; 0 when not set
#   CRLF             set when the program ends its lines with CR LF: the expected files are LF
#                    only, and each LF in them is expected as CR LF
#   WINE             set when the command runs the program under Wine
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
file(MAKE_DIRECTORY "${CAPTURE_DIR}")
file(REMOVE "${CAPTURE_DIR}/stdout" "${stderr_file}")

# Captured into files, since execute_process drops CR and NUL bytes from what it captures in
# variables. A whole run takes well under a second, even under Wine; a run cut off here fails.
# Rarely, glibc 2.36's loader fails an assertion as Wine's own process exits with libfaketime
# loaded, after the program has ended: that one failure, and no other, is run once more.
foreach(attempt RANGE 1 2)
    execute_process(
        COMMAND ${COMMAND}
        OUTPUT_FILE "${STDOUT_FILE}"
        ERROR_FILE "${stderr_file}"
        RESULT_VARIABLE actual_status
        TIMEOUT 30)
    file(READ "${stderr_file}" errors)
    if(NOT actual_status STREQUAL "127"
       OR NOT errors MATCHES "^Inconsistency detected by ld\\.so: dl-fini\\.c"
       OR NOT WINE)
        break()
    endif()
    message("the emulator's loader failed as the process exited; running once more:\n${errors}")
endforeach()

# The bytes of an expected file as a string of hex digit pairs; with CRLF each LF follows a CR.
function(read_expected file out_var)
    file(READ "${file}" hex HEX)
    if(CRLF)
        string(REGEX REPLACE "(..)" "\\1;" bytes "${hex}")
        list(TRANSFORM bytes REPLACE "^0a$" "0d0a")
        list(JOIN bytes "" hex)
    endif()
    set(${out_var}
        "${hex}"
        PARENT_SCOPE)
endfunction()

# The line of a hex byte string that holds byte `at`, printable, with its control bytes escaped.
function(show_line hex at out_var)
    string(LENGTH "${hex}" length)
    set(start 0)
    set(position 0)
    math(EXPR end "${at} * 2")
    while(position LESS end)
        string(SUBSTRING "${hex}" ${position} 2 byte)
        math(EXPR position "${position} + 2")
        if(byte STREQUAL "0a")
            set(start ${position})
        endif()
    endwhile()
    set(shown "")
    set(position ${start})
    while(position LESS length)
        string(SUBSTRING "${hex}" ${position} 2 byte)
        math(EXPR position "${position} + 2")
        math(EXPR code "0x${byte}")
        if(byte STREQUAL "0a")
            string(APPEND shown "\\n")
            break()
        elseif(byte STREQUAL "0d")
            string(APPEND shown "\\r")
        elseif(code GREATER_EQUAL 32 AND code LESS 127)
            string(ASCII ${code} character)
            string(APPEND shown "${character}")
        else()
            string(APPEND shown "\\x${byte}")
        endif()
    endwhile()
    set(${out_var}
        "\"${shown}\""
        PARENT_SCOPE)
endfunction()

# Where the actual bytes first part from the expected ones, by byte and line, in out_var.
function(describe_difference what expected_file expected actual out_var)
    string(LENGTH "${expected}" expected_length)
    string(LENGTH "${actual}" actual_length)
    set(position 0)
    set(line 1)
    while(position LESS expected_length AND position LESS actual_length)
        string(SUBSTRING "${expected}" ${position} 2 expected_byte)
        string(SUBSTRING "${actual}" ${position} 2 actual_byte)
        if(NOT expected_byte STREQUAL actual_byte)
            break()
        endif()
        if(expected_byte STREQUAL "0a")
            math(EXPR line "${line} + 1")
        endif()
        math(EXPR position "${position} + 2")
    endwhile()
    math(EXPR at "${position} / 2")
    math(EXPR expected_size "${expected_length} / 2")
    math(EXPR actual_size "${actual_length} / 2")
    show_line("${expected}" ${at} expected_line)
    show_line("${actual}" ${at} actual_line)
    set(crlf_note "")
    if(CRLF)
        set(crlf_note " (with CR LF line ends)")
    endif()
    string(CONCAT difference "${what} differs from ${expected_file}${crlf_note} at byte ${at}, "
                  "line ${line} (${expected_size} bytes expected, ${actual_size} written):\n"
                  "  expected: ${expected_line}\n  actual:   ${actual_line}\n")
    set(${out_var}
        "${difference}"
        PARENT_SCOPE)
endfunction()

set(passed TRUE)
if(NOT "${actual_status}" STREQUAL "${EXPECTED_STATUS}")
    message("exit status: expected ${EXPECTED_STATUS}, actual ${actual_status}")
    set(passed FALSE)
endif()

# Passes when the captured file holds the bytes of one of the expected files given after it, or of
# no output when none is; otherwise shows where it first differs from each.
function(check_stream what captured_file)
    file(READ "${captured_file}" actual HEX)
    set(candidates ${ARGN})
    if(NOT candidates)
        set(candidates "no output")
    endif()
    set(differences "")
    foreach(file IN LISTS candidates)
        set(expected "")
        if(ARGN)
            read_expected("${file}" expected)
        endif()
        if(actual STREQUAL expected)
            return()
        endif()
        describe_difference("${what}" "${file}" "${expected}" "${actual}" difference)
        string(APPEND differences "${difference}")
    endforeach()
    message("${differences}")
    set(passed
        FALSE
        PARENT_SCOPE)
endfunction()

if(stdout_checked)
    check_stream("standard output" "${STDOUT_FILE}" ${EXPECTED_STDOUT})
endif()
check_stream("standard error" "${stderr_file}" ${EXPECTED_STDERR})

if(NOT passed)
    list(JOIN COMMAND " " command_line)
    message(FATAL_ERROR "${command_line} did not write or end as expected")
endif()
