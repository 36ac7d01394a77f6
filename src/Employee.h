#ifndef PAYROLL_EMPLOYEE_H
#define PAYROLL_EMPLOYEE_H

#include <string>

#include "Date.h"

// Abstract base of every pay kind: names, social security number and birth date.
class Employee {
public:
    Employee(const std::string& first, const std::string& last, const std::string& ssn, int month,
             int day, int year);
    virtual ~Employee() = default;

    void setFirstName(const std::string& first);
    [[nodiscard]] std::string getFirstName() const;

    void setLastName(const std::string& last);
    [[nodiscard]] std::string getLastName() const;

    void setSocialSecurityNumber(const std::string& ssn);
    [[nodiscard]] std::string getSocialSecurityNumber() const;

    void setBirthDate(int month, int day, int year);
    [[nodiscard]] Date getBirthDate() const;

    [[nodiscard]] virtual double earnings() const = 0;
    // Writes the description to standard output without a final line break, amounts in the
    // stream's current format (the program sets fixed notation with two decimals).
    virtual void print() const;

protected:
    // Copying and moving only from derived classes, so an employee cannot be sliced.
    Employee(const Employee&) = default;
    Employee(Employee&&) = default;
    Employee& operator=(const Employee&) = default;
    Employee& operator=(Employee&&) = default;

private:
    std::string firstName;
    std::string lastName;
    std::string socialSecurityNumber;
    Date birthDate;
};

#endif
