# PAYROLL_SANITIZE, as the interface library payroll_sanitizers that each target of this project
# links: AddressSanitizer and UndefinedBehaviorSanitizer, any finding ending the program.
add_library(payroll_sanitizers INTERFACE)
if(PAYROLL_SANITIZE)
    set(sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    target_compile_options(payroll_sanitizers INTERFACE ${sanitizer_flags})
    target_link_options(payroll_sanitizers INTERFACE ${sanitizer_flags})
endif()
