#pragma once
// What the editor window tells the user of a failure caught on its way.

#include <QString>
#include <exception>

// The failure's message as zvhost words it (FailureMessage), or that it is not known when it
// carries none.
QString FailureText(std::exception_ptr failure);
