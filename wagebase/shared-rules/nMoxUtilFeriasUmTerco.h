#pragma once
// Statements that keep the zero one-third movements (FERIASMOVIM) of a
// vacation receipt: a receipt that does not pay the constitutional third at
// once keeps a zero row per one-third event; one that pays it loses them.
// The caller adds the statements to its block of commands:
//   PagaUmTerco yes: GetSQLDeleteAbono, GetSQLDeleteFerias;
//   otherwise:       PagaAbono ? GetSQLMergeAbonoFeriasMovim : GetSQLDeleteAbono,
//                    PagaFerias ? GetSQLMergeFeriasFeriasMovim : GetSQLDeleteFerias.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Enums.h"
#include "platform/core/Variant.h"

// Event structures of the one-third of the vacation days and of the bonus days.
inline constexpr const char* kEstrutUmTercoFerias = "03.01.50.01";
inline constexpr const char* kEstrutUmTercoAbono = "03.02.50.01";

class TnMoxUtilFeriasUmTerco {
 public:
  // `pagaUmTerco` is the stored no/yes value (0/1, "N"/"S").
  TnMoxUtilFeriasUmTerco(int codigoEmpresa, int codigoFuncContr, int seqReciboFerias, const pl::Variant& pagaUmTerco,
                         int diasFerias, int diasAbono, pl::TDateTime dataInicial, pl::TDateTime dataInicialFerias);

  pl::TnNaoSim PagaUmTerco() const noexcept { return FPagaUmTerco; }
  int DiasFerias() const noexcept { return FDiasFerias; }
  int DiasAbono() const noexcept { return FDiasAbono; }

  // The receipt leaves the third for later and has vacation (bonus) days.
  bool PagaFerias() const;
  bool PagaAbono() const;

  std::string GetSQLMergeFeriasFeriasMovim() const;  // "" unless PagaFerias
  std::string GetSQLMergeAbonoFeriasMovim() const;   // "" unless PagaAbono
  std::string GetSQLDeleteFerias() const;
  std::string GetSQLDeleteAbono() const;

 private:
  std::string GetSQLMerge(std::string_view codigoEstrut) const;
  std::string GetSQLDelete(std::string_view codigoEstrut) const;
  std::string CondicaoRecibo(std::string_view alias) const;

  std::int32_t FCodigoEmpresa;
  std::int32_t FCodigoFuncContr;
  std::int32_t FSeqReciboFerias;
  pl::TDateTime FDataInicial;
  pl::TDateTime FDataInicialFerias;
  pl::TnNaoSim FPagaUmTerco;
  std::int32_t FDiasFerias;
  std::int32_t FDiasAbono;
};
