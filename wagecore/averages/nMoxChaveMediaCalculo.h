#pragma once
// Key of the averages of one company, contract and event; its hash is the
// integer under which a run files the averages of an event and under which
// the averages screens look them up.
#include <cstddef>
#include <cstdint>

#include "wagecore/calculation-input/nMoxCalculoRecord.h"

// lookup3 "hashlittle" of Bob Jenkins: hash of `length` bytes with an
// initial value.
std::uint32_t HashLittle(const void* dados, std::size_t length, std::uint32_t initval);

class TKeyMediaComparer {
 public:
  void SetCodigoEmpresa(int valor) { FCodigoEmpresa = valor; }
  void SetCodigoFuncContr(int valor) { FCodigoFuncContr = valor; }
  void SetCodigoEvento(int valor) { FCodigoEvento = valor; }
  TRecordChaveMedia RetornaRecordChave() const;
  bool Equals(const TRecordChaveMedia& Left, const TRecordChaveMedia& Right) const;
  // The company's decimal text (UTF-16), then the contract and the event
  // (4 bytes each), chained.
  int GetHashCode(const TRecordChaveMedia& Value) const;

 private:
  int FCodigoEmpresa = 0;
  int FCodigoFuncContr = 0;
  int FCodigoEvento = 0;
};
