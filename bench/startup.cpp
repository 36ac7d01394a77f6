// One line written through std::cout. Linked alone, it is the floor of any program's start-up;
// linked with all of payroll's code, running none of it, it is payroll's start-up.
#include <iostream>

int main()
{
    std::cout << "payroll" << std::endl;
}
