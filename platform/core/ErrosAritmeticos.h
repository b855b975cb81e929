#pragma once
// Arithmetic errors the platform raises before an operation that cannot be
// carried out.
#include "platform/core/Exceptions.h"

namespace pl {

// An integer division by zero, raised before dividing.
class EDivByZero : public Exception {
 public:
  EDivByZero() : Exception("Divisão por zero") {}
};

// a div b, raising EDivByZero for b = 0.
inline long long DivInteira(long long a, long long b) {
  if (b == 0) throw EDivByZero();
  return a / b;
}

}  // namespace pl
