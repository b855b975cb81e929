#pragma once
// Divisors of a provision by day or by month: with the contract type's
// 13th salary by day, the days of the competence's month, the days elapsed
// in the year up to the month's end (from the admission when later) and
// 365; otherwise 1 and 12.
#include <cstdint>
#include <memory>

#include "wagecore/provisions/ferias-em-dias/nMoxTiposProvisaoFeriasEmDias.h"

class TCalculoContainer;

class IPegarDivisores {
 public:
  virtual ~IPegarDivisores() = default;
  virtual IPegarDivisores& SetContainer(TCalculoContainer& container) = 0;
  virtual IPegarDivisores& SetCalculando(TnProvisao calculando) = 0;
  virtual std::int32_t GetDiasAtestadoMesCalculado() const = 0;
  virtual std::int32_t GetDiasMes() const = 0;
  virtual std::int32_t GetDividir13() const = 0;
  virtual void Processar() = 0;
};

class TnMoxPegarDivisoresProvisaoFeriasEmDiasUtil : public IPegarDivisores {
 public:
  static std::shared_ptr<IPegarDivisores> New();

  IPegarDivisores& SetContainer(TCalculoContainer& container) override;
  // Kept only; the divisors do not depend on it.
  IPegarDivisores& SetCalculando(TnProvisao calculando) override;
  std::int32_t GetDiasAtestadoMesCalculado() const override { return FDiasAtestadoMesCalculado; }
  std::int32_t GetDiasMes() const override { return FDiasMes; }
  std::int32_t GetDividir13() const override { return FDividir13; }
  void Processar() override;

 private:
  TCalculoContainer* FContainer = nullptr;
  TnProvisao FCalculando = cpFerias;
  std::int32_t FDiasAtestadoMesCalculado = 0;
  std::int32_t FDiasMes = 0;
  std::int32_t FDividir13 = 0;
};
