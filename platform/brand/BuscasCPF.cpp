/*
 * Runs small lookups, one query apiece, with no state kept between calls. A contract's CPF and
 * birth date come from its person, reached through CODIGOFUNCPESSOA, while a dependant is a row
 * below company and contract. No match gives an empty string or 0, not an exception.
 */
#include "platform/brand/BuscasCPF.h"

#include <cmath>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {
// Widens to long long so that the same Variant constructor is chosen for each integer argument.
Variant Int(long long v) { return Variant(v); }
}  // namespace

std::string BuscarContratosPorCPF(int empresa, std::string_view cpf, bool somenteAtivos) {
  auto ds = ExecutarSQL(std::string("SELECT FC.CODIGOFUNCCONTR FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON "
                                    "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE FC.CODIGOEMPRESA = :PEMPRESA "
                                    "AND FP.CPFFUNC = :PCPF") +
                            (somenteAtivos ? " AND FC.DATADEM IS NULL" : "") + " ORDER BY FC.CODIGOFUNCCONTR",
                        VarArrayOf({Int(empresa), Variant(std::string(cpf))}));
  std::string r;
  // The separator goes before each code except the first, so contracts 1 and 5 give "1;5" with
  // nothing trailing.
  for (ds->First(); !ds->Eof(); ds->Next()) r += (r.empty() ? "" : ";") + ds->FieldByName("CODIGOFUNCCONTR")->AsString();
  return r;
}

int BuscarDependentePorCPF(int empresa, int contrato, std::string_view cpf) {
  // Without this exit, an empty CPF could match a dependant registered with a blank one.
  if (cpf.empty()) return 0;
  auto ds = ExecutarSQL(
      "SELECT CODIGODEPEND FROM DEPENDENTE WHERE CODIGOEMPRESA = :PEMPRESA AND CODIGOFUNCCONTR = :PCONTRATO AND "
      "CPFDEPEND = :PCPF ORDER BY CODIGODEPEND",
      VarArrayOf({Int(empresa), Int(contrato), Variant(std::string(cpf))}));
  // If several dependants share the CPF, the ORDER BY makes the lowest code win. The code is read
  // as a float and rounded, so 2.9999 would give 3 where a plain cast gives 2.
  return ds->IsEmpty() ? 0 : static_cast<int>(std::llround(ds->FieldByName("CODIGODEPEND")->AsFloat()));
}

TDateTime BuscarDataNascContrato(int empresa, int contrato) {
  auto ds = ExecutarSQL(
      "SELECT FP.DATANASC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "WHERE FC.CODIGOEMPRESA = :PEMPRESA AND FC.CODIGOFUNCCONTR = :PCONTRATO",
      VarArrayOf({Int(empresa), Int(contrato)}));
  // An unknown contract and a person without a birth date both give 0, so the caller can't tell
  // them apart.
  if (ds->IsEmpty() || ds->FieldByName("DATANASC")->IsNull()) return 0;
  return ds->FieldByName("DATANASC")->AsDateTime();
}

TDateTime BuscarDataNascDependente(int empresa, int contrato, int dependente) {
  auto ds = ExecutarSQL(
      "SELECT DATANASC FROM DEPENDENTE WHERE CODIGOEMPRESA = :PEMPRESA AND CODIGOFUNCCONTR = :PCONTRATO AND "
      "CODIGODEPEND = :PDEPEND",
      VarArrayOf({Int(empresa), Int(contrato), Int(dependente)}));
  if (ds->IsEmpty() || ds->FieldByName("DATANASC")->IsNull()) return 0;
  return ds->FieldByName("DATANASC")->AsDateTime();
}

std::string BuscarCPFPeloContrato(int empresa, int contrato) {
  auto ds = ExecutarSQL(
      "SELECT FP.CPFFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "WHERE FC.CODIGOEMPRESA = :PEMPRESA AND FC.CODIGOFUNCCONTR = :PCONTRATO",
      VarArrayOf({Int(empresa), Int(contrato)}));
  // An unknown contract and a null CPF give the same empty text.
  if (ds->IsEmpty() || ds->FieldByName("CPFFUNC")->IsNull()) return {};
  return ds->FieldByName("CPFFUNC")->AsString();
}

}  // namespace pl
