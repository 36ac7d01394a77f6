// The least a C++ program that writes to standard output costs, to measure payroll against.
#include <iostream>

int main()
{
    std::cout << "payroll\n";
}
