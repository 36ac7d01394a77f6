/*
 * Holds the data the pay kinds share and prints it. Names and number are stored as given, while
 * the birth date is corrected by Date. The print overrides of derived classes call print here
 * between their own heading and their pay amounts.
 */
#include "Employee.h"

#include <iostream>

Employee::Employee(const std::string& first, const std::string& last, const std::string& ssn,
                   int month, int day, int year)
    : firstName{first}, lastName{last}, socialSecurityNumber{ssn}, birthDate{month, day, year}
{
}

void Employee::setFirstName(const std::string& first)
{
    firstName = first;
}

std::string Employee::getFirstName() const
{
    return firstName;
}

void Employee::setLastName(const std::string& last)
{
    lastName = last;
}

std::string Employee::getLastName() const
{
    return lastName;
}

void Employee::setSocialSecurityNumber(const std::string& ssn)
{
    socialSecurityNumber = ssn;
}

std::string Employee::getSocialSecurityNumber() const
{
    return socialSecurityNumber;
}

void Employee::setBirthDate(int month, int day, int year)
{
    birthDate.setDate(month, day, year);
}

Date Employee::getBirthDate() const
{
    // The caller gets a copy, so stepping it forward leaves the employee's birth date unchanged.
    return birthDate;
}

void Employee::print() const
{
    std::cout << getFirstName() << ' ' << getLastName()
              << "\nsocial security number: " << getSocialSecurityNumber()
              << "\nbirthday: " << getBirthDate();
}
