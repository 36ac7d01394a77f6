// payroll's start-up: a program that writes one line, linked with all of payroll's code (the build
// links it in whole) but running none of it, which CI measures payroll's run against.
#include <iostream>

int main()
{
    std::cout << "payroll\n";
}
