/*
 * Checks what all pay kinds share through Employee: stored texts, birth date, common printed lines
 * and runtime type. The static assertions fix the class design at compile time, so breaking one
 * stops the build instead of failing a test. As Employee is abstract, the tests reach it through
 * concrete employees, using base references, a qualified call or member pointers.
 */
#include "Employee.h"

#include <array>
#include <cstddef>
#include <iomanip>
#include <iostream>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BasePlusCommissionEmployee.h"
#include "CommissionEmployee.h"
#include "Date.h"
#include "SalariedEmployee.h"
#include "TestSupport.h"

namespace {

// Deleting through the base must destroy the whole object.
static_assert(std::has_virtual_destructor_v<Employee>);
static_assert(std::is_abstract_v<Employee>);
// No base may be copied by slicing. An abstract class cannot be constructed as a copy anyway, so
// for Employee only assignment through a base reference could slice.
static_assert(!std::is_copy_assignable_v<Employee> && !std::is_move_assignable_v<Employee>);
// CommissionEmployee can be instantiated, so copy construction could slice here as well. Its
// protected copy operations make both traits false for outside code.
static_assert(!std::is_copy_constructible_v<CommissionEmployee> &&
              !std::is_copy_assignable_v<CommissionEmployee>);
// Getters hand out copies, never references into the employee.
static_assert(std::is_same_v<Date, decltype(std::declval<const Employee&>().getBirthDate())>);
// A getter returning const std::string& would make decltype a reference type, and the assertion
// would fail.
static_assert(
    std::is_same_v<std::string, decltype(std::declval<const Employee&>().getFirstName())>);

class EmployeeTest : public ::testing::Test {
protected:
    SalariedEmployee salaried{"Tarvin", "Quellen", "111-11-1111", 1, 1, 1998, 800.0};
    Employee& employee = salaried;
};

TEST_F(EmployeeTest, ConstructorStoresNamesAndNumberAsGiven)
{
    EXPECT_EQ("Tarvin", employee.getFirstName());
    EXPECT_EQ("Quellen", employee.getLastName());
    EXPECT_EQ("111-11-1111", employee.getSocialSecurityNumber());
    EXPECT_EQ("January 1, 1998", text(employee.getBirthDate()));
}

TEST_F(EmployeeTest, SettersReplaceTextsUnchecked)
{
    struct Field {
        const char* name;
        // Holding the setter as a member pointer lets one loop drive all three fields.
        void (Employee::*set)(const std::string&);
    };
    const std::array<Field, 3> fields{{
        {"first name", &Employee::setFirstName},
        {"last name", &Employee::setLastName},
        {"social security number", &Employee::setSocialSecurityNumber},
    }};
    // The order must match that of fields, because the loop uses one index for both the setter and
    // the expected text.
    const auto texts = [](const Employee& e) {
        return std::array<std::string, 3>{
            e.getFirstName(), e.getLastName(), e.getSocialSecurityNumber()};
    };
    // Each field takes any text as given, and leaves the other two as they were.
    for (std::size_t field = 0; field < fields.size(); ++field) {
        for (const char* given : {"", " O'Neil-Smith ", "not a number"}) {
            SCOPED_TRACE(std::string(fields[field].name) + " set to \"" + given + '"');
            // A new employee each round keeps a text set earlier from hiding a setter that changes
            // the wrong field.
            SalariedEmployee fresh{"Tarvin", "Quellen", "111-11-1111", 1, 1, 1998, 800.0};
            std::array<std::string, 3> expected = texts(fresh);
            expected[field] = given;
            (fresh.*fields[field].set)(given);
            EXPECT_EQ(expected, texts(fresh));
        }
    }
}

TEST_F(EmployeeTest, BirthDateIsCorrectedLikeAnyDate)
{
    employee.setBirthDate(2, 29, 2000);
    EXPECT_EQ("February 29, 2000", text(employee.getBirthDate()));
    employee.setBirthDate(2, 29, 1999);
    EXPECT_EQ("February 1, 1999", text(employee.getBirthDate()));

    // The constructor must correct the date as the setter does: February 30 becomes February 1.
    const CommissionEmployee constructed{"A", "B", "C", 2, 30, 2000, 0.0, 0.0};
    EXPECT_EQ("February 1, 2000", text(constructed.getBirthDate()));
}

TEST_F(EmployeeTest, BasePrintWritesCommonLinesWithoutFinalBreak)
{
    const StdoutCapture capture;
    // The qualified name bypasses virtual dispatch, so only the base class's lines are written,
    // without the salary.
    employee.Employee::print();
    EXPECT_EQ("Tarvin Quellen\nsocial security number: 111-11-1111\nbirthday: January 1, 1998",
              capture.text());
}

TEST(EmployeePrintTest, AmountsFollowTheStreamsFormat)
{
    // main chooses the format; a print that set its own would not show these.
    const SalariedEmployee salaried{"A", "B", "C", 1, 1, 2000, 800.0};
    const CommissionEmployee commission{"A", "B", "C", 1, 1, 2000, 10000.0, 0.06};
    const BasePlusCommissionEmployee basePlus{"A", "B", "C", 1, 1, 2000, 5000.0, 0.04, 300.0};
    struct Case {
        // A reference keeps the concrete type, so print dispatches to the override; the employees
        // above must outlive the table.
        const Employee& employee;
        const char* lastLine;
    };
    const std::vector<Case> cases = {
        {salaried, "\nweekly salary: 800"},
        {commission, "\ngross sales: 1e+04; commission rate: 0.06"},
        {basePlus, "\ngross sales: 5e+03; commission rate: 0.04; base salary: 300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastLine);
        const StdoutCapture capture;
        // With three significant digits in default notation, 10000 prints as 1e+04, while 800
        // still fits as 800.
        std::cout << std::defaultfloat << std::setprecision(3);
        c.employee.print();
        const std::string description = capture.text();
        // The text is cut from the last line break onward, break included, which is why each
        // expected string begins with one.
        const std::string lastLine = description.substr(description.rfind('\n'));
        EXPECT_EQ(c.lastLine, lastLine);
    }
}

// The expected names follow the Itanium C++ ABI used by GCC and Clang, where the name's length
// comes first: SalariedEmployee has 16 letters. Other ABIs may spell them differently.
TEST(EmployeeTypeTest, RuntimeTypeNamesAndDownCast)
{
    struct Case {
        std::unique_ptr<Employee> employee;
        const char* typeName;
        bool isBasePlus;
    };
    // Case holds a unique_ptr and cannot be copied, so the array is initialized in place; a
    // vector's initializer list would need copies.
    std::array cases{
        Case{std::make_unique<SalariedEmployee>("A", "B", "C", 1, 1, 2000, 1.0),
             "16SalariedEmployee",
             false},
        Case{std::make_unique<CommissionEmployee>("A", "B", "C", 1, 1, 2000, 1.0, 0.5),
             "18CommissionEmployee",
             false},
        Case{std::make_unique<BasePlusCommissionEmployee>("A", "B", "C", 1, 1, 2000, 1.0, 0.5, 1.0),
             "26BasePlusCommissionEmployee",
             true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.typeName);
        Employee& employee = *c.employee;
        EXPECT_STREQ(c.typeName, typeid(employee).name());
        // The pointer form of dynamic_cast yields null on a mismatch, where the reference form
        // would throw.
        EXPECT_EQ(c.isBasePlus, dynamic_cast<BasePlusCommissionEmployee*>(&employee) != nullptr);
    }
    EXPECT_STREQ("8Employee", typeid(Employee).name());
}

} // namespace
