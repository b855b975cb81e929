#pragma once
// Values of a salary table (salary, complement, advance, change motive) for a
// salary structure, table code and date, from the database or from the rows
// of the catalogue module "TnMoxDCTabelaSalPer".
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
class TnDMCatalogo;
}  // namespace pl

inline constexpr const char* kClasseDCTabelaSalPer = "TnMoxDCTabelaSalPer";

class TnTabelaSalPer {
 public:
  TnTabelaSalPer();
  ~TnTabelaSalPer();
  TnTabelaSalPer(const TnTabelaSalPer&) = delete;
  TnTabelaSalPer& operator=(const TnTabelaSalPer&) = delete;

  std::string CodigoTabelaSalarial;
  std::int32_t CodigoEstrutSalarial = 0;
  pl::TDateTime DataInicioSalarial = 0;

  // The values in force at the date (else those of the table's first later
  // start); false when the table has none, keeping the previous values.
  bool BuscarValoresTabelaSalPer();
  bool BuscarTabelaSalPerNoDB();
  bool BuscarTabelaSalPerNoDC();

  double PegarValorSalario() const noexcept { return FValorSalario; }
  double PegarComplementoSalario() const noexcept { return FComplemSalario; }
  double PegarAntecSalario() const noexcept { return FAntecipaSalario; }
  std::int32_t PegarCodigoMotivoAlteracao() const noexcept { return FCodigoMotivo; }

 private:
  void PegarValores(const pl::TnClientDataSet& ds);

  std::unique_ptr<pl::TnClientDataSet> cBuscaValorSal;
  std::unique_ptr<pl::TnClientDataSet> cBuscaValorSalMin;
  double FValorSalario = 0;
  double FComplemSalario = 0;
  double FAntecipaSalario = 0;
  std::int32_t FCodigoMotivo = 0;
  pl::TnDMCatalogo* FDMTabSalPer = nullptr;  // created by the registry, not owned
};
