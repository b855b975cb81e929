#include "wagebase/rais-caged/Dadosrais.h"

#include <string>

#include "platform/core/Exceptions.h"

namespace {

[[noreturn]] void ForaDosLimites(const char* registro, int indice, int total) {
  throw pl::Exception(std::string("Registro ") + registro + " " + std::to_string(indice) +
                      " inexistente na RAIS (há " + std::to_string(total) + ")");
}

}  // namespace

int TReg1::AddReg2() {
  regs_.emplace_back();
  return TotalReg2() - 1;
}

TReg2& TReg1::GetReg2(int indice) {
  if (indice < 0 || indice >= TotalReg2()) ForaDosLimites("2", indice, TotalReg2());
  return regs_[static_cast<std::size_t>(indice)];
}

const TReg2& TReg1::GetReg2(int indice) const { return const_cast<TReg1*>(this)->GetReg2(indice); }

int TRais::AddReg1() {
  regs_.emplace_back();
  return TotalReg1() - 1;
}

TReg1& TRais::GetReg1(int indice) {
  if (indice < 0 || indice >= TotalReg1()) ForaDosLimites("1", indice, TotalReg1());
  return regs_[static_cast<std::size_t>(indice)];
}

const TReg1& TRais::GetReg1(int indice) const { return const_cast<TRais*>(this)->GetReg1(indice); }
